#pragma once

// The hatch of a closed figure as straight lines: the printer's hatched fill
// styles drawn with the pen, so that every surface draws them alike. The
// lines lie a hatch's spacing apart in the surface's dots, on the same grid
// wherever the figure lies (as a printer's 8-dot hatch brush does), and run
// only inside the figure (odd-even) and the box.
//
//   HatchLines(square (0,0)-(20,20) closed, Horizontal, 8, page)
//     -> {(0,0)-(20,0)}, {(0,8)-(20,8)}, {(0,16)-(20,16)}
//        (a line on the top edge is inside, one on the bottom edge is not)
//   HatchLines(same square, UpwardDiagonal, 8, page)
//     -> lines where x + y = 8, 16, 24, 32, rising to the right as seen on the page

#include <vector>

#include "core/drawing/figure_path.h"
#include "core/drawing/plane.h"

namespace quillmere {

// As the printer's fill styles name them.
enum class Hatch { Horizontal, Vertical, UpwardDiagonal, DownwardDiagonal, Cross, DiagonalCross };

// Printer hatch brushes repeat every 8 device dots.
inline constexpr double kHatchSpacingDots = 8;

// The lines of the hatch inside the path's figures, each figure taken as
// closed; none for a spacing that is not a positive number, nor for what
// lies outside the box.
std::vector<Line> HatchLines(const FigurePath& path, Hatch hatch, double spacingDots, const Rect& within);

}  // namespace quillmere
