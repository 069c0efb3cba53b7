#include "linux/exporter/paper.h"

#include <QSizeF>

#include <langinfo.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/geometry/number_text.h"
#include "core/geometry/numeric_check.h"

namespace quillmere {
namespace {

struct PaperEntry {
    const char* Name;
    double WidthMm;
    double HeightMm;
    QPageSize::PageSizeId Id;
};

// Portrait. The first name of a size is the one the output gives.
constexpr PaperEntry kPapers[] = {
    {"letter", 215.9, 279.4, QPageSize::Letter},
    {"a4", 210, 297, QPageSize::A4},
    {"legal", 215.9, 355.6, QPageSize::Legal},
    {"tabloid", 279.4, 431.8, QPageSize::Tabloid},
    {"ansi-b", 279.4, 431.8, QPageSize::Tabloid},
    {"ledger", 279.4, 431.8, QPageSize::Tabloid},
    {"ansi-c", 431.8, 558.8, QPageSize::AnsiC},
    {"ansi-d", 558.8, 863.6, QPageSize::AnsiD},
    {"ansi-e", 863.6, 1117.6, QPageSize::AnsiE},
    {"a0", 841, 1189, QPageSize::A0},
    {"a1", 594, 841, QPageSize::A1},
    {"a2", 420, 594, QPageSize::A2},
    {"a3", 297, 420, QPageSize::A3},
    {"a5", 148, 210, QPageSize::A5},
    {"a6", 105, 148, QPageSize::A6},
    {"b0", 1000, 1414, QPageSize::B0},
    {"b1", 707, 1000, QPageSize::B1},
    {"b2", 500, 707, QPageSize::B2},
    {"b3", 353, 500, QPageSize::B3},
    {"b4", 250, 353, QPageSize::B4},
    {"b5", 176, 250, QPageSize::B5},
    {"b6", 125, 176, QPageSize::B6},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
}

Paper FromEntry(const PaperEntry& entry) { return Paper{entry.Name, entry.WidthMm, entry.HeightMm}; }

const PaperEntry* EntryOf(const Paper& paper) {
    for (const PaperEntry& entry : kPapers)
        if (paper.Name == entry.Name) return &entry;
    return nullptr;
}

// "24x36in": two numbers above 0 and one unit after the second.
std::optional<Paper> CustomPaper(const std::string& lower) {
    const std::size_t by = lower.find('x');
    if (by == std::string::npos || lower.size() < by + 3) return std::nullopt;
    const std::string unit = lower.substr(lower.size() - 2);
    const double millimetresPerUnit = unit == "in" ? 25.4 : unit == "mm" ? 1 : unit == "cm" ? 10 : 0;
    if (millimetresPerUnit == 0) return std::nullopt;
    const std::string width = lower.substr(0, by);
    const std::string height = lower.substr(by + 1, lower.size() - 2 - by - 1);
    if (!IsNumericText(width) || !IsNumericText(height)) return std::nullopt;
    const double w = ParseLeadingNumber(width) * millimetresPerUnit;
    const double h = ParseLeadingNumber(height) * millimetresPerUnit;
    if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h))) return std::nullopt;
    return Paper{lower, w, h};
}

}  // namespace

const char* const kPaperNames =
    "letter, legal, tabloid (or ansi-b, ledger), ansi-c, ansi-d, ansi-e, a0 to a6, b0 to b6, "
    "or WxH with in, mm or cm such as 24x36in or 610x914mm";

Paper Paper::Letter() { return FromEntry(kPapers[0]); }
Paper Paper::A4() { return FromEntry(kPapers[1]); }

std::optional<Paper> PaperFromName(std::string_view name) {
    const std::string lower = Lower(name);
    for (const PaperEntry& entry : kPapers)
        if (lower == entry.Name) return FromEntry(entry);
    return CustomPaper(lower);
}

Size PaperInches(const Paper& paper) { return {paper.WidthMm / 25.4, paper.HeightMm / 25.4}; }

QPageSize PageSizeOf(const Paper& paper) {
    if (const PaperEntry* entry = EntryOf(paper)) return QPageSize(entry->Id);
    // Points keep a size in inches exact; millimetres would round it.
    const QSizeF points(paper.WidthMm / 25.4 * 72, paper.HeightMm / 25.4 * 72);
    return QPageSize(points, QPageSize::Point, QString::fromStdString(paper.Name), QPageSize::ExactMatch);
}

std::optional<std::string> PaperNameOf(const QPageSize& size) {
    for (const PaperEntry& entry : kPapers)
        if (size.isEquivalentTo(QPageSize(entry.Id))) return std::string(entry.Name);
    return std::nullopt;
}

Paper PaperForMillimetres(int widthMm, int heightMm) {
    // The locale rounds to whole millimetres: letter is 216 x 279.
    for (const PaperEntry& entry : kPapers)
        if (std::fabs(entry.WidthMm - widthMm) < 1 && std::fabs(entry.HeightMm - heightMm) < 1)
            return FromEntry(entry);
    return Paper::A4();
}

Paper LocalePaper() {
    // Only the paper category: numbers and messages stay in the C locale.
    if (!std::setlocale(LC_PAPER, "")) return Paper::A4();
    const auto width = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    const auto height = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    return PaperForMillimetres(width, height);
}

}  // namespace quillmere
