#include "linux/printing/circle_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillmere {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

// Each cubic piece ends exactly on its angle (Qt's own arcs end near it, which
// shows as a dot or two on a large pattern at printer resolution). A cubic
// for a quarter turn strays 2.7e-4 of the radius from the circle, and the
// error falls with the sixth power of the angle: pieces are made short enough
// to stay within a tenth of a dot, and no longer than a quarter turn.
constexpr double kQuarterTurn = kFullTurn / 4;
constexpr double kQuarterTurnError = 2.7e-4;
constexpr double kLargestErrorDots = 0.1;

double LargestPiece(double radiusDots) {
    if (!(radiusDots > 0)) return kQuarterTurn;
    const double piece = kQuarterTurn * std::pow(kLargestErrorDots / (kQuarterTurnError * radiusDots), 1.0 / 6);
    return std::clamp(piece, kFullTurn / 256, kQuarterTurn);
}

QPointF OnEllipse(QPointF centre, double radiusX, double radiusY, double angle) {
    // y grows downward on the page, angles turn counter-clockwise.
    return {centre.x() + radiusX * std::cos(angle), centre.y() - radiusY * std::sin(angle)};
}

QPointF Tangent(double radiusX, double radiusY, double angle) {
    return {-radiusX * std::sin(angle), -radiusY * std::cos(angle)};
}

// Continues the path along the ellipse from its point at `from`, which the
// path is at already, through `sweep` radians counter-clockwise.
void AppendArc(QPainterPath& path, QPointF centre, double radiusX, double radiusY, double from, double sweep) {
    const int pieces = std::max(1, int(std::ceil(sweep / LargestPiece(std::max(radiusX, radiusY)))));
    const double step = sweep / pieces;
    const double handle = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < pieces; ++i) {
        const double a0 = from + step * i;
        const double a1 = i + 1 == pieces ? from + sweep : a0 + step;
        path.cubicTo(OnEllipse(centre, radiusX, radiusY, a0) + handle * Tangent(radiusX, radiusY, a0),
                     OnEllipse(centre, radiusX, radiusY, a1) - handle * Tangent(radiusX, radiusY, a1),
                     OnEllipse(centre, radiusX, radiusY, a1));
    }
}

}  // namespace

CircleFigure MakeCircleFigure(QPointF centre, double radiusX, double radiusY, std::optional<float> start,
                              std::optional<float> end) {
    CircleFigure figure;
    if (!start && !end) {
        figure.Outline.moveTo(OnEllipse(centre, radiusX, radiusY, 0));
        AppendArc(figure.Outline, centre, radiusX, radiusY, 0, kFullTurn);
        figure.Outline.closeSubpath();
        figure.Closed = true;
        return figure;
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
    if (!std::isfinite(from) || !std::isfinite(to)) return figure;
    if (from > 2 * kFullTurn) from = std::fmod(from, kFullTurn);
    if (to > 2 * kFullTurn) to = std::fmod(to, kFullTurn);
    double sweep = to - from;
    if (sweep < 0) sweep += kFullTurn;

    if (lineAtStart) {
        figure.Outline.moveTo(centre);
        figure.Outline.lineTo(OnEllipse(centre, radiusX, radiusY, from));
    } else {
        figure.Outline.moveTo(OnEllipse(centre, radiusX, radiusY, from));
    }
    AppendArc(figure.Outline, centre, radiusX, radiusY, from, sweep);
    if (lineAtEnd) figure.Outline.lineTo(centre);
    if (lineAtStart && lineAtEnd) {
        figure.Outline.closeSubpath();
        figure.Closed = true;
    }
    return figure;
}

}  // namespace quillmere
