/*
 * Reads and writes remembered printer scales as text. The text is split into lines and each line
 * into words separated by blanks: the last two words are read as factors and the rest as the queue
 * name. ParsePrinterScales puts each readable line into a map keyed by the name's exact text.
 * Every other line goes into Problems with its line number. PrinterScalesText writes a map back in
 * the same layout, and PrinterNameProblem tells which names would not survive that round trip.
 */
#include "core/printing/printer_scales.h"

#include "core/geometry/number_text.h"
#include "core/geometry/numeric_check.h"

namespace quillmere {
namespace {

// Space, tab and carriage return separate words, so a line ending in CR LF reads like one ending
// in LF.
constexpr std::string_view kBlanks = " \t\r";

struct Word {
    std::size_t Start;
    std::size_t End;  // one past the last character
};

// For example, "  Office 1.0" gives words at [2,8) and [9,12), and a line of blanks gives none.
std::vector<Word> Words(std::string_view line) {
    std::vector<Word> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(kBlanks, at);
        if (start == std::string_view::npos) break;
        const std::size_t end = line.find_first_of(kBlanks, start);
        words.push_back({start, end == std::string_view::npos ? line.size() : end});
        at = words.back().End;
    }
    return words;
}

std::string_view Text(std::string_view line, Word word) { return line.substr(word.Start, word.End - word.Start); }

// The factor, or why it is not one.
bool ReadFactor(std::string_view text, double& factor, std::string& why) {
    const std::string word(text);
    if (!IsNumericText(word)) {
        why = "\"" + word + "\" is not a number";
        return false;
    }
    factor = ParseLeadingNumber(word);
    // Written as a negation so that a NaN, which fails both comparisons, is refused too.
    if (!(factor >= kSmallestScale && factor <= kLargestScale)) {
        why = "the factor " + word + " is not from 0.5 to 2";
        return false;
    }
    return true;
}

}  // namespace

RememberedScales ParsePrinterScales(std::string_view text) {
    RememberedScales remembered;
    std::map<std::string, int> lines;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A final newline leaves the text empty, so it adds no empty last line; line numbers count
        // from 1.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        const std::vector<Word> words = Words(line);
        // A comment is a line whose first character that is not a blank is #.
        if (words.empty() || line[words.front().Start] == '#') continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (words.size() < 3) {
            remembered.Problems.push_back(where + "not a queue name and two factors");
            continue;
        }
        // The name runs from its first word to the end of the word before the
        // factors, with whatever blanks stand between its words.
        const Word& lastOfName = words[words.size() - 3];
        // For "Office Laser 2 1.01 0.99" the five words give the name "Office Laser 2", the blanks
        // between its words kept as they stand.
        const std::string queue(line.substr(words.front().Start, lastOfName.End - words.front().Start));
        PrinterScale scale;
        std::string why;
        // The second factor is read only when the first passes, so why holds the first failure.
        if (!ReadFactor(Text(line, words[words.size() - 2]), scale.X, why) ||
            !ReadFactor(Text(line, words.back()), scale.Y, why)) {
            remembered.Problems.push_back(where + why + ", for " + queue);
            continue;
        }
        // lines keeps the first line's number even after the entry is erased, so a third mention
        // is reported too and still leaves nothing stored.
        if (lines.count(queue)) {
            // Which of two is meant cannot be told: neither counts.
            remembered.Problems.push_back(where + queue + " is named again, after line " +
                                          std::to_string(lines[queue]));
            remembered.Scales.erase(queue);
            continue;
        }
        lines[queue] = number;
        remembered.Scales[queue] = scale;
    }
    return remembered;
}

std::string PrinterScalesText(const std::map<std::string, PrinterScale>& scales) {
    std::string text = "# Quillmere's printer scales: queue, factor across, factor down\n";
    // Lines come out in the map's order, sorted by the bytes of the names.
    for (const auto& [queue, scale] : scales)
        text += queue + " " + NumberToText(scale.X) + " " + NumberToText(scale.Y) + "\n";
    return text;
}

std::string PrinterNameProblem(std::string_view name) {
    if (name.empty()) return "a printer needs a name";
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (name.find('\n') != std::string_view::npos) return "the printer name " + quoted + " holds a line break";
    // This check comes after the empty case, so front and back always exist here.
    if (kBlanks.find(name.front()) != std::string_view::npos || kBlanks.find(name.back()) != std::string_view::npos)
        return "the printer name " + quoted + " starts or ends with a blank";
    if (name.front() == '#') return "the printer name " + quoted + " starts with #";
    return {};
}

PrinterScale ScaleOfQueue(const RememberedScales& remembered, const std::string& queue) {
    const auto found = remembered.Scales.find(queue);
    // A name is found only by its exact text, and a missing one gets the default factors 1 and 1.
    return found == remembered.Scales.end() ? PrinterScale{} : found->second;
}

}  // namespace quillmere
