#pragma once

// The outline of a circle call on the page, in device dots, as a Qt path: a
// whole circle or ellipse, an arc, or an arc with straight lines to the
// centre, traced as the core's CircleOutline describes it.

#include <QPainterPath>

#include "core/printing/circle_outline.h"
#include "core/printing/printer.h"

namespace quillmere {

struct CircleFigure {
    QPainterPath Outline;
    bool Closed = false;  // a whole circle or a pie slice: the fill applies
};

// The path of the outline, point for point.
QPainterPath PathOfOutline(const CircleOutline& outline);

// Centre and radii are in dots, y growing downward; the radius along x and
// along y follow the aspect. Angles as in CircleArguments.
CircleFigure MakeCircleFigure(QPointF centreDots, double radiusXDots, double radiusYDots,
                              std::optional<float> start, std::optional<float> end);

}  // namespace quillmere
