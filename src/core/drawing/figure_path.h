#pragma once

// A path of straight lines and cubic pieces, as a sheet's outlines are drawn
// and tested against the sheets: arcs are cubic pieces that end exactly on
// their angles, so that every edition draws the same curve to the same end
// points.
//
//   FigurePath path({0, 0}); path.LineTo({2, 0}); path.LineTo({2, 1}); path.Close();
//   path.Bounds() -> {{0, 0}, {2, 1}}
//   path.Intersects(Rect{{1.5, 0.2}, {0.1, 0.1}}) -> true (inside the closed path)

#include <vector>

#include "core/drawing/plane.h"

namespace quillmere {

struct PathElement {
    enum class Kind { Move, Line, Cubic, Close };
    Kind Is = Kind::Move;
    Point Control1;  // cubics only
    Point Control2;  // cubics only
    Point To;        // Move, Line, Cubic; for Close the start it returns to
    bool operator==(const PathElement&) const = default;
};

class FigurePath {
public:
    FigurePath() = default;
    explicit FigurePath(Point start) { MoveTo(start); }

    void MoveTo(Point to);
    void LineTo(Point to);
    void CubicTo(Point control1, Point control2, Point to);
    // Along the circle about the centre from its point at the angle start
    // (radians, counter-clockwise as seen on the page, y growing downward)
    // through sweep; a line first joins the current point to the arc's start.
    void ArcTo(Point centre, double radius, double start, double sweep);
    // Back to the start of the figure, which ends it.
    void Close();
    void Append(const FigurePath& other);

    const std::vector<PathElement>& Elements() const { return elements_; }
    bool IsEmpty() const { return elements_.empty(); }
    Point CurrentPoint() const { return current_; }

    FigurePath Mapped(const Transform& transform) const;
    // The tight box of every point on the path, cubics' bulges included.
    Rect Bounds() const;
    // Whether the box meets the path: crosses its lines or lies inside a
    // closed figure (odd-even), or the path lies inside the box.
    bool Intersects(const Rect& box) const;

private:
    std::vector<PathElement> elements_;
    Point start_;
    Point current_;
};

}  // namespace quillmere
