/*
 * Decides whether a pattern's sector and glue tab fit a printable area, and whether the tab would
 * lie over the pattern's start. It also builds the questions and refusals that printing shows when
 * a pattern does not fit. Both checks take the tab's angle as atan(kPatternTabConstant / (r2 +
 * r1)).
 */
#include "core/printing/pattern_fit.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/number_text.h"
#include "core/printing/pattern_print.h"

namespace quillmere {

bool PatternFitsPrintableArea(float theta, float r1, float r2, double widthInches, double heightInches) {
    const double half = static_cast<double>(theta) / 2;
    const double alpha = std::atan(kPatternTabConstant / (static_cast<double>(r2) + static_cast<double>(r1)));
    // The tab widens the span on one side only. The sector and tab run from a quarter turn minus
    // half of theta to a quarter turn plus half of theta plus the tab's angle.
    const double from = kPrintQuarterTurn - half;
    const double to = kPrintQuarterTurn + half + alpha;
    // The box of the sector and its tab about the centre, y upward: the ends
    // of both edges, the centre where the edges run to it, and the outer
    // arc where it passes a quarter turn.
    double left = 0, right = 0, up = 0, down = 0;
    bool any = false;
    auto include = [&](double x, double y) {
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x) : x;
        up = any ? std::max(up, y) : y;
        down = any ? std::min(down, y) : y;
        any = true;
    };
    // A negative r1 is taken as 0, so the edges then run to the centre.
    const double inner = std::max(0.0, static_cast<double>(r1));
    for (const double angle : {from, to})
        for (const double radius : {inner, static_cast<double>(r2)})
            include(radius * std::cos(angle), radius * std::sin(angle));
    // The outer arc is widest at multiples of a quarter turn. Those strictly between the ends add
    // a point of the arc, searched from minus one turn to two turns.
    for (double quarter = -4 * kPrintQuarterTurn; quarter <= 8 * kPrintQuarterTurn; quarter += kPrintQuarterTurn)
        if (quarter > from && quarter < to) include(r2 * std::cos(quarter), r2 * std::sin(quarter));
    // The centre lies r2 plus the gap below the area's top, with y downward on the paper. The
    // box's top must stay on the sheet, its bottom within the height, and each side within half of
    // the width about the centre.
    const double centreY = static_cast<double>(r2) + kPatternGapAboveInches;
    return centreY - up >= 0 && centreY - down <= heightInches && -left <= widthInches / 2 && right <= widthInches / 2;
}

bool PatternTabOverStart(float theta, float r1, float r2) {
    const double tab = std::atan(kPatternTabConstant / (static_cast<double>(r2) + static_cast<double>(r1)));
    return static_cast<double>(theta) + tab > kPrintFullTurn;
}

std::string PiecesQuestionText(int pieces) {
    return "The glue tab would lie over the start of the pattern. Print the pattern in " + std::to_string(pieces) +
           " pieces instead, each with its own glue tab?";
}

std::string PaperNameInTexts(std::string_view printerPaperName) {
    return printerPaperName.empty() ? std::string("the printer's") : std::string(printerPaperName);
}

namespace {

// "1 sheet", "2 sheets".
std::string Counted(std::size_t count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

}  // namespace

std::string TilingQuestionText(std::string_view paper, std::size_t sheets, SheetOrientation orientation, bool withMap) {
    const std::string name(paper);
    const char* turned = orientation == SheetOrientation::Landscape ? "landscape" : "portrait";
    // With a map the page count is one more than the sheet count: 4 sheets ask to print on 5
    // pages.
    return "The pattern does not fit on one sheet of " + name + " paper. It needs " + Counted(sheets, "sheet") +
           " of " + name + " paper in " + turned + " orientation, tiled" +
           (withMap ? ", after a page that maps them. " : ". ") + "Print it on " +
           Counted(sheets + (withMap ? 1 : 0), "page") + "?";
}

std::string PaperTooSmallToTileText(std::string_view paper) {
    return "the pattern does not fit one sheet of " + std::string(paper) +
           " paper, and that paper is too small to tile it on";
}

std::string TooManySheetsText(double mostSheets) {
    return "the pattern would need more than " + NumberToText(mostSheets) + " sheets";
}

}  // namespace quillmere
