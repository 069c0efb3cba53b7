#include "core/printing/circle_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillmere {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

// Each cubic piece ends exactly on its angle (a drawing library's own arcs
// end near it, which shows as a dot or two on a large pattern at printer
// resolution). A cubic for a quarter turn strays 2.7e-4 of the radius from
// the circle, and the error falls with the sixth power of the angle: pieces
// are made short enough to stay within a tenth of a dot, and no longer than a
// quarter turn.
constexpr double kQuarterTurn = kFullTurn / 4;
constexpr double kQuarterTurnError = 2.7e-4;
constexpr double kLargestErrorDots = 0.1;

double LargestPiece(double radiusDots) {
    if (!(radiusDots > 0)) return kQuarterTurn;
    const double piece = kQuarterTurn * std::pow(kLargestErrorDots / (kQuarterTurnError * radiusDots), 1.0 / 6);
    return std::clamp(piece, kFullTurn / 256, kQuarterTurn);
}

// The derivative of the point on the ellipse by the angle, y downward.
OutlinePoint Tangent(double radiusX, double radiusY, double angle) {
    return {-radiusX * std::sin(angle), -radiusY * std::cos(angle)};
}

// Each coordinate as point + factor * direction, rounded as written.
OutlinePoint Along(OutlinePoint point, double factor, OutlinePoint direction) {
    return {point.X + factor * direction.X, point.Y + factor * direction.Y};
}

// Continues the path along the ellipse from its point at `from`, which the
// path is at already, through `sweep` radians counter-clockwise.
void AppendArc(std::vector<OutlineSegment>& pieces, OutlinePoint centre, double radiusX, double radiusY, double from,
               double sweep) {
    const int count = std::max(1, int(std::ceil(sweep / LargestPiece(std::max(radiusX, radiusY)))));
    const double step = sweep / count;
    const double handle = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < count; ++i) {
        const double a0 = from + step * i;
        const double a1 = i + 1 == count ? from + sweep : a0 + step;
        OutlineSegment piece;
        piece.Shape = OutlineSegment::Kind::Cubic;
        piece.Control1 = Along(PointOnEllipse(centre, radiusX, radiusY, a0), handle, Tangent(radiusX, radiusY, a0));
        piece.Control2 = Along(PointOnEllipse(centre, radiusX, radiusY, a1), -handle, Tangent(radiusX, radiusY, a1));
        piece.End = PointOnEllipse(centre, radiusX, radiusY, a1);
        pieces.push_back(piece);
    }
}

OutlineArc MakeArc(OutlinePoint centre, double radiusX, double radiusY, double from, double sweep) {
    return {centre,
            radiusX,
            radiusY,
            from,
            sweep,
            PointOnEllipse(centre, radiusX, radiusY, from),
            PointOnEllipse(centre, radiusX, radiusY, from + sweep)};
}

}  // namespace

OutlinePoint PointOnEllipse(OutlinePoint centre, double radiusX, double radiusY, double angle) {
    // y grows downward on the page, angles turn counter-clockwise.
    return {centre.X + radiusX * std::cos(angle), centre.Y - radiusY * std::sin(angle)};
}

CircleOutline MakeCircleOutline(OutlinePoint centre, double radiusX, double radiusY, std::optional<float> start,
                                std::optional<float> end) {
    CircleOutline outline;
    if (!start && !end) {
        outline.Arc = MakeArc(centre, radiusX, radiusY, 0, kFullTurn);
        outline.Start = PointOnEllipse(centre, radiusX, radiusY, 0);
        AppendArc(outline.Pieces, centre, radiusX, radiusY, 0, kFullTurn);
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
        outline.Start = centre;
        outline.Pieces.push_back({OutlineSegment::Kind::Line, {}, {}, outline.Arc->StartPoint});
    } else {
        outline.Start = outline.Arc->StartPoint;
    }
    AppendArc(outline.Pieces, centre, radiusX, radiusY, from, sweep);
    if (lineAtEnd) outline.Pieces.push_back({OutlineSegment::Kind::Line, {}, {}, centre});
    outline.Closed = lineAtStart && lineAtEnd;
    return outline;
}

}  // namespace quillmere
