#include "core/exporter/roll_sheet.h"

#include <cmath>

namespace quillmere {

RollSheet RollSheetFor(double roll, const Rect& ink, const SheetOptions& options) {
    const Size borders = SheetBorders(options);
    // The printer stretches by ScaleX across the roll and by ScaleY along it,
    // whichever way the pattern lies on it.
    const double across = ink.Width() * options.ScaleX;
    const double down = ink.Height() * options.ScaleY;
    const double frameAcross = roll - borders.Width;
    // Upright the roll runs down the pattern; turned, across it.
    const bool uprightFits = across <= frameAcross;
    const bool turnedFits = ink.Height() * options.ScaleX <= roll - borders.Height;
    const bool turned =
        !uprightFits && (turnedFits || std::ceil(ink.Height() * options.ScaleX / (roll - borders.Height)) <
                                           std::ceil(across / frameAcross));
    const double along = turned ? ink.Width() * options.ScaleY : down;
    // A little over, so that the page's size in hundredths of an inch holds it.
    constexpr double kSlackInches = 0.02;
    const double length = std::ceil((along + (turned ? borders.Width : borders.Height)) * 100) / 100 + kSlackInches;
    return {turned, length};
}

}  // namespace quillmere
