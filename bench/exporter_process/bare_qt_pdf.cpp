// The baseline: the exporter's page for D1 1, D2 2, L 2 on Letter, written
// the way a plain Qt program writes a PDF: a QGuiApplication on the
// offscreen platform, a QPdfWriter on Letter landscape at 1200 dpi, and a
// QPainter drawing the cut outline (two arcs and two lines), the dashed fold
// and the sheet's label line. The figures come from the core, as the
// exporter's do, so that both pages are one drawing and only the way of
// writing it differs.
//
//   bench_bare_qt_pdf page.pdf -> page.pdf, exit status 0

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPen>
#include <cmath>
#include <numbers>

#include "core/geometry/transition.h"
#include "core/sheets/outline_style.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_layout.h"

namespace {

using namespace quillmere;

constexpr double kDotsPerInch = 1200;
constexpr double kLabelPoints = 8;

double Dots(double inches) { return inches * kDotsPerInch; }
double PointsToDots(double points) { return points / outline_style::kPointsPerInch * kDotsPerInch; }
double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

QColor ColourOf(const char* hex) {
    const Colour ink = outline_style::InkOf(hex);
    return QColor(ink.Red, ink.Green, ink.Blue);
}

QPen LinePen(const char* colour, double points) {
    return QPen(ColourOf(colour), PointsToDots(points), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// Qt counts a dash pattern in pen widths; the fold's dashes are inches.
QPen FoldPen() {
    QPen pen = LinePen(outline_style::kFoldColour, outline_style::kFoldPoints);
    const double width = pen.widthF();
    pen.setDashPattern({Dots(outline_style::kFoldDashInches) / width, Dots(outline_style::kFoldGapInches) / width});
    return pen;
}

QPointF OnPage(const Transform& toPaper, Point inches) {
    const Point p = toPaper.Map(inches);
    return {Dots(p.X), Dots(p.Y)};
}

QPainterPath CutPath(const OutlinePiece& piece, const Transform& toPaper) {
    QPainterPath path(OnPage(toPaper, piece.Start));
    for (const OutlineStep& step : piece.Steps) {
        if (!step.Arc) {
            path.lineTo(OnPage(toPaper, step.To));
            continue;
        }
        const QPointF centre = OnPage(toPaper, step.Centre);
        const double radius = Dots(step.Radius);
        path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Degrees(step.StartAngle),
                   Degrees(step.Sweep));
    }
    path.closeSubpath();
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) return 2;

    const TransitionOutcome outcome = ComputeTransition(1, 2, 2);
    const PatternOutline outline = MakePatternOutline(outcome->Theta, outcome->R1Exact, outcome->R2Exact, 1);
    const QPageSize letter(QPageSize::Letter);
    const QSizeF paper = letter.size(QPageSize::Inch);
    const SheetPlan plan = PlanSheets(outline.Bounds, {paper.width(), paper.height()}, {});
    const Transform toPaper = plan.PatternToTiled().Then(plan.TiledToPaper(0, 0));

    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setTitle(QStringLiteral("Transition pattern"));
    writer.setResolution(int(kDotsPerInch));
    const QPageLayout::Orientation orientation = plan.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    writer.setPageLayout(QPageLayout(letter, orientation, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) return 1;

    const Rect frame = plan.Frame;
    painter.save();
    painter.setClipRect(QRectF(Dots(frame.Left()), Dots(frame.Top()), Dots(frame.Width()), Dots(frame.Height())));
    painter.setPen(LinePen(outline_style::kCutColour, outline_style::kCutPoints));
    for (const OutlinePiece& piece : outline.Pieces) painter.drawPath(CutPath(piece, toPaper));
    painter.setPen(FoldPen());
    for (const OutlinePiece& piece : outline.Pieces)
        if (!piece.Fold.IsNull()) painter.drawLine(OnPage(toPaper, piece.Fold.From), OnPage(toPaper, piece.Fold.To));
    painter.restore();

    QFont font(QStringLiteral("Helvetica"));
    font.setPointSizeF(kLabelPoints);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double ascent = QFontMetricsF(font, &writer).ascent();
    painter.drawText(QPointF(Dots(plan.LabelBand.Left()), Dots(plan.LabelBand.Top()) + ascent),
                     QStringLiteral("Sheet 1 of 1: row 1 of 1, column 1 of 1."));
    return painter.end() ? 0 : 1;
}
