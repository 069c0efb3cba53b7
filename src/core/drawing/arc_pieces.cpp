#include "core/drawing/arc_pieces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillmere {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
// A cubic for a quarter turn strays 2.7e-4 of the radius from the circle,
// and the error falls with the sixth power of the angle.
constexpr double kQuarterTurn = kFullTurn / 4;
constexpr double kQuarterTurnError = 2.7e-4;
// Beyond this many pieces an arc is a coil of turns no sheet shows.
constexpr double kMostPieces = 4096;

// The derivative of the point on the ellipse by the angle, y downward.
Point Tangent(double radiusX, double radiusY, double angle) {
    return {-radiusX * std::sin(angle), -radiusY * std::cos(angle)};
}

// Each coordinate as point + factor * direction, rounded as written.
Point Along(Point point, double factor, Point direction) {
    return {point.X + factor * direction.X, point.Y + factor * direction.Y};
}

}  // namespace

Point PointOnEllipse(Point centre, double radiusX, double radiusY, double angle) {
    return {centre.X + radiusX * std::cos(angle), centre.Y - radiusY * std::sin(angle)};
}

double LargestArcPiece(double radius, double largestError) {
    if (!(radius > 0) || !(largestError > 0)) return kQuarterTurn;
    const double piece = kQuarterTurn * std::pow(largestError / (kQuarterTurnError * radius), 1.0 / 6);
    return std::clamp(piece, kFullTurn / 256, kQuarterTurn);
}

std::vector<PathElement> ArcPieces(Point centre, double radiusX, double radiusY, double from, double sweep,
                                   double largestPiece) {
    std::vector<PathElement> pieces;
    if (!std::isfinite(sweep) || !std::isfinite(from) || !(largestPiece > 0)) return pieces;
    const int count = int(std::clamp(std::ceil(std::fabs(sweep) / largestPiece), 1.0, kMostPieces));
    const double step = sweep / count;
    const double handle = 4.0 / 3.0 * std::tan(step / 4);
    pieces.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const double a0 = from + step * i;
        const double a1 = i + 1 == count ? from + sweep : a0 + step;
        PathElement piece;
        piece.Is = PathElement::Kind::Cubic;
        piece.Control1 = Along(PointOnEllipse(centre, radiusX, radiusY, a0), handle, Tangent(radiusX, radiusY, a0));
        piece.Control2 = Along(PointOnEllipse(centre, radiusX, radiusY, a1), -handle, Tangent(radiusX, radiusY, a1));
        piece.To = PointOnEllipse(centre, radiusX, radiusY, a1);
        pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace quillmere
