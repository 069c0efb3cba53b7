#pragma once

// How far a printed sheet's drawing was stretched across and down its page,
// measured by its registration crosses: the distance between two crosses
// found on the rendered page over their distance in the tiled plane, true
// inches. A printer's factors belong to its paper, so a sheet laid
// landscape shows the factor along the paper across its page.

#include <optional>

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

}  // namespace quillmere::testing
