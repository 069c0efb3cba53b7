#pragma once

// The outline of a circle call on the page, in device dots: a whole circle or
// ellipse, an arc, or an arc with straight lines to the centre.

#include <QPainterPath>

#include "core/printing/printer.h"

namespace quillmere {

struct CircleFigure {
    QPainterPath Outline;
    bool Closed = false;  // a whole circle or a pie slice: the fill applies
};

// Centre and radii are in dots, y growing downward; the radius along x and
// along y follow the aspect. Angles as in CircleArguments.
CircleFigure MakeCircleFigure(QPointF centreDots, double radiusXDots, double radiusYDots,
                              std::optional<float> start, std::optional<float> end);

}  // namespace quillmere
