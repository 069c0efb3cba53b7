#include "core/scales/printer_scales.h"

#include <algorithm>
#include <utility>

#include "core/geometry/number_text.h"
#include "core/geometry/numeric_check.h"

namespace quillmere {
namespace {

constexpr std::string_view kBlanks = " \t\r";

struct Word {
    std::size_t Start;
    std::size_t End;  // one past the last character
};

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
    if (!(factor >= kSmallestScale && factor <= kLargestScale)) {
        why = "the factor " + word + " is not from 0.5 to 2";
        return false;
    }
    return true;
}

// The next line of the text, without its '\n', and the text after it.
std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return line;
}

bool IsComment(std::string_view line, const std::vector<Word>& words) {
    return words.empty() || line[words.front().Start] == '#';
}

// The name runs from its first word to the end of the word before the
// factors, with whatever blanks stand between its words.
std::string NameOf(std::string_view line, const std::vector<Word>& words) {
    const Word& lastOfName = words[words.size() - 3];
    return std::string(line.substr(words.front().Start, lastOfName.End - words.front().Start));
}

// The queue that the line names, whether or not its factors read; none for
// a comment, a blank line or one of fewer than three words.
std::optional<std::string> QueueOfLine(std::string_view line) {
    const std::vector<Word> words = Words(line);
    if (IsComment(line, words) || words.size() < 3) return std::nullopt;
    return NameOf(line, words);
}

// The length of the UTF-8 sequence at the start, or 0 when it is not one.
std::size_t Utf8Length(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0) return 0;
    // The lead byte's bits of the code point: 5, 4 or 3 of them.
    unsigned long code = lead & (0x7Fu >> length);
    if (bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and the C1 controls (a terminal may act on
    // U+009B as it does on ESC [) are not shown as they are.
    const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    if (code >= 0x80 && code <= 0x9F) return 0;
    return length;
}

}  // namespace

RememberedScales ParsePrinterScales(std::string_view text, QueueNameComparison same) {
    RememberedScales remembered;
    // Each printer named so far, with the line that named it first. The
    // print system's comparison gives no key to sort by: a file of a few
    // dozen printers is looked through.
    std::vector<std::pair<std::string, int>> named;
    int number = 0;
    while (!text.empty()) {
        const std::string_view line = NextLine(text);
        ++number;
        const std::vector<Word> words = Words(line);
        if (IsComment(line, words)) continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (words.size() < 3) {
            remembered.Problems.push_back(where + "not a queue name and two factors");
            continue;
        }
        const std::string queue = NameOf(line, words);
        PrinterScale scale;
        std::string why;
        if (!ReadFactor(Text(line, words[words.size() - 2]), scale.X, why) ||
            !ReadFactor(Text(line, words.back()), scale.Y, why)) {
            remembered.Problems.push_back(ShownText(where + why + ", for " + queue));
            continue;
        }
        const auto earlier =
            std::find_if(named.begin(), named.end(), [&](const auto& before) { return same(before.first, queue); });
        if (earlier != named.end()) {
            // Which of two is meant cannot be told: neither counts.
            remembered.Problems.push_back(
                ShownText(where + queue + " is named again, after line " + std::to_string(earlier->second)));
            remembered.Scales.erase(earlier->first);
            continue;
        }
        named.emplace_back(queue, number);
        remembered.Scales[queue] = scale;
    }
    return remembered;
}

std::string PrinterScalesText(const std::map<std::string, PrinterScale>& scales) {
    std::string text = "# Quillmere's printer scales: queue, factor across the paper, factor along it\n";
    for (const auto& [queue, scale] : scales)
        text += queue + " " + NumberToText(scale.X) + " " + NumberToText(scale.Y) + "\n";
    return text;
}

std::string PrinterNameProblem(std::string_view name) {
    if (name.empty()) return "a printer needs a name";
    // Appended piece by piece: GCC 12 at -O3 takes "x" + std::string(...)
    // for overlapping copies (-Wrestrict).
    std::string quoted = "\"";
    quoted += name;
    quoted += '"';
    if (name.find('\n') != std::string_view::npos) return "the printer name " + quoted + " holds a line break";
    if (kBlanks.find(name.front()) != std::string_view::npos || kBlanks.find(name.back()) != std::string_view::npos)
        return "the printer name " + quoted + " starts or ends with a blank";
    if (name.front() == '#') return "the printer name " + quoted + " starts with #";
    return {};
}

PrinterScale ScaleOfQueue(const RememberedScales& remembered, const std::string& queue, QueueNameComparison same) {
    return RememberedScaleOf(remembered, queue, same).value_or(PrinterScale{});
}

std::optional<PrinterScale> RememberedScaleOf(const RememberedScales& remembered, const std::string& queue,
                                              QueueNameComparison same) {
    for (const auto& [name, scale] : remembered.Scales)
        if (same(name, queue)) return scale;
    return std::nullopt;
}

std::string RememberedScaleText(std::string_view queue, std::optional<double> across, std::optional<double> down) {
    std::string text = "at the remembered scale of " + ShownText(queue) + ":";
    // The factors belong to the paper as it feeds, not to the page on it.
    if (across) {
        text += ' ';
        text += NumberToText(*across);
        text += " across the paper";
    }
    if (across && down) text += ",";
    if (down) {
        text += ' ';
        text += NumberToText(*down);
        text += across ? " along it" : " along the paper";
    }
    return text;
}

std::string ScaleTextProblem(std::string_view text) {
    if (text.size() > kLargestScaleText) return "it is larger than 64 KiB";
    return LongLineProblem(text);
}

std::string LongLineProblem(std::string_view text) {
    int number = 0;
    while (!text.empty()) {
        ++number;
        if (NextLine(text).size() > kLongestScaleLine)
            return "line " + std::to_string(number) + " is longer than 1 KiB";
    }
    return {};
}

bool NamesQueue(std::string_view text, const std::string& queue, QueueNameComparison same) {
    while (!text.empty()) {
        const std::optional<std::string> named = QueueOfLine(NextLine(text));
        if (named && same(*named, queue)) return true;
    }
    return false;
}

std::string ChangePrinterScaleText(std::string_view text, const std::string& queue,
                                   const std::optional<PrinterScale>& scale, QueueNameComparison same) {
    if (text.empty()) return scale ? PrinterScalesText({{queue, *scale}}) : std::string();
    // The new line ends as the file's first line does.
    const std::size_t firstEnd = text.find('\n');
    const std::string lineEnd =
        firstEnd != std::string_view::npos && firstEnd > 0 && text[firstEnd - 1] == '\r' ? "\r\n" : "\n";
    const std::string newLine =
        scale ? queue + " " + NumberToText(scale->X) + " " + NumberToText(scale->Y) + lineEnd : std::string();
    std::string changed;
    bool placed = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view whole = text.substr(0, length);  // with its '\n'
        const std::string_view line = NextLine(text);
        const std::optional<std::string> named = QueueOfLine(line);
        if (!named || !same(*named, queue)) {
            changed += whole;
            continue;
        }
        if (!placed) changed += newLine;
        placed = true;
    }
    if (!placed && scale) {
        if (!changed.empty() && changed.back() != '\n') changed += lineEnd;
        changed += newLine;
    }
    return changed;
}

std::string ShownText(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    while (!bytes.empty()) {
        const unsigned char c = static_cast<unsigned char>(bytes.front());
        std::size_t length = c >= 0x80 ? Utf8Length(bytes) : 1;
        if ((c < 0x20 && c != '\t') || c == 0x7F || length == 0) {
            shown += "\\x";
            shown += kHex[c >> 4];
            shown += kHex[c & 0xF];
            length = 1;
        } else {
            shown += bytes.substr(0, length);
        }
        bytes.remove_prefix(length);
    }
    return shown;
}

}  // namespace quillmere
