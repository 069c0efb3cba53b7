#pragma once

// The sheet cut from a roll for a pattern: the roll's width across, as long
// as the pattern needs with the margins. Upright when the pattern fits
// across the roll, else turned when that fits, else in strips of the roll's
// width, whichever way needs fewer.
//
//   RollSheetFor(24, {{0, 0}, {30, 10}}, options at 1:1)
//     -> turned, 30.82 in long: the 30 in along the roll, 0.8 in of
//        margins and label band, and 0.02 in of slack

#include "core/drawing/plane.h"
#include "core/sheets/sheet_layout.h"

namespace quillmere {

struct RollSheet {
    bool Turned = false;
    double LengthInches = 0;
};

// The roll's width and the pattern's ink, in inches.
RollSheet RollSheetFor(double rollInches, const Rect& ink, const SheetOptions& options);

}  // namespace quillmere
