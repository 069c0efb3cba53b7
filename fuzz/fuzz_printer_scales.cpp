// The printer-scales file as any bytes, and one change to it. The input is
// three parts: the queue's name up to the first line break, its factors
// "X Y" up to the second (nothing: forget it), and the file's text.
//
// A text within the store's limits is read without a throw, with at most one
// problem a line; the table it gives, written and read again, is the same
// table; a change keeps every line that does not name the queue as it stood,
// leaves every other printer's factors alone, and reads back as asked.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_checks.h"
#include "core/geometry/number_text.h"
#include "core/scales/printer_scales.h"

namespace {

using quillmere::PrinterScale;

// Names compared as CUPS compares them; the lines take whichever comparison
// an edition gives.
bool Same(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

std::string_view TakeLine(std::string_view& input) {
    const std::size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    return line;
}

// Each line of the text without its '\n'.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) lines.push_back(TakeLine(text));
    return lines;
}

// The lines that do not name the queue, in their order.
std::vector<std::string_view> LinesOfOthers(std::string_view text, const std::string& queue) {
    std::vector<std::string_view> kept;
    for (const std::string_view line : Lines(text))
        if (!quillmere::NamesQueue(line, queue, Same)) kept.push_back(line);
    return kept;
}

// The factor as the store writes it and reads it back: 15 digits.
double AsStored(double factor) { return quillmere::ParseLeadingNumber(quillmere::NumberToText(factor)); }

std::optional<PrinterScale> FactorsOf(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const double x = quillmere::ParseLeadingNumber(std::string(text.substr(0, blank)));
    const double y = quillmere::ParseLeadingNumber(std::string(text.substr(blank + 1)));
    // --remember-scale takes only factors that the file reads back.
    if (!(x >= quillmere::kSmallestScale && x <= quillmere::kLargestScale)) return std::nullopt;
    if (!(y >= quillmere::kSmallestScale && y <= quillmere::kLargestScale)) return std::nullopt;
    return PrinterScale{x, y};
}

void CheckTable(std::string_view text) {
    const quillmere::RememberedScales read = quillmere::ParsePrinterScales(text, Same);
    FUZZ_CHECK(read.Problems.size() <= Lines(text).size());
    for (const std::string& problem : read.Problems) FUZZ_CHECK(problem.size() <= 8 * quillmere::kLongestScaleLine);
    for (const auto& [name, scale] : read.Scales) {
        FUZZ_CHECK(quillmere::PrinterNameProblem(name).empty());
        FUZZ_CHECK(scale.X >= quillmere::kSmallestScale && scale.X <= quillmere::kLargestScale);
        FUZZ_CHECK(scale.Y >= quillmere::kSmallestScale && scale.Y <= quillmere::kLargestScale);
    }

    const std::string written = quillmere::PrinterScalesText(read.Scales);
    const quillmere::RememberedScales again = quillmere::ParsePrinterScales(written, Same);
    FUZZ_CHECK(again.Problems.empty());
    FUZZ_CHECK(again.Scales.size() == read.Scales.size());
    for (const auto& [name, scale] : read.Scales) {
        const auto found = again.Scales.find(name);
        FUZZ_CHECK(found != again.Scales.end());
        FUZZ_CHECK(found->second == (PrinterScale{AsStored(scale.X), AsStored(scale.Y)}));
    }
    // Written once more, the table is the same text: nothing drifts.
    FUZZ_CHECK(quillmere::PrinterScalesText(again.Scales) == written);
}

void CheckChange(std::string_view text, const std::string& queue, const std::optional<PrinterScale>& scale) {
    const std::string changed = quillmere::ChangePrinterScaleText(text, queue, scale, Same);

    // A new file starts with the heading that names its columns.
    std::vector<std::string_view> before = LinesOfOthers(text, queue);
    std::vector<std::string_view> after = LinesOfOthers(changed, queue);
    if (text.empty() && scale) {
        FUZZ_CHECK(after.size() == 1 && after.front().starts_with("# "));
        after.clear();
    }
    FUZZ_CHECK(before.size() == after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // The last line, when it had no line end, may gain the file's "\r\n".
        const bool lastWithoutEnd = i + 1 == before.size() && !text.empty() && text.back() != '\n';
        FUZZ_CHECK(after[i] == before[i] ||
                   (lastWithoutEnd && after[i].size() == before[i].size() + 1 &&
                    after[i].substr(0, before[i].size()) == before[i] && after[i].back() == '\r'));
    }

    const quillmere::RememberedScales old = quillmere::ParsePrinterScales(text, Same);
    const quillmere::RememberedScales now = quillmere::ParsePrinterScales(changed, Same);
    for (const auto& [name, factors] : old.Scales) {
        if (Same(name, queue)) continue;
        const auto found = now.Scales.find(name);
        FUZZ_CHECK(found != now.Scales.end() && found->second == factors);
    }
    const std::optional<PrinterScale> remembered = quillmere::RememberedScaleOf(now, queue, Same);
    if (scale) {
        FUZZ_CHECK(remembered == (PrinterScale{AsStored(scale->X), AsStored(scale->Y)}));
    } else {
        FUZZ_CHECK(!remembered);
        FUZZ_CHECK(!quillmere::NamesQueue(changed, queue, Same));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string queue(TakeLine(input));
    const std::optional<PrinterScale> scale = FactorsOf(TakeLine(input));
    const std::string_view text = input;

    try {
        // A file past the limits is refused whole, as the store refuses it.
        if (!quillmere::ScaleTextProblem(text).empty()) {
            FUZZ_CHECK(text.size() > quillmere::kLargestScaleText || [&] {
                for (const std::string_view line : Lines(text))
                    if (line.size() > quillmere::kLongestScaleLine) return true;
                return false;
            }());
            return 0;
        }
        CheckTable(text);
        if (quillmere::PrinterNameProblem(queue).empty()) CheckChange(text, queue, scale);
    } catch (...) {
        FUZZ_CHECK(!"the scale store's text threw");
    }
    return 0;
}
