#include "exporter/recorded_pattern.h"

#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <limits>

#include "printing/circle_figure.h"
#include "printing/pattern_print.h"
#include "printing/stored_settings_printer.h"

namespace quillmere {
namespace {

constexpr double kRecordingDotsPerInch = 1200;

// A printer whose page is the pattern's own plane: zero printable width puts
// the centre on x = 0, and one unit is one inch.
class FigureRecorder final : public StoredSettingsPrinter {
public:
    float ScaleWidth() override { return 0; }

    void Circle(const CircleArguments& circle) override {
        // The arcs are cut into pieces fine enough for the dots of a printer
        // page, then brought back to inches.
        const double radius = std::fabs(static_cast<double>(circle.Radius)) * kRecordingDotsPerInch;
        const QPointF centre(circle.X * kRecordingDotsPerInch, circle.Y * kRecordingDotsPerInch);
        CircleFigure figure = MakeCircleFigure(centre, radius, radius, circle.Start, circle.End);
        DrawnFigure drawn;
        drawn.Outline = QTransform::fromScale(1 / kRecordingDotsPerInch, 1 / kRecordingDotsPerInch).map(figure.Outline);
        drawn.Pen = ColorOfRgbValue(circle.Color.value_or(kColorBlack));
        // Only the solid fill is used by the pattern; other styles stay open.
        if (figure.Closed && FillStyle() == kFillStyleSolid) drawn.Fill = ColorOfRgbValue(FillColor());
        figures_.push_back(drawn);
        centre_ = QPointF(circle.X, circle.Y);
    }
    PrintOutcome EndDoc() override { return {}; }

    std::vector<DrawnFigure> TakeFigures() { return std::move(figures_); }
    QPointF Centre() const { return centre_; }

private:
    std::vector<DrawnFigure> figures_;
    QPointF centre_;
};

// Flattening works to half a unit: measured in thousandths of an inch, the
// box is exact to well under a printer dot.
constexpr double kFlatteningUnitsPerInch = 1000;

struct Disc {
    QPointF Centre;
    double Radius = 0;
};

void Include(QRectF& box, bool& any, QPointF point) {
    if (!any) {
        box = QRectF(point, point);
        any = true;
        return;
    }
    box.setLeft(std::min(box.left(), point.x()));
    box.setRight(std::max(box.right(), point.x()));
    box.setTop(std::min(box.top(), point.y()));
    box.setBottom(std::max(box.bottom(), point.y()));
}

double DistanceSquared(QPointF a, QPointF b) {
    const QPointF d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

// The box of the ink of the figures that a later white disc does not hide.
QRectF InkBoundsOf(const std::vector<DrawnFigure>& figures) {
    std::vector<Disc> discs;
    for (const DrawnFigure& figure : figures) {
        if (figure.Fill && *figure.Fill == Qt::white) {
            const QRectF box = figure.Outline.boundingRect();
            discs.push_back({box.center(), std::min(box.width(), box.height()) / 2});
        }
    }
    auto hidden = [&](QPointF point) {
        for (const Disc& disc : discs)
            if (DistanceSquared(point, disc.Centre) < disc.Radius * disc.Radius) return true;
        return false;
    };
    const QTransform toFine = QTransform::fromScale(kFlatteningUnitsPerInch, kFlatteningUnitsPerInch);
    const QTransform back = toFine.inverted();
    QRectF box;
    bool any = false;
    for (const DrawnFigure& figure : figures) {
        if (figure.Pen == Qt::white) continue;
        for (const QPolygonF& fine : toFine.map(figure.Outline).toSubpathPolygons()) {
            const QPolygonF polygon = back.map(fine);
            for (qsizetype i = 0; i < polygon.size(); ++i) {
                const QPointF point = polygon[i];
                if (!hidden(point)) Include(box, any, point);
                if (i == 0) continue;
                // Where a straight edge comes out from under a disc.
                const QPointF previous = polygon[i - 1];
                if (hidden(point) == hidden(previous)) continue;
                double low = 0, high = 1;  // hidden at low, visible at high
                if (hidden(point)) std::swap(low, high);
                for (int step = 0; step < 50; ++step) {
                    const double middle = (low + high) / 2;
                    (hidden(previous + (point - previous) * middle) ? low : high) = middle;
                }
                Include(box, any, previous + (point - previous) * high);
            }
        }
    }
    return box;
}

}  // namespace

RecordedPattern RecordPattern(float theta, std::string_view r1InchesText, std::string_view r2InchesText) {
    FigureRecorder recorder;
    PrintPattern(recorder, theta, r1InchesText, r2InchesText);
    RecordedPattern pattern;
    pattern.Figures = recorder.TakeFigures();
    pattern.Centre = recorder.Centre();
    pattern.InkBounds = InkBoundsOf(pattern.Figures);
    return pattern;
}

}  // namespace quillmere
