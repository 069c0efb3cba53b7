/*
 * Turns paper names and sizes into Paper values drawn from one table of portrait sizes.
 * PaperFromName lowers the name, looks it up, and maps a synonym to the first entry of its size;
 * failing that, it parses a WxH size with a unit. The other lookups match millimetres, a Windows
 * paper number or points against the same table. Millimetres and numbers fall back to A4; points
 * fall back to a size named in inches.
 */
#include "core/exporter/paper_sizes.h"

#include <cmath>

#include "core/geometry/number_text.h"
#include "core/geometry/numeric_check.h"

namespace quillmere {
namespace {

// Portrait. The first name of a size is the one the output gives.
const Paper kPapers[] = {
    {"letter", 215.9, 279.4},  {"a4", 210, 297},         {"legal", 215.9, 355.6},  {"tabloid", 279.4, 431.8},
    {"ansi-b", 279.4, 431.8},  {"ledger", 279.4, 431.8}, {"ansi-c", 431.8, 558.8}, {"ansi-d", 558.8, 863.6},
    {"ansi-e", 863.6, 1117.6}, {"a0", 841, 1189},        {"a1", 594, 841},         {"a2", 420, 594},
    {"a3", 297, 420},          {"a5", 148, 210},         {"a6", 105, 148},         {"b0", 1000, 1414},
    {"b1", 707, 1000},         {"b2", 500, 707},         {"b3", 353, 500},         {"b4", 250, 353},
    {"b5", 176, 250},          {"b6", 125, 176},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Only ASCII A to Z are lowered and other bytes pass unchanged, so names compare byte for byte
    // with the table's lowercase names.
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower;
}

// "24x36in": two numbers above 0 and one unit after the second.
std::optional<Paper> CustomPaper(const std::string& lower) {
    const std::size_t by = lower.find('x');
    // At least two characters must follow the x, the room for the unit.
    if (by == std::string::npos || lower.size() < by + 3) return std::nullopt;
    const std::string unit = lower.substr(lower.size() - 2);
    const double millimetresPerUnit = unit == "in" ? 25.4 : unit == "mm" ? 1 : unit == "cm" ? 10 : 0;
    if (millimetresPerUnit == 0) return std::nullopt;
    const std::string width = lower.substr(0, by);
    // The height lies between the x and the two-letter unit: for "24x36in", by is 2 and the length
    // is 7-2-2-1 = 2, giving "36"; the width is "24", so w = 609.6 and h = 914.4 mm.
    const std::string height = lower.substr(by + 1, lower.size() - 2 - by - 1);
    if (!IsNumericText(width) || !IsNumericText(height)) return std::nullopt;
    const double w = ParseLeadingNumber(width) * millimetresPerUnit;
    const double h = ParseLeadingNumber(height) * millimetresPerUnit;
    // Written as a negation so that NaN, zero and negative sizes are all refused.
    if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h))) return std::nullopt;
    return Paper{lower, w, h};
}

// "ansi-b" and "ledger" are tabloid, and named so.
const Paper& FirstOfItsSize(const Paper& paper) {
    // Exact comparison is enough here: the synonyms carry the same literals as tabloid, which
    // comes before them in the table.
    for (const Paper& first : kPapers)
        if (first.WidthMm == paper.WidthMm && first.HeightMm == paper.HeightMm) return first;
    return paper;
}

}  // namespace

const char* const kPaperNames =
    "letter, legal, tabloid (or ansi-b, ledger), ansi-c, ansi-d, ansi-e, a0 to a6, b0 to b6, "
    "or WxH with in, mm or cm such as 24x36in or 610x914mm";

Paper Paper::Letter() { return kPapers[0]; }
Paper Paper::A4() { return kPapers[1]; }

std::span<const Paper> NamedPapers() { return kPapers; }

std::optional<Paper> PaperFromName(std::string_view name) {
    const std::string lower = Lower(name);
    for (const Paper& paper : kPapers)
        if (lower == paper.Name) return FirstOfItsSize(paper);
    return CustomPaper(lower);
}

Size PaperSizeInches(const Paper& paper) { return {paper.WidthMm / 25.4, paper.HeightMm / 25.4}; }

Paper PaperForMillimetres(int widthMm, int heightMm) {
    // A locale rounds to whole millimetres: letter is 216 x 279.
    for (const Paper& paper : kPapers)
        if (std::fabs(paper.WidthMm - widthMm) < 1 && std::fabs(paper.HeightMm - heightMm) < 1) return paper;
    return Paper::A4();
}

Paper PaperForWindowsNumber(int number) {
    struct Numbered {
        int Number;
        const char* Name;
    };
    static constexpr Numbered kNumbers[] = {{1, "letter"}, {3, "tabloid"}, {5, "legal"}, {8, "a3"},
                                            {9, "a4"},     {11, "a5"},     {66, "a2"},   {70, "a6"}};
    for (const Numbered& paper : kNumbers)
        if (paper.Number == number) return *PaperFromName(paper.Name);
    return Paper::A4();
}

Paper PaperForPoints(double widthPoints, double heightPoints) {
    const double widthMm = widthPoints / 72 * 25.4;
    const double heightMm = heightPoints / 72 * 25.4;
    // The tolerance is one point, about 0.35 mm. The first match wins, so a tabloid-sized sheet is
    // named tabloid rather than ansi-b or ledger.
    constexpr double kPointMm = 25.4 / 72;
    for (const Paper& paper : kPapers)
        if (std::fabs(paper.WidthMm - widthMm) < kPointMm && std::fabs(paper.HeightMm - heightMm) < kPointMm)
            return paper;
    // An unmatched size is named in inches rounded to hundredths: 612 by 936 points gives
    // "8.5x13in", while the millimetres keep full precision.
    const auto inches = [](double points) { return NumberToText(std::round(points / 72 * 100) / 100); };
    return Paper{inches(widthPoints) + "x" + inches(heightPoints) + "in", widthMm, heightMm};
}

}  // namespace quillmere
