#pragma once

// The factors that a printer's calibration sheet measured, as a page is
// drawn at them; how they are remembered is core/scales' business.

namespace quillmere {

// A factor that corrects a printer 1-3 % off scale lies well inside this.
inline constexpr double kSmallestScale = 0.5;
inline constexpr double kLargestScale = 2.0;

// A printer's error belongs to the paper as it passes through the printer:
// X is the stretch across the feed (a sheet's short side, as the
// calibration sheet's bar across lies; a roll's width), Y the stretch along
// it (a sheet's long side; a roll's length).
struct PrinterScale {
    double X = 1;  // across the paper's feed
    double Y = 1;  // along it
    bool operator==(const PrinterScale&) const = default;
};

// The factors as they lie on a page drawn on that paper: across the page and
// down it. A page turned on its paper (landscape on a portrait sheet, or
// across a roll) takes the stretch along the feed across itself:
//   ({1.05, 0.95}, upright) -> {1.05, 0.95}
//   ({1.05, 0.95}, turned)  -> {0.95, 1.05}
constexpr PrinterScale ScaleOnPage(const PrinterScale& paper, bool turned) {
    return turned ? PrinterScale{paper.Y, paper.X} : paper;
}

}  // namespace quillmere
