#include "core/printing/circle_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/drawing/arc_pieces.h"

namespace quillmere {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

// Pieces short enough to stay within a tenth of a dot of the circle.
constexpr double kLargestErrorDots = 0.1;

// Continues the path along the ellipse from its point at `from`, which the
// path is at already, through `sweep` radians counter-clockwise.
void AppendArc(FigurePath& path, Point centre, double radiusX, double radiusY, double from, double sweep) {
    const double largest = LargestArcPiece(std::max(radiusX, radiusY), kLargestErrorDots);
    for (const PathElement& cubic : ArcPieces(centre, radiusX, radiusY, from, sweep, largest))
        path.CubicTo(cubic.Control1, cubic.Control2, cubic.To);
}

OutlineArc MakeArc(Point centre, double radiusX, double radiusY, double from, double sweep) {
    return {centre,
            radiusX,
            radiusY,
            from,
            sweep,
            PointOnEllipse(centre, radiusX, radiusY, from),
            PointOnEllipse(centre, radiusX, radiusY, from + sweep)};
}

}  // namespace

CircleOutline MakeCircleOutline(Point centre, double radiusX, double radiusY, std::optional<float> start,
                                std::optional<float> end) {
    CircleOutline outline;
    if (!start && !end) {
        outline.Arc = MakeArc(centre, radiusX, radiusY, 0, kFullTurn);
        outline.Path.MoveTo(PointOnEllipse(centre, radiusX, radiusY, 0));
        AppendArc(outline.Path, centre, radiusX, radiusY, 0, kFullTurn);
        outline.Path.Close();
        outline.Closed = true;
        return outline;
    }
    // A missing end of the arc is the start or the end of the full turn.
    const float startValue = start.value_or(0.0f);
    const float endValue = end.value_or(static_cast<float>(kFullTurn));
    // The sign bit marks the radius line, so that -0 draws it too.
    const bool lineAtStart = std::signbit(startValue);
    const bool lineAtEnd = std::signbit(endValue);
    // Angles lie within one turn either way; the arc may pass through 0.
    // Others are brought within two turns, and what is not a number draws
    // nothing.
    double from = std::fabs(static_cast<double>(startValue));
    double to = std::fabs(static_cast<double>(endValue));
    if (!std::isfinite(from) || !std::isfinite(to)) return outline;
    if (from > 2 * kFullTurn) from = std::fmod(from, kFullTurn);
    if (to > 2 * kFullTurn) to = std::fmod(to, kFullTurn);
    double sweep = to - from;
    if (sweep < 0) sweep += kFullTurn;

    outline.Arc = MakeArc(centre, radiusX, radiusY, from, sweep);
    outline.LineAtStart = lineAtStart;
    outline.LineAtEnd = lineAtEnd;
    if (lineAtStart) {
        outline.Path.MoveTo(centre);
        outline.Path.LineTo(outline.Arc->StartPoint);
    } else {
        outline.Path.MoveTo(outline.Arc->StartPoint);
    }
    AppendArc(outline.Path, centre, radiusX, radiusY, from, sweep);
    if (lineAtEnd) outline.Path.LineTo(centre);
    outline.Closed = lineAtStart && lineAtEnd;
    if (outline.Closed) outline.Path.Close();
    return outline;
}

}  // namespace quillmere
