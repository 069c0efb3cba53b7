#include "core/drawing/figure_path.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/drawing/arc_pieces.h"

namespace quillmere {
namespace {

// A figure path is drawn in pattern inches or in dots: pieces of its arcs
// stay within a ten-thousandth of its unit of the circle (a twentieth of a
// dot at 600 dpi, for a path in inches).
constexpr double kLargestArcError = 1e-4;
// Cubics are tested against a box by halving them where they come near it,
// down to chords that stray at most this far, in the path's unit, from the
// curve; the halving stops after kDeepestSplit.
constexpr double kFlatness = 1e-6;
constexpr int kDeepestSplit = 24;

Point CubicAt(Point p0, Point p1, Point p2, Point p3, double t) {
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// The parameters in (0, 1) where one coordinate of the cubic turns: the
// roots of its derivative, a quadratic.
void Turns(double p0, double p1, double p2, double p3, std::vector<double>& roots) {
    const double a = -p0 + 3 * p1 - 3 * p2 + p3;
    const double b = 2 * (p0 - 2 * p1 + p2);
    const double c = p1 - p0;
    auto keep = [&](double t) {
        if (t > 0 && t < 1) roots.push_back(t);
    };
    if (std::fabs(a) < 1e-12 * (std::fabs(b) + std::fabs(c))) {
        if (b != 0) keep(-c / b);
        return;
    }
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return;
    const double root = std::sqrt(discriminant);
    // The root without cancellation, and the other from the product.
    const double q = -0.5 * (b + std::copysign(root, b));
    if (q != 0) {
        keep(q / a);
        keep(c / q);
    } else {
        keep(0.0);
    }
}

// The farthest the control points lie from the chord, which bounds how far
// the curve strays from it.
double Straying(Point p0, Point p1, Point p2, Point p3) {
    const Point chord = p3 - p0;
    const double length = std::hypot(chord.X, chord.Y);
    auto off = [&](Point p) {
        const Point d = p - p0;
        if (length == 0) return std::hypot(d.X, d.Y);
        return std::fabs(d.X * chord.Y - d.Y * chord.X) / length;
    };
    return std::max(off(p1), off(p2));
}

struct Cubic {
    Point P0, P1, P2, P3;

    // De Casteljau at the middle.
    std::array<Cubic, 2> Halves() const {
        const Point a = (P0 + P1) * 0.5, b = (P1 + P2) * 0.5, c = (P2 + P3) * 0.5;
        const Point ab = (a + b) * 0.5, bc = (b + c) * 0.5;
        const Point middle = (ab + bc) * 0.5;
        return {Cubic{P0, a, ab, middle}, Cubic{middle, bc, c, P3}};
    }
    // The box of the control points, which holds the curve.
    Rect Hull() const {
        const double left = std::min({P0.X, P1.X, P2.X, P3.X}), right = std::max({P0.X, P1.X, P2.X, P3.X});
        const double top = std::min({P0.Y, P1.Y, P2.Y, P3.Y}), bottom = std::max({P0.Y, P1.Y, P2.Y, P3.Y});
        return Rect::FromCorners({left, top}, {right, bottom});
    }
    bool Flat() const { return !(Straying(P0, P1, P2, P3) > kFlatness); }
};

bool BoxesMeet(const Rect& a, const Rect& b) {
    return std::max(a.Left(), b.Left()) <= std::min(a.Right(), b.Right()) &&
           std::max(a.Top(), b.Top()) <= std::min(a.Bottom(), b.Bottom());
}

// Every subpath as lines and cubics, each figure closed, as a fill sees it.
template <class LineVisit, class CubicVisit>
void ForEachFilledEdge(const std::vector<PathElement>& elements, const LineVisit& line, const CubicVisit& cubic) {
    Point start, at;
    bool open = false;
    auto closeFigure = [&] {
        if (open && !(at == start)) line(at, start);
        open = false;
    };
    for (const PathElement& element : elements) {
        switch (element.Is) {
            case PathElement::Kind::Move:
                closeFigure();
                start = at = element.To;
                open = true;
                break;
            case PathElement::Kind::Line:
                line(at, element.To);
                at = element.To;
                break;
            case PathElement::Kind::Cubic:
                cubic(Cubic{at, element.Control1, element.Control2, element.To});
                at = element.To;
                break;
            case PathElement::Kind::Close:
                closeFigure();
                at = element.To;
                break;
        }
    }
    closeFigure();
}

// Whether the segment meets the box, edges included (Liang-Barsky).
bool SegmentMeetsBox(Point from, Point to, const Rect& box) {
    double low = 0, high = 1;
    const double dx = to.X - from.X, dy = to.Y - from.Y;
    auto clip = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > high) return false;
            low = std::max(low, r);
        } else {
            if (r < low) return false;
            high = std::min(high, r);
        }
        return true;
    };
    return clip(-dx, from.X - box.Left()) && clip(dx, box.Right() - from.X) && clip(-dy, from.Y - box.Top()) &&
           clip(dy, box.Bottom() - from.Y);
}

// Whether the cubic meets the box: halved only where its hull does, down to
// chords within kFlatness of the curve.
bool CubicMeetsBox(const Cubic& cubic, const Rect& box, int depth) {
    if (!BoxesMeet(cubic.Hull(), box)) return false;
    if (depth >= kDeepestSplit || cubic.Flat()) return SegmentMeetsBox(cubic.P0, cubic.P3, box);
    const auto halves = cubic.Halves();
    return CubicMeetsBox(halves[0], box, depth + 1) || CubicMeetsBox(halves[1], box, depth + 1);
}

// Whether the ray from the point towards +x crosses the segment.
bool RayCrosses(Point point, Point from, Point to) {
    if ((from.Y > point.Y) == (to.Y > point.Y)) return false;
    return from.X + (point.Y - from.Y) * (to.X - from.X) / (to.Y - from.Y) > point.X;
}

// The parity of the ray's crossings of the cubic. A piece wholly to the
// right of the point crosses the ray as often as the line through the point,
// whose parity its ends give; a piece wholly left of it never does.
bool RayCrossesOddly(Point point, const Cubic& cubic, int depth) {
    const Rect hull = cubic.Hull();
    const bool endsApart = (cubic.P0.Y > point.Y) != (cubic.P3.Y > point.Y);
    if (hull.Right() <= point.X) return false;
    if (hull.Left() > point.X || hull.Top() > point.Y || hull.Bottom() < point.Y) return endsApart;
    if (depth >= kDeepestSplit || cubic.Flat()) return RayCrosses(point, cubic.P0, cubic.P3);
    const auto halves = cubic.Halves();
    return RayCrossesOddly(point, halves[0], depth + 1) != RayCrossesOddly(point, halves[1], depth + 1);
}

}  // namespace

void FigurePath::MoveTo(Point to) {
    // A move after a move only moves the figure's start.
    if (!elements_.empty() && elements_.back().Is == PathElement::Kind::Move)
        elements_.back().To = to;
    else
        elements_.push_back({PathElement::Kind::Move, {}, {}, to});
    start_ = current_ = to;
}

void FigurePath::LineTo(Point to) {
    if (elements_.empty()) MoveTo(current_);
    elements_.push_back({PathElement::Kind::Line, {}, {}, to});
    current_ = to;
}

void FigurePath::CubicTo(Point control1, Point control2, Point to) {
    if (elements_.empty()) MoveTo(current_);
    elements_.push_back({PathElement::Kind::Cubic, control1, control2, to});
    current_ = to;
}

void FigurePath::ArcTo(Point centre, double radius, double start, double sweep) {
    const Point first = PointOnEllipse(centre, radius, radius, start);
    if (elements_.empty())
        MoveTo(first);
    else if (!(current_ == first))
        LineTo(first);
    const double largest = LargestArcPiece(std::fabs(radius), kLargestArcError);
    for (const PathElement& piece : ArcPieces(centre, radius, radius, start, sweep, largest))
        CubicTo(piece.Control1, piece.Control2, piece.To);
}

void FigurePath::Close() {
    if (elements_.empty() || elements_.back().Is == PathElement::Kind::Close) return;
    elements_.push_back({PathElement::Kind::Close, {}, {}, start_});
    current_ = start_;
}

void FigurePath::Append(const FigurePath& other) {
    if (other.IsEmpty()) return;
    elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
    start_ = other.start_;
    current_ = other.current_;
}

FigurePath FigurePath::Mapped(const Transform& transform) const {
    FigurePath mapped;
    mapped.elements_.reserve(elements_.size());
    for (const PathElement& element : elements_) {
        PathElement copy = element;
        copy.To = transform.Map(element.To);
        if (element.Is == PathElement::Kind::Cubic) {
            copy.Control1 = transform.Map(element.Control1);
            copy.Control2 = transform.Map(element.Control2);
        }
        mapped.elements_.push_back(copy);
    }
    mapped.start_ = transform.Map(start_);
    mapped.current_ = transform.Map(current_);
    return mapped;
}

Rect FigurePath::Bounds() const {
    if (elements_.empty()) return {};
    Point low = elements_.front().To, high = low;
    auto take = [&](Point p) {
        low = {std::min(low.X, p.X), std::min(low.Y, p.Y)};
        high = {std::max(high.X, p.X), std::max(high.Y, p.Y)};
    };
    Point at = low;
    std::vector<double> turns;
    for (const PathElement& element : elements_) {
        if (element.Is == PathElement::Kind::Cubic) {
            turns.clear();
            Turns(at.X, element.Control1.X, element.Control2.X, element.To.X, turns);
            Turns(at.Y, element.Control1.Y, element.Control2.Y, element.To.Y, turns);
            for (double t : turns) take(CubicAt(at, element.Control1, element.Control2, element.To, t));
        }
        take(element.To);
        at = element.To;
    }
    return Rect::FromCorners(low, high);
}

bool FigurePath::Intersects(const Rect& given) const {
    if (elements_.empty()) return false;
    const Rect box = Rect::FromCorners({std::min(given.Left(), given.Right()), std::min(given.Top(), given.Bottom())},
                                       {std::max(given.Left(), given.Right()), std::max(given.Top(), given.Bottom())});
    const Rect bounds = Bounds();
    if (std::max(box.Left(), bounds.Left()) > std::min(box.Right(), bounds.Right()) ||
        std::max(box.Top(), bounds.Top()) > std::min(box.Bottom(), bounds.Bottom()))
        return false;
    // A figure that starts inside the box, the box on a line of the path...
    for (const PathElement& element : elements_)
        if (element.Is == PathElement::Kind::Move && box.Contains(element.To)) return true;
    bool crosses = false;
    ForEachFilledEdge(
        elements_, [&](Point from, Point to) { crosses = crosses || SegmentMeetsBox(from, to, box); },
        [&](const Cubic& cubic) { crosses = crosses || CubicMeetsBox(cubic, box, 0); });
    if (crosses) return true;
    // ... or the box wholly inside a filled part: its centre inside an odd
    // number of the figures' edges.
    const Point centre = box.Centre();
    bool inside = false;
    ForEachFilledEdge(
        elements_, [&](Point from, Point to) { inside = inside != RayCrosses(centre, from, to); },
        [&](const Cubic& cubic) { inside = inside != RayCrossesOddly(centre, cubic, 0); });
    return inside;
}

}  // namespace quillmere
