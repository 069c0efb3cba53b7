// The sheets of a pattern for any finite r1, r2 and sector angle on any
// paper that the exporter takes, at any scale it takes: the printed sheets
// cover the pattern, and no sheet is counted that has none of it.
//
// The input: r1, r2, theta, the paper's width and height and the tab's width
// (inches, as doubles), then a byte each for the pieces and the marks and two
// bytes each for the factors across and down.
#include <QPageSize>
#include <QSizeF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "core/geometry/number_text.h"
#include "core/printing/drawing_limits.h"
#include "core/printing/printer_scale.h"
#include "core/drawing/figure_path.h"
#include "core/drawing/plane.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_layout.h"
#include "core/sheets/tiled_pattern.h"
#include "linux/sheets/qt_plane.h"

namespace {

using quillmere::SheetPlan;

// Above this many sheets a run takes too long for the fuzzer to learn from;
// the cap on printed sheets lies well below it.
constexpr int kMostSheetsLaid = 2500;
// Points along the cut lines: a pattern of any size is sampled this finely.
constexpr double kSamplesPerOutline = 20000;

struct Samples {
    std::vector<quillmere::Point> Points;  // pattern plane, on the cut lines
    double Spacing = 0;                    // no point of a cut line is farther from a sample
};

double Length(quillmere::Point from, quillmere::Point to) { return quillmere::Line{from, to}.Length(); }

// Each cut line walked as drawn: the lines and the cubic pieces that the
// figure path makes of the arcs, which the page gets, each within a
// ten-thousandth of an inch of the true arc.
Samples CutLineSamples(const quillmere::FigurePath& shape) {
    using Kind = quillmere::PathElement::Kind;
    const auto& elements = shape.Elements();
    // Along a curve no step is longer than three of its longest leg.
    std::vector<double> reaches(elements.size(), 0);
    double perimeter = 0;
    quillmere::Point at;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const quillmere::PathElement& element = elements[i];
        if (element.Is == Kind::Cubic)
            reaches[i] = 3 * std::max({Length(at, element.Control1), Length(element.Control1, element.Control2),
                                       Length(element.Control2, element.To)});
        else if (element.Is != Kind::Move)
            reaches[i] = Length(at, element.To);
        perimeter += reaches[i];
        at = element.To;
    }
    Samples samples;
    samples.Spacing = std::max(perimeter / kSamplesPerOutline, 1e-6);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const quillmere::PathElement& element = elements[i];
        const quillmere::Point from = at;
        at = element.To;
        if (element.Is == Kind::Move) {
            samples.Points.push_back(element.To);
            continue;
        }
        const int n = std::max(1, int(std::ceil(reaches[i] / samples.Spacing)));
        if (element.Is != Kind::Cubic) {
            for (int k = 1; k <= n; ++k) samples.Points.push_back(from + (element.To - from) * (double(k) / n));
            continue;
        }
        for (int k = 1; k <= n; ++k) {
            const double t = double(k) / n, u = 1 - t;
            samples.Points.push_back(from * (u * u * u) + element.Control1 * (3 * u * u * t) +
                                     element.Control2 * (3 * u * t * t) + element.To * (t * t * t));
        }
    }
    return samples;
}

double Distance(quillmere::Point point, const quillmere::Rect& rect) {
    const double dx = std::max({rect.Left() - point.X, 0.0, point.X - rect.Right()});
    const double dy = std::max({rect.Top() - point.Y, 0.0, point.Y - rect.Bottom()});
    return std::hypot(dx, dy);
}

bool Inside(quillmere::Point point, const quillmere::Rect& rect, double by) {
    return point.X > rect.Left() + by && point.X < rect.Right() - by && point.Y > rect.Top() + by &&
           point.Y < rect.Bottom() - by;
}

void CheckSheets(const quillmere::PatternOutline& outline, quillmere::Size paperInches,
                 const quillmere::SheetOptions& options) {
    const quillmere::TiledPattern tiles(outline, paperInches, options, std::nullopt);
    const SheetPlan& plan = tiles.Plan();
    FUZZ_CHECK(plan.Rows >= 1 && plan.Columns >= 1);
    FUZZ_CHECK(plan.StepX() > 0 && plan.StepY() > 0 && std::isfinite(plan.StepX()) && std::isfinite(plan.StepY()));
    FUZZ_CHECK(int(tiles.PrintedSheets().size()) + tiles.BlankSheets() == plan.SheetCount());
    FUZZ_CHECK(tiles.BlankSheets() >= 0);
    FUZZ_CHECK(int(std::count(plan.Printed.begin(), plan.Printed.end(), true)) == int(tiles.PrintedSheets().size()));

    const quillmere::Transform toTiled = plan.PatternToTiled();
    const quillmere::Rect all =
        quillmere::Rect::FromCorners({0, 0}, plan.TileRect(plan.Rows - 1, plan.Columns - 1).BottomRight());
    const double size = std::max({1.0, all.Width(), all.Height()});
    const double slack = 1e-9 * size;

    quillmere::FigurePath shape;
    for (const quillmere::OutlinePiece& piece : outline.Pieces) shape.Append(piece.Cut());
    const quillmere::FigurePath tiledShape = shape.Mapped(toTiled);
    const Samples samples = CutLineSamples(shape);

    std::vector<quillmere::Point> points;
    points.reserve(samples.Points.size());
    for (const quillmere::Point point : samples.Points) {
        points.push_back(toTiled.Map(point));
        // The pattern lies within the sheets laid for it.
        FUZZ_CHECK(Distance(points.back(), all) <= slack);
    }
    // Which sheets each sample lies on, and which it lies near.
    const int sheets = plan.SheetCount();
    std::vector<bool> cutLineInside(std::size_t(sheets), false);
    std::vector<bool> cutLineNear(std::size_t(sheets), false);
    const double reach = samples.Spacing + slack;
    auto span = [&](double at, double step, double tile, int count) {
        const int first = std::max(0, int(std::floor((at - tile - reach) / step)));
        const int last = std::min(count - 1, int(std::floor((at + reach) / step)));
        return std::pair{first, last};
    };
    for (const quillmere::Point point : points) {
        const auto [firstColumn, lastColumn] = span(point.X, plan.StepX(), plan.Tile.Width, plan.Columns);
        const auto [firstRow, lastRow] = span(point.Y, plan.StepY(), plan.Tile.Height, plan.Rows);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const quillmere::Rect tile = plan.TileRect(row, column);
                const std::size_t index = std::size_t(row * plan.Columns + column);
                if (Distance(point, tile) <= reach) cutLineNear[index] = true;
                if (Inside(point, tile, slack)) cutLineInside[index] = true;
            }
        }
    }
    // A sheet near which no cut line passes lies wholly inside the pattern
    // or wholly outside it: its middle tells which.
    for (int row = 0; row < plan.Rows; ++row) {
        for (int column = 0; column < plan.Columns; ++column) {
            const std::size_t index = std::size_t(row * plan.Columns + column);
            const quillmere::Rect middle{plan.TileRect(row, column).Centre(), {0, 0}};
            const bool middleInside = tiledShape.Intersects(middle);
            if (plan.IsPrinted(row, column))
                FUZZ_CHECK(cutLineNear[index] || middleInside);  // some of the pattern is on it
            else
                FUZZ_CHECK(!cutLineInside[index] && !middleInside);  // none of the pattern is left off
        }
    }
}

template <typename T>
T Take(const std::uint8_t*& data, std::size_t& size, T otherwise) {
    if (size < sizeof(T)) return otherwise;
    T value;
    std::memcpy(&value, data, sizeof value);
    data += sizeof value;
    size -= sizeof value;
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double inputs[6];
    if (size < sizeof inputs) return 0;
    std::memcpy(inputs, data, sizeof inputs);
    data += sizeof inputs;
    size -= sizeof inputs;
    const auto [r1, r2, theta, paperWidth, paperHeight, tab] = inputs;
    const int pieces = 1 + Take<std::uint8_t>(data, size, 0) % quillmere::kMostPieces;
    const bool marks = Take<std::uint8_t>(data, size, 0) & 1;
    // Factors from 0.5 to 2, as --scale-x and --scale-y take them.
    auto factor = [&] {
        const std::uint16_t raw = Take<std::uint16_t>(data, size, 21845);
        return quillmere::kSmallestScale + (quillmere::kLargestScale - quillmere::kSmallestScale) * raw / 65535.0;
    };
    const double scaleX = factor();
    const double scaleY = factor();

    // What the exporter refuses before it lays any sheet.
    if (!(theta > 0 && theta < 2 * std::numbers::pi && r1 <= r2)) return 0;
    // r2 as the values show it: a pattern shown as 0 in is refused as a dot.
    const std::string r2Text =
        quillmere::FormatFixed(r2, quillmere::FixedPattern::UpToTwoDecimals, quillmere::ValuePrecision::Double);
    if (quillmere::DrawnRadiiRefusal(r1, r2, r2Text, "in")) return 0;
    // The geometry gives no larger radius: the pattern's size must fit a
    // float.
    if (r2 > std::numeric_limits<float>::max()) return 0;
    if (!(tab >= 0 && tab <= quillmere::LargestTabWidth(r2))) return 0;
    if (quillmere::TabOverlap(theta, r1, r2, pieces, tab)) return 0;
    if (!quillmere::IsPageSide(paperWidth) || !quillmere::IsPageSide(paperHeight)) return 0;
    const quillmere::SheetOptions options{scaleX, scaleY, marks, quillmere::kSheetMarginInches, std::nullopt};
    const QPageSize paper(QSizeF(paperWidth * 72, paperHeight * 72), QPageSize::Point, QStringLiteral("paper"),
                          QPageSize::ExactMatch);
    // In inches as Qt rounds them, as the exporter takes the paper.
    const quillmere::Size paperInches = quillmere::linux_edition::InchesOf(paper);
    if (!quillmere::PaperHoldsSheets(paperInches, options)) return 0;

    const quillmere::PatternOutline outline = quillmere::MakePatternOutline(theta, r1, r2, pieces, tab);
    const quillmere::Rect ink = outline.Bounds;
    if (!(std::isfinite(ink.Width()) && std::isfinite(ink.Height()))) return 0;
    const SheetPlan plan = quillmere::PlanSheets(ink, paperInches, options);
    if (plan.Rows > quillmere::kMostSheets || plan.Columns > quillmere::kMostSheets) return 0;
    if (plan.SheetCount() > kMostSheetsLaid) return 0;

    CheckSheets(outline, paperInches, options);
    return 0;
}
