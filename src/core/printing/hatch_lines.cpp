#include "core/printing/hatch_lines.h"

#include <algorithm>
#include <cmath>

namespace quillmere {
namespace {

// Curves become chords that stray at most this far, in dots, from them.
constexpr double kFlatnessDots = 0.25;
constexpr int kMostChords = 1024;
// A page at 2400 dpi has a few thousand lines of each way; far more is not a page.
constexpr double kMostLines = 1e5;

using Polygon = std::vector<Point>;

double Dot(Point a, Point b) { return a.X * b.X + a.Y * b.Y; }
double Length(Point p) { return std::hypot(p.X, p.Y); }

// Enough chords for the cubic to stray less than the flatness from them
// (the second differences of its control points bound the straying).
int ChordsOf(Point p0, Point p1, Point p2, Point p3) {
    const double bend = std::max(Length(p0 - p1 * 2 + p2), Length(p1 - p2 * 2 + p3));
    const double chords = std::ceil(std::sqrt(0.75 * bend / kFlatnessDots));
    if (!(chords >= 1)) return 1;
    return chords > kMostChords ? kMostChords : static_cast<int>(chords);
}

Point CubicAt(Point p0, Point p1, Point p2, Point p3, double t) {
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Each figure of the path as the corners of a polygon.
std::vector<Polygon> Polygons(const FigurePath& path) {
    std::vector<Polygon> polygons;
    Point at;
    for (const PathElement& element : path.Elements()) {
        switch (element.Is) {
            case PathElement::Kind::Move:
                polygons.push_back({element.To});
                break;
            case PathElement::Kind::Line:
                if (polygons.empty()) polygons.push_back({at});
                polygons.back().push_back(element.To);
                break;
            case PathElement::Kind::Cubic: {
                if (polygons.empty()) polygons.push_back({at});
                const int chords = ChordsOf(at, element.Control1, element.Control2, element.To);
                for (int k = 1; k < chords; ++k)
                    polygons.back().push_back(
                        CubicAt(at, element.Control1, element.Control2, element.To, double(k) / chords));
                polygons.back().push_back(element.To);
                break;
            }
            case PathElement::Kind::Close:
                break;  // a polygon closes itself
        }
        at = element.To;
    }
    return polygons;
}

// Where the line foot + along * s / squared lies in the box: s from From to To.
struct Span {
    double From = 0;
    double To = 0;
};
Span SpanInBox(Point foot, Point along, double squared, const Rect& box) {
    Span span{-INFINITY, INFINITY};
    const auto narrow = [&](double start, double direction, double least, double most) {
        if (direction == 0) {
            if (start < least || start > most) span = {0, -1};
            return;
        }
        const double a = (least - start) * squared / direction, b = (most - start) * squared / direction;
        span.From = std::max(span.From, std::min(a, b));
        span.To = std::min(span.To, std::max(a, b));
    };
    narrow(foot.X, along.X, box.Left(), box.Right());
    narrow(foot.Y, along.Y, box.Top(), box.Bottom());
    return span;
}

// The lines n . p = c for each multiple c of the spacing, drawn where they
// cross the inside of the polygons: the crossings along each line, in order,
// taken in pairs.
void AddFamily(const std::vector<Polygon>& polygons, Point normal, double spacing, const Rect& within,
               std::vector<Line>& lines) {
    const Point along{normal.Y, -normal.X};
    const double squared = Dot(normal, normal);
    // Only the lines that meet the box.
    const Point corners[] = {
        within.TopLeft, {within.Right(), within.Top()}, {within.Left(), within.Bottom()}, within.BottomRight()};
    double low = Dot(normal, corners[0]), high = low;
    for (const Point& corner : corners) {
        low = std::min(low, Dot(normal, corner));
        high = std::max(high, Dot(normal, corner));
    }
    if (!std::isfinite(low) || !std::isfinite(high) || (high - low) / spacing > kMostLines) return;
    std::vector<double> crossings;
    for (double k = std::ceil(low / spacing); k * spacing <= high; ++k) {
        const double c = k * spacing;
        crossings.clear();
        for (const Polygon& polygon : polygons) {
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Point a = polygon[i];
                const Point b = polygon[(i + 1) % polygon.size()];
                const double va = Dot(normal, a), vb = Dot(normal, b);
                // Half open, so that a line through a corner crosses once.
                if ((va <= c) == (vb <= c)) continue;
                const Point crossing = a + (b - a) * ((c - va) / (vb - va));
                crossings.push_back(Dot(along, crossing));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        const Point foot = normal * (c / squared);
        const Span inBox = SpanInBox(foot, along, squared, within);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const double from = std::max(crossings[i], inBox.From), to = std::min(crossings[i + 1], inBox.To);
            if (!(from < to)) continue;
            lines.push_back({foot + along * (from / squared), foot + along * (to / squared)});
        }
    }
}

}  // namespace

std::vector<Line> HatchLines(const FigurePath& path, Hatch hatch, double spacingDots, const Rect& within) {
    std::vector<Line> lines;
    if (!(spacingDots > 0) || !std::isfinite(spacingDots)) return lines;
    const std::vector<Polygon> polygons = Polygons(path);
    // y grows downward: a line rising to the right keeps x + y.
    const Point horizontal{0, 1}, vertical{1, 0}, rising{1, 1}, falling{1, -1};
    switch (hatch) {
        case Hatch::Horizontal:
            AddFamily(polygons, horizontal, spacingDots, within, lines);
            break;
        case Hatch::Vertical:
            AddFamily(polygons, vertical, spacingDots, within, lines);
            break;
        case Hatch::UpwardDiagonal:
            AddFamily(polygons, rising, spacingDots, within, lines);
            break;
        case Hatch::DownwardDiagonal:
            AddFamily(polygons, falling, spacingDots, within, lines);
            break;
        case Hatch::Cross:
            AddFamily(polygons, horizontal, spacingDots, within, lines);
            AddFamily(polygons, vertical, spacingDots, within, lines);
            break;
        case Hatch::DiagonalCross:
            AddFamily(polygons, rising, spacingDots, within, lines);
            AddFamily(polygons, falling, spacingDots, within, lines);
            break;
    }
    return lines;
}

}  // namespace quillmere
