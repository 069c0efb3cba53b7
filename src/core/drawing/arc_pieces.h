#pragma once

// An arc of an ellipse as cubic pieces, each ending exactly on its angle (a
// drawing library's own arcs end near it, which shows as a dot or two on a
// large pattern at printer resolution): the one routine behind a circle
// call's outline and a figure path's arcs.
//
//   ArcPieces({0, 0}, 1, 1, 0, pi / 2, pi / 2) -> one cubic ending at {0, -1}
//   LargestArcPiece(1000, 0.1) -> about 0.69 (radians)

#include <vector>

#include "core/drawing/figure_path.h"
#include "core/drawing/plane.h"

namespace quillmere {

// The point at the angle on the ellipse, y growing downward, angles turning
// counter-clockwise as seen on the page.
Point PointOnEllipse(Point centre, double radiusX, double radiusY, double angle);

// The longest piece, in radians, whose cubic strays at most largestError
// from a circle of the radius (both in one unit): no longer than a quarter
// turn, no shorter than 1/256 of a turn.
double LargestArcPiece(double radius, double largestError);

// The ellipse about the centre from its point at `from` through `sweep`
// radians (either way), as the cubic elements of a path that stands at that
// point, in equal pieces no longer than largestPiece.
std::vector<PathElement> ArcPieces(Point centre, double radiusX, double radiusY, double from, double sweep,
                                   double largestPiece);

}  // namespace quillmere
