/*
 * Measures how far each printed sheet's drawing was scaled on its rendered page, by finding the
 * plan's registration crosses on the page and comparing their spacing there with their spacing in
 * the tiled plane. MeasureSheetStretch maps every planned cross through the sheet's tiled-to-paper
 * transform, scaled to dots, and looks for it near that spot. It then takes the widest level pair
 * for the factor across and the widest upright pair for the factor down. SheetStretchProblems runs
 * it over the plan's printed sheets, pairing the k-th page with the k-th sheet, and gathers every
 * mismatch into one message.
 */
#include "sheet_check/sheet_stretch.h"

#include <cmath>
#include <vector>

#include "sheet_check/sheet_assembly.h"

namespace quillmere::testing {
namespace {

// Crosses less than an inch apart say too little of a stretch of a few
// hundredths.
constexpr double kShortestBaseInches = 1.0;
// Found within a dot over a few inches.
constexpr double kStretchTolerance = 0.003;

}  // namespace

SheetStretch MeasureSheetStretch(const SheetPlan& plan, int row, int column, const ColourPage& page, double dpi) {
    // Where the cross should be printed, in dots: the sheet's tiled-to-paper transform followed by
    // a scaling from inches to dots, so FindCross searches around that point.
    const Transform toDots = plan.TiledToPaper(row, column).Then(Transform::Scaling(dpi, dpi));
    struct Found {
        Point Tiled, OnPage;
    };
    std::vector<Found> crosses;
    SheetStretch stretch;
    for (const Point& tiled : plan.Crosses(row, column)) {
        const std::optional<Point> onPage = FindCross(page, toDots.Map(tiled), dpi);
        // One missing cross ends the measurement with both factors unset, so the caller sees
        // CrossesFound false rather than a partial measurement.
        if (!onPage) {
            stretch.CrossesFound = false;
            return stretch;
        }
        crosses.push_back({tiled, *onPage});
    }
    // The pair farthest apart each way measures it best.
    double longestAcross = kShortestBaseInches, longestDown = kShortestBaseInches;
    // Starting both bases at the one-inch floor means pairs closer than an inch never set a
    // factor, and because the tests use >=, a later pair of equal spacing replaces an earlier one.
    for (std::size_t a = 0; a < crosses.size(); ++a)
        for (std::size_t b = a + 1; b < crosses.size(); ++b) {
            const double dx = std::fabs(crosses[a].Tiled.X - crosses[b].Tiled.X);
            const double dy = std::fabs(crosses[a].Tiled.Y - crosses[b].Tiled.Y);
            // Only pairs on the same tiled row measure across; for example, crosses 6 in apart
            // found 1728 dots apart at 288 dpi give 1728 / 288 / 6 = 1.0.
            if (dy < 1e-9 && dx >= longestAcross) {
                longestAcross = dx;
                stretch.Across = std::fabs(crosses[a].OnPage.X - crosses[b].OnPage.X) / dpi / dx;
            }
            // Only pairs in the same tiled column measure down, by the same ratio of page spacing
            // in inches to tiled spacing.
            if (dx < 1e-9 && dy >= longestDown) {
                longestDown = dy;
                stretch.Down = std::fabs(crosses[a].OnPage.Y - crosses[b].OnPage.Y) / dpi / dy;
            }
        }
    return stretch;
}

std::string SheetStretchProblems(const SheetPlan& plan, const std::vector<const ColourPage*>& pages, double dpi,
                                 double across, double down) {
    const std::vector<std::pair<int, int>> printed = plan.PrintedSheets();
    // Pages are matched to sheets by position, so a count mismatch is reported on its own before
    // anything is measured.
    if (pages.size() != printed.size())
        return std::to_string(pages.size()) + " pages for " + std::to_string(printed.size()) + " sheets";
    std::string problems;
    int measured = 0;
    // An unset factor is skipped and not counted as measured; a factor more than 0.003 from the
    // expected one adds a message that numbers the sheets from 1.
    const auto check = [&](std::size_t sheet, const char* way, const std::optional<double>& found, double expected) {
        if (!found) return;
        ++measured;
        if (std::fabs(*found - expected) > kStretchTolerance)
            problems += "sheet " + std::to_string(sheet + 1) + " stretched " + std::to_string(*found) + " " + way +
                        ", not " + std::to_string(expected) + "; ";
    };
    for (std::size_t k = 0; k < printed.size(); ++k) {
        const SheetStretch stretch = MeasureSheetStretch(plan, printed[k].first, printed[k].second, *pages[k], dpi);
        if (!stretch.CrossesFound) {
            problems += "sheet " + std::to_string(k + 1) + " without its crosses; ";
            continue;
        }
        check(k, "across", stretch.Across, across);
        check(k, "down", stretch.Down, down);
    }
    // When no sheet gave any factor and none lacked its crosses, the check would otherwise pass
    // without measuring anything, so it reports that instead.
    if (measured == 0 && problems.empty()) return "no two crosses apart on any sheet";
    return problems;
}

}  // namespace quillmere::testing
