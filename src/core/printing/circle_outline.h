#pragma once

// The outline of a circle call on the page, independent of any drawing
// library: the arc it draws, the straight lines to the centre, and the path
// that traces them, lines and cubic pieces. Each edition's surface turns the
// path into its own (a QPainterPath, a PolyBezierTo), so that all draw the
// same curve to the same end points. Points are device dots, y growing
// downward.

#include <optional>

#include "core/drawing/figure_path.h"
#include "core/drawing/plane.h"

namespace quillmere {

// The arc of the ellipse about Centre, counter-clockwise as seen on the page
// from the angle From through Sweep radians, from StartPoint to EndPoint.
struct OutlineArc {
    Point Centre;
    double RadiusX = 0;
    double RadiusY = 0;
    double From = 0;
    double Sweep = 0;
    Point StartPoint;
    Point EndPoint;
};

struct CircleOutline {
    // Nothing when the call draws nothing (an angle that is not a number).
    std::optional<OutlineArc> Arc;
    bool LineAtStart = false;  // from the centre to the arc's start
    bool LineAtEnd = false;    // from the arc's end to the centre
    // A whole circle or a pie slice: the path ends back at its start and the
    // fill style in force fills it. Nothing else is filled.
    bool Closed = false;
    bool Filled() const { return Closed; }

    // From the centre or the arc's start, closed when Closed; empty when
    // the call draws nothing.
    FigurePath Path;
    bool Draws() const { return Arc.has_value(); }
};

// The angle of the circle's point at the start and end of the arc, as in
// CircleArguments: both missing draw the whole circle; a negative value (-0
// included) adds the line from the centre to that end. Centre and radii are
// in dots; the radius along x and along y follow the aspect.
CircleOutline MakeCircleOutline(Point centreDots, double radiusXDots, double radiusYDots, std::optional<float> start,
                                std::optional<float> end);

}  // namespace quillmere
