// The sheets of a pattern for any finite r1, r2 and sector angle on any
// paper that the exporter takes, at any scale it takes: the printed sheets
// cover the pattern, and no sheet is counted that has none of it.
//
// The input: r1, r2, theta, the paper's width and height and the tab's width
// (inches, as doubles), then a byte each for the pieces and the marks and two
// bytes each for the factors across and down.
#include <QPageSize>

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
#include "core/printing/printer_scales.h"
#include "linux/sheets/pattern_outline.h"
#include "linux/sheets/sheet_layout.h"
#include "linux/sheets/tiled_pattern.h"

namespace {

using quillmere::SheetPlan;

// Above this many sheets a run takes too long for the fuzzer to learn from;
// the cap on printed sheets lies well below it.
constexpr int kMostSheetsLaid = 2500;
// Points along the cut lines: a pattern of any size is sampled this finely.
constexpr double kSamplesPerOutline = 20000;

struct Samples {
    std::vector<QPointF> Points;  // pattern plane, on the cut lines
    double Spacing = 0;           // no point of a cut line is farther from a sample
};

// Each cut line walked as drawn: the lines and the cubic curves that
// QPainterPath makes of the arcs, which the page gets, each within 0.03 % of
// its radius of the true arc.
Samples CutLineSamples(const QPainterPath& shape) {
    // Along a curve no step is longer than three of its longest leg.
    std::vector<double> reaches(std::size_t(shape.elementCount()), 0);
    double perimeter = 0;
    for (int i = 1; i < shape.elementCount(); ++i) {
        const QPainterPath::Element element = shape.elementAt(i);
        if (element.isMoveTo()) continue;
        const int legs = element.isCurveTo() ? 3 : 1;
        double longest = 0;
        for (int leg = 0; leg < legs; ++leg)
            longest = std::max(longest, QLineF(QPointF(shape.elementAt(i + leg - 1)), QPointF(shape.elementAt(i + leg))).length());
        reaches[std::size_t(i)] = legs * longest;
        perimeter += reaches[std::size_t(i)];
        i += legs - 1;
    }
    Samples samples;
    samples.Spacing = std::max(perimeter / kSamplesPerOutline, 1e-6);
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element element = shape.elementAt(i);
        if (element.isMoveTo()) {
            samples.Points.emplace_back(element);
            continue;
        }
        const int n = std::max(1, int(std::ceil(reaches[std::size_t(i)] / samples.Spacing)));
        const QPointF from(shape.elementAt(i - 1));
        if (!element.isCurveTo()) {
            for (int k = 1; k <= n; ++k) samples.Points.push_back(from + (QPointF(element) - from) * (double(k) / n));
            continue;
        }
        const QPointF c1(element), c2(shape.elementAt(i + 1)), to(shape.elementAt(i + 2));
        for (int k = 1; k <= n; ++k) {
            const double t = double(k) / n, u = 1 - t;
            samples.Points.push_back(u * u * u * from + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * to);
        }
        i += 2;
    }
    return samples;
}

double Distance(QPointF point, const QRectF& rect) {
    const double dx = std::max({rect.left() - point.x(), 0.0, point.x() - rect.right()});
    const double dy = std::max({rect.top() - point.y(), 0.0, point.y() - rect.bottom()});
    return std::hypot(dx, dy);
}

bool Inside(QPointF point, const QRectF& rect, double by) {
    return point.x() > rect.left() + by && point.x() < rect.right() - by && point.y() > rect.top() + by &&
           point.y() < rect.bottom() - by;
}

void CheckSheets(const quillmere::PatternOutline& outline, const QPageSize& paper,
                 const quillmere::SheetOptions& options) {
    const quillmere::TiledPattern tiles(outline, paper, options, std::nullopt);
    const SheetPlan& plan = tiles.Plan();
    FUZZ_CHECK(plan.Rows >= 1 && plan.Columns >= 1);
    FUZZ_CHECK(plan.StepX() > 0 && plan.StepY() > 0 && std::isfinite(plan.StepX()) && std::isfinite(plan.StepY()));
    FUZZ_CHECK(int(tiles.PrintedSheets().size()) + tiles.BlankSheets() == plan.SheetCount());
    FUZZ_CHECK(tiles.BlankSheets() >= 0);
    FUZZ_CHECK(int(std::count(plan.Printed.begin(), plan.Printed.end(), true)) == int(tiles.PrintedSheets().size()));

    const QTransform toTiled = plan.PatternToTiled();
    const QRectF all(QPointF(0, 0), QPointF(plan.TileRect(plan.Rows - 1, plan.Columns - 1).bottomRight()));
    const double size = std::max({1.0, all.width(), all.height()});
    const double slack = 1e-9 * size;

    QPainterPath shape;
    for (const quillmere::OutlinePiece& piece : outline.Pieces) shape.addPath(piece.Cut());
    const QPainterPath tiledShape = toTiled.map(shape);
    const Samples samples = CutLineSamples(shape);

    std::vector<QPointF> points;
    points.reserve(samples.Points.size());
    for (const QPointF point : samples.Points) {
        points.push_back(toTiled.map(point));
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
    for (const QPointF point : points) {
        const auto [firstColumn, lastColumn] = span(point.x(), plan.StepX(), plan.Tile.width(), plan.Columns);
        const auto [firstRow, lastRow] = span(point.y(), plan.StepY(), plan.Tile.height(), plan.Rows);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const QRectF tile = plan.TileRect(row, column);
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
            const bool middleInside = tiledShape.contains(plan.TileRect(row, column).center());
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
    // float. (Far beyond it, QPainterPath drops points past 1e128.)
    if (r2 > std::numeric_limits<float>::max()) return 0;
    if (!(tab >= 0 && tab <= quillmere::LargestTabWidth(r2))) return 0;
    if (quillmere::TabOverlap(theta, r1, r2, pieces, tab)) return 0;
    if (!quillmere::IsPageSide(paperWidth) || !quillmere::IsPageSide(paperHeight)) return 0;
    const quillmere::SheetOptions options{scaleX, scaleY, marks, quillmere::kSheetMarginInches, std::nullopt};
    const QPageSize paper(QSizeF(paperWidth * 72, paperHeight * 72), QPageSize::Point, QStringLiteral("paper"),
                          QPageSize::ExactMatch);
    const QSizeF paperInches = paper.size(QPageSize::Inch);
    if (!quillmere::PaperHoldsSheets(paperInches, options)) return 0;

    const quillmere::PatternOutline outline = quillmere::MakePatternOutline(theta, r1, r2, pieces, tab);
    const QRectF ink = outline.Bounds;
    if (!(std::isfinite(ink.width()) && std::isfinite(ink.height()))) return 0;
    const SheetPlan plan = quillmere::PlanSheets(ink, paperInches, options);
    if (plan.Rows > quillmere::kMostSheets || plan.Columns > quillmere::kMostSheets) return 0;
    if (plan.SheetCount() > kMostSheetsLaid) return 0;

    CheckSheets(outline, paper, options);
    return 0;
}
