#pragma once

// How far a printed sheet's drawing was stretched across and down its page,
// measured by its registration crosses: the distance between two crosses
// found on the rendered page over their distance in the tiled plane, true
// inches. A printer's factors belong to its paper, so a sheet laid
// landscape shows the factor along the paper across its page.

#include <optional>
#include <string>
#include <vector>

#include "core/sheets/sheet_layout.h"
#include "sheet_check/colour_page.h"

namespace quillmere::testing {

struct SheetStretch {
    // Nothing where the sheet has no two crosses apart that way.
    std::optional<double> Across;
    std::optional<double> Down;
    bool CrossesFound = true;  // false when a planned cross is not on the page
};

// The sheet of the plan at (row, column), rendered at the resolution.
SheetStretch MeasureSheetStretch(const SheetPlan& plan, int row, int column, const ColourPage& page,
                                 double dotsPerInch);

// Every printed sheet of the plan (its pages in the plan's reading order)
// measured against the stretch expected across and down its page, within
// 0.003: what differs, or empty when every sheet is stretched so and at
// least one pair of crosses measured it.
std::string SheetStretchProblems(const SheetPlan& plan, const std::vector<const ColourPage*>& pages, double dotsPerInch,
                                 double across, double down);

}  // namespace quillmere::testing
