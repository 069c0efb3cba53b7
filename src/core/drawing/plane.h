#pragma once

// Points, sizes, boxes, lines and the transforms between the planes a sheet
// is drawn in: plain doubles, x to the right, y growing downward.
//
//   Rect{{1, 2}, {3, 4}}.Right() -> 4, .Bottom() -> 6
//   Transform::Translation(1, 0).Then(Transform::Scaling(2, 2)).Map({1, 1}) -> {4, 2}

#include <algorithm>
#include <cmath>

namespace quillmere {

struct Point {
    double X = 0;
    double Y = 0;
    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
    Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
    Point operator*(double factor) const { return {X * factor, Y * factor}; }
};

struct Size {
    double Width = 0;
    double Height = 0;
    bool operator==(const Size&) const = default;
    Size Turned() const { return {Height, Width}; }
};

// The strips between a box and a larger one's edges, as a printer's unprintable edges of a paper.
struct Margins {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const Margins&) const = default;
};

// A box from its top-left corner; an empty box (no width or no height)
// still has its place.
struct Rect {
    Point TopLeft;
    Size Extent;
    bool operator==(const Rect&) const = default;

    static Rect FromCorners(Point topLeft, Point bottomRight) {
        return {topLeft, {bottomRight.X - topLeft.X, bottomRight.Y - topLeft.Y}};
    }
    double Left() const { return TopLeft.X; }
    double Top() const { return TopLeft.Y; }
    double Right() const { return TopLeft.X + Extent.Width; }
    double Bottom() const { return TopLeft.Y + Extent.Height; }
    double Width() const { return Extent.Width; }
    double Height() const { return Extent.Height; }
    Point BottomRight() const { return {Right(), Bottom()}; }
    Point Centre() const { return {Left() + Width() / 2, Top() + Height() / 2}; }
    bool IsEmpty() const { return !(Extent.Width > 0 && Extent.Height > 0); }
    // Edges included.
    bool Contains(Point point) const {
        return point.X >= Left() && point.X <= Right() && point.Y >= Top() && point.Y <= Bottom();
    }
    Rect United(const Rect& other) const {
        return FromCorners({std::min(Left(), other.Left()), std::min(Top(), other.Top())},
                           {std::max(Right(), other.Right()), std::max(Bottom(), other.Bottom())});
    }
};

struct Line {
    Point From;
    Point To;
    bool operator==(const Line&) const = default;
    double Length() const { return std::hypot(To.X - From.X, To.Y - From.Y); }
    Point At(double fraction) const { return From + (To - From) * fraction; }
    Point Middle() const { return At(0.5); }
    bool IsNull() const { return From == To; }
};

// x' = XX x + XY y + DX, y' = YX x + YY y + DY.
struct Transform {
    double XX = 1, XY = 0, YX = 0, YY = 1, DX = 0, DY = 0;
    bool operator==(const Transform&) const = default;

    static Transform Translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static Transform Scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

    Point Map(Point p) const { return {XX * p.X + XY * p.Y + DX, YX * p.X + YY * p.Y + DY}; }
    Line Map(const Line& line) const { return {Map(line.From), Map(line.To)}; }
    // The box of the mapped corners.
    Rect MapRect(const Rect& box) const {
        const Point corners[] = {Map(box.TopLeft), Map(Point{box.Right(), box.Top()}),
                                 Map(Point{box.Left(), box.Bottom()}), Map(box.BottomRight())};
        Point low = corners[0], high = corners[0];
        for (const Point& c : corners) {
            low = {std::min(low.X, c.X), std::min(low.Y, c.Y)};
            high = {std::max(high.X, c.X), std::max(high.Y, c.Y)};
        }
        return Rect::FromCorners(low, high);
    }
    // This transform first, then next.
    Transform Then(const Transform& next) const {
        return {next.XX * XX + next.XY * YX,           next.XX * XY + next.XY * YY,
                next.YX * XX + next.YY * YX,           next.YX * XY + next.YY * YY,
                next.XX * DX + next.XY * DY + next.DX, next.YX * DX + next.YY * DY + next.DY};
    }
};

}  // namespace quillmere
