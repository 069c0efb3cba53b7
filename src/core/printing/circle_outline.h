#pragma once

// The outline of a circle call on the page, independent of any drawing
// library: the arc it draws, the straight lines to the centre, and the path
// that traces them, a start point followed by lines and cubic pieces. Each
// edition turns the path into its own (a QPainterPath, a PolyBezierTo), so
// that both draw the same curve to the same end points.

#include <optional>
#include <vector>

namespace quillmere {

// A point in device dots, x to the right, y growing downward.
struct OutlinePoint {
    double X = 0;
    double Y = 0;
    bool operator==(const OutlinePoint&) const = default;
};

// A straight line, or a cubic through two control points, from where the
// path stands to End.
struct OutlineSegment {
    enum class Kind { Line, Cubic };
    Kind Shape = Kind::Line;
    OutlinePoint Control1;  // cubics only
    OutlinePoint Control2;  // cubics only
    OutlinePoint End;
    bool operator==(const OutlineSegment&) const = default;
};

// The arc of the ellipse about Centre, counter-clockwise as seen on the page
// from the angle From through Sweep radians, from StartPoint to EndPoint.
struct OutlineArc {
    OutlinePoint Centre;
    double RadiusX = 0;
    double RadiusY = 0;
    double From = 0;
    double Sweep = 0;
    OutlinePoint StartPoint;
    OutlinePoint EndPoint;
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

    OutlinePoint Start;
    std::vector<OutlineSegment> Pieces;
    bool Draws() const { return Arc.has_value(); }
};

// The angle of the circle's point at the start and end of the arc, as in
// CircleArguments: both missing draw the whole circle; a negative value (-0
// included) adds the line from the centre to that end. Centre and radii are
// in dots; the radius along x and along y follow the aspect.
CircleOutline MakeCircleOutline(OutlinePoint centreDots, double radiusXDots, double radiusYDots,
                                std::optional<float> start, std::optional<float> end);

// The point at the angle on the ellipse, y growing downward.
OutlinePoint PointOnEllipse(OutlinePoint centre, double radiusX, double radiusY, double angle);

}  // namespace quillmere
