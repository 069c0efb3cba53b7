#include "sheet_check/sheet_stretch.h"

#include <cmath>
#include <vector>

#include "sheet_check/sheet_assembly.h"

namespace quillmere::testing {
namespace {

// Crosses less than an inch apart say too little of a stretch of a few
// hundredths.
constexpr double kShortestBaseInches = 1.0;

}  // namespace

SheetStretch MeasureSheetStretch(const SheetPlan& plan, int row, int column, const ColourPage& page, double dpi) {
    const Transform toDots = plan.TiledToPaper(row, column).Then(Transform::Scaling(dpi, dpi));
    struct Found {
        Point Tiled, OnPage;
    };
    std::vector<Found> crosses;
    SheetStretch stretch;
    for (const Point& tiled : plan.Crosses(row, column)) {
        const std::optional<Point> onPage = FindCross(page, toDots.Map(tiled), dpi);
        if (!onPage) {
            stretch.CrossesFound = false;
            return stretch;
        }
        crosses.push_back({tiled, *onPage});
    }
    // The pair farthest apart each way measures it best.
    double longestAcross = kShortestBaseInches, longestDown = kShortestBaseInches;
    for (std::size_t a = 0; a < crosses.size(); ++a)
        for (std::size_t b = a + 1; b < crosses.size(); ++b) {
            const double dx = std::fabs(crosses[a].Tiled.X - crosses[b].Tiled.X);
            const double dy = std::fabs(crosses[a].Tiled.Y - crosses[b].Tiled.Y);
            if (dy < 1e-9 && dx >= longestAcross) {
                longestAcross = dx;
                stretch.Across = std::fabs(crosses[a].OnPage.X - crosses[b].OnPage.X) / dpi / dx;
            }
            if (dx < 1e-9 && dy >= longestDown) {
                longestDown = dy;
                stretch.Down = std::fabs(crosses[a].OnPage.Y - crosses[b].OnPage.Y) / dpi / dy;
            }
        }
    return stretch;
}

}  // namespace quillmere::testing
