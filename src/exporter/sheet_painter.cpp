/*
 * Draws, in device dots for a given dpi, either one sheet of a tiled pattern layout or the printer
 * calibration sheet. Every size the plan and the outline give is in inches and is multiplied by
 * dpi. PaintSheet chains the plan's pattern-to-tiled and tiled-to-paper transforms with that scale
 * and clips to the sheet's frame. It then draws the cut outlines, dashed folds, piece labels,
 * optional centre crosses and chord marks, and the trim lines and alignment crosses. After lifting
 * the clip it adds the scale bars, the values line and the sheet label. Both painters save and
 * restore the painter state around their work.
 */
#include "exporter/sheet_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>

#include <cmath>

#include "exporter/outline_style.h"
#include "geometry/number_text.h"

namespace quillmere {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kCrossArmInches = 0.15;
constexpr double kCentreArmInches = 0.1;
constexpr double kTickInches = 0.08;
constexpr double kDashInches = 0.08;
constexpr double kTextPoints = 8;
constexpr const char* kTrimColour = "#707070";

QPen Hairline(QColor color = Qt::black) {
    // Width 0 is the cosmetic pen: one device dot on every device.
    QPen pen(color, 0, Qt::SolidLine);
    pen.setCosmetic(true);
    return pen;
}

// A solid pen of the width in points, flat ends, as lines are cut.
QPen LinePen(const char* colour, double points, double dpi) {
    // Points are turned into inches through outline_style::kPointsPerInch and then into dots, so a
    // line prints at the same width at any dpi. Flat caps stop a line from running past its ends.
    QPen pen(QColor(QLatin1String(colour)), points / outline_style::kPointsPerInch * dpi, Qt::SolidLine, Qt::FlatCap,
             Qt::MiterJoin);
    return pen;
}

QPen MarkPen(double dpi) { return LinePen(outline_style::kMarkColour, outline_style::kMarkPoints, dpi); }

// The family is only a request; the SansSerif hint lets Qt choose another sans font where that
// family is missing.
QFont TextFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kTextPoints);
    return font;
}

// Dashes of our own: a dash pattern of a cosmetic pen is in device dots,
// which differ by a factor of ten between a PDF and a screen.
void DrawDashed(QPainter& painter, QLineF line, double dashDots, double gapDots) {
    // Dashes start at the line's first point, and the last one is cut off at its end: length 10,
    // dash 3 and gap 2 give 0–3 and 5–8. A zero-length line draws nothing, which also keeps at /
    // length defined.
    const double length = line.length();
    if (length <= 0) return;
    for (double at = 0; at < length; at += dashDots + gapDots) {
        const double end = std::min(length, at + dashDots);
        painter.drawLine(line.pointAt(at / length), line.pointAt(end / length));
    }
}

// Separate x and y arms let a cross be stretched by the same scale factors as the pattern around
// it.
void DrawCross(QPainter& painter, QPointF centre, double armX, double armY) {
    painter.drawLine(QPointF(centre.x() - armX, centre.y()), QPointF(centre.x() + armX, centre.y()));
    painter.drawLine(QPointF(centre.x(), centre.y() - armY), QPointF(centre.x(), centre.y() + armY));
}

// A bar from the point, along x or y, of the length in dots, with square
// ticks at both ends on the side away from the page's edge.
void DrawBar(QPainter& painter, QPointF from, double lengthDots, bool across, double tickDots) {
    // Bars across get upward ticks (negative y), and bars down get ticks to the right.
    if (across) {
        const QPointF to(from.x() + lengthDots, from.y());
        painter.drawLine(from, to);
        painter.drawLine(from, from + QPointF(0, -tickDots));
        painter.drawLine(to, to + QPointF(0, -tickDots));
    } else {
        const QPointF to(from.x(), from.y() + lengthDots);
        painter.drawLine(from, to);
        painter.drawLine(from, from + QPointF(tickDots, 0));
        painter.drawLine(to, to + QPointF(tickDots, 0));
    }
}

void DrawScaleBars(QPainter& painter, double dpi, const SheetPlan& plan) {
    const double tick = kTickInches * dpi;
    // Each bar's length is multiplied by the plan's scale factor, so a printer off by that factor
    // prints it true: 4 in at ScaleX 1.02 and 600 dpi is 2448 dots.
    const double fourInchesX = 4 * plan.ScaleX * dpi;
    const double hundredMmX = 100 / kMmPerInch * plan.ScaleX * dpi;
    const double fourInchesY = 4 * plan.ScaleY * dpi;
    const double hundredMmY = 100 / kMmPerInch * plan.ScaleY * dpi;
    // The marks bands are given in inches and turned into dots here. The across bars sit 0.1 in
    // from the left edge and 0.25 and 0.55 in down; the down bars sit 0.15 and 0.45 in across.
    const QRectF bottom(plan.MarksBottom.topLeft() * dpi, plan.MarksBottom.size() * dpi);
    const QRectF left(plan.MarksLeft.topLeft() * dpi, plan.MarksLeft.size() * dpi);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double gap = 0.08 * dpi;

    const QPointF inchBar(bottom.left() + 0.1 * dpi, bottom.top() + 0.25 * dpi);
    DrawBar(painter, inchBar, fourInchesX, true, tick);
    // The label follows the bar's end after a small gap. Its baseline is half an ascent below the
    // bar, so the text is centred on it.
    painter.drawText(inchBar + QPointF(fourInchesX + gap, metrics.ascent() / 2), QStringLiteral("4 in"));
    const QPointF mmBar(bottom.left() + 0.1 * dpi, bottom.top() + 0.55 * dpi);
    DrawBar(painter, mmBar, hundredMmX, true, tick);
    painter.drawText(mmBar + QPointF(hundredMmX + gap, metrics.ascent() / 2), QStringLiteral("100 mm"));

    const QPointF inchBarDown(left.left() + 0.15 * dpi, left.top() + 0.1 * dpi);
    DrawBar(painter, inchBarDown, fourInchesY, false, tick);
    // A down bar's label sits under its end, a gap plus one ascent further down.
    painter.drawText(inchBarDown + QPointF(-0.05 * dpi, fourInchesY + gap + metrics.ascent()), QStringLiteral("4 in"));
    const QPointF mmBarDown(left.left() + 0.45 * dpi, left.top() + 0.1 * dpi);
    DrawBar(painter, mmBarDown, hundredMmY, false, tick);
    painter.drawText(mmBarDown + QPointF(-0.05 * dpi, hundredMmY + gap + metrics.ascent()), QStringLiteral("100 mm"));
}

}  // namespace

// The chord's length is stored in inches; it is shown in the marks' unit through UnitsPerInch,
// with at most two decimals.
QString ChordText(const OutlineChord& chord, const PatternMarks& marks) {
    return QStringLiteral("the %1 arc's ends are %2 %3 apart")
        .arg(chord.Outer ? QStringLiteral("outer") : QStringLiteral("inner"),
             QString::fromStdString(FormatFixed(chord.Length * marks.UnitsPerInch, FixedPattern::UpToTwoDecimals,
                                                ValuePrecision::Double)),
             QString::fromLatin1(marks.Unit));
}

// Pieces are counted from zero, so piece 0 of 3 reads "1 of 3".
QString PieceLabel(int piece, int pieces) { return QStringLiteral("%1 of %2").arg(piece + 1).arg(pieces); }

void PaintSheet(QPainter& painter, double dpi, const SheetDrawing& drawing, int row, int column) {
    const SheetPlan& plan = drawing.Plan;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(TextFont());
    // QTransform products apply left to right: a pattern point goes through PatternToTiled, then
    // this sheet's TiledToPaper, then the dpi scale.
    const QTransform toDots = QTransform::fromScale(dpi, dpi);
    const QTransform tiledToDots = plan.TiledToPaper(row, column) * toDots;
    const QTransform patternToDots = plan.PatternToTiled() * tiledToDots;
    const QFontMetricsF metrics(painter.font(), painter.device());

    // The sheet's part of the pattern: outlines, then folds, then marks.
    painter.setClipRect(QRectF(plan.Frame.topLeft() * dpi, plan.Frame.size() * dpi));
    // The clip set just above keeps each sheet to its own part of the pattern, so neighbouring
    // sheets can draw the same outline without spilling into the margins.
    const PatternOutline& outline = drawing.Outline;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(LinePen(outline_style::kCutColour, outline_style::kCutPoints, dpi));
    for (const OutlinePiece& piece : outline.Pieces) painter.drawPath(patternToDots.map(piece.Cut()));
    painter.setPen(LinePen(outline_style::kFoldColour, outline_style::kFoldPoints, dpi));
    for (const OutlinePiece& piece : outline.Pieces)
        DrawDashed(painter, patternToDots.map(piece.Fold), outline_style::kFoldDashInches * dpi,
                   outline_style::kFoldGapInches * dpi);
    painter.setPen(MarkPen(dpi));
    // Piece labels appear only when the outline has more than one piece, each one centred on its
    // LabelAt point.
    if (outline.PieceCount() > 1) {
        for (int k = 0; k < outline.PieceCount(); ++k) {
            const QString text = PieceLabel(k, outline.PieceCount());
            const QPointF at = patternToDots.map(outline.Pieces[k].LabelAt);
            painter.drawText(at + QPointF(-metrics.horizontalAdvance(text) / 2, metrics.ascent() / 2), text);
        }
    }

    if (drawing.Marks) {
        for (const OutlinePiece& piece : outline.Pieces) {
            DrawCross(painter, patternToDots.map(piece.Centre), kCentreArmInches * plan.ScaleX * dpi,
                      kCentreArmInches * plan.ScaleY * dpi);
            for (const OutlineChord& chord : piece.Chords) {
                // A null chord line is skipped: it gets no dashes and no text.
                if (chord.Line.isNull()) continue;
                const QLineF line = patternToDots.map(chord.Line);
                DrawDashed(painter, line, outline_style::kMarkDashInches * dpi, outline_style::kMarkGapInches * dpi);
                const QString text = ChordText(chord, *drawing.Marks);
                const QPointF middle = line.center();
                // The text is centred horizontally on the chord and raised so that its descenders
                // clear the line by 0.03 in.
                painter.drawText(QPointF(middle.x() - metrics.horizontalAdvance(text) / 2,
                                         middle.y() - metrics.descent() - 0.03 * dpi),
                                 text);
            }
        }
    }

    // Where the sheets meet: the trim lines dashed, the crosses solid.
    painter.setPen(LinePen(kTrimColour, outline_style::kMarkPoints, dpi));
    // Trim edges and crosses are given in tiled coordinates, so they go through tiledToDots and
    // not the pattern's transform.
    for (const QLineF& edge : plan.BandEdges(row, column))
        DrawDashed(painter, tiledToDots.map(edge), kDashInches * dpi, kDashInches * dpi);
    painter.setPen(MarkPen(dpi));
    for (const QPointF& cross : plan.Crosses(row, column))
        DrawCross(painter, tiledToDots.map(cross), kCrossArmInches * plan.ScaleX * dpi,
                  kCrossArmInches * plan.ScaleY * dpi);
    // The clip is lifted before drawing the scale bars, the values line and the label, which are
    // placed in bands of their own.
    painter.setClipping(false);
    painter.setPen(Hairline());

    if (drawing.Marks) {
        DrawScaleBars(painter, dpi, plan);
        const QFontMetricsF metrics(painter.font(), painter.device());
        // The values line sits 0.85 in into the bottom band, below the two across bars.
        painter.drawText(QPointF(plan.MarksBottom.left() * dpi + 0.1 * dpi,
                                 plan.MarksBottom.top() * dpi + 0.85 * dpi + metrics.ascent() / 2),
                         drawing.Marks->Values);
    }
    if (drawing.Label) {
        // Sheets are numbered row by row from 1: with 2 rows and 3 columns, row 1, column 2 is
        // sheet 6 of 6.
        QString label = QStringLiteral("Sheet %1 of %2: row %3 of %4, column %5 of %6.")
                            .arg(row * plan.Columns + column + 1)
                            .arg(plan.SheetCount())
                            .arg(row + 1)
                            .arg(plan.Rows)
                            .arg(column + 1)
                            .arg(plan.Columns);
        // The trimming instructions are added only when there is more than one sheet.
        if (plan.SheetCount() > 1)
            label += QStringLiteral(" Overlap %1 in: trim at a dashed line, lay crosses on crosses, glue.")
                         .arg(kOverlapInches);
        const QFontMetricsF metrics(painter.font(), painter.device());
        painter.drawText(QPointF(plan.LabelBand.left() * dpi, plan.LabelBand.center().y() * dpi + metrics.ascent() / 2),
                         label);
    }
    painter.restore();
}

// Bar lengths are whole multiples of 10 mm, shortened by the scale so the drawn bar still fits the
// room. Letter paper, 8.5 x 11 in at scale 1, leaves 6.5 in (165.1 mm), giving 160 mm across, and
// 7 in (177.8 mm), giving 170 mm down.
CalibrationBars CalibrationBarsFor(QSizeF paper, double scaleX, double scaleY) {
    // The bar across starts an inch in and leaves an inch; the bar down
    // starts under the texts and leaves an inch.
    const double acrossInches = (paper.width() - 2.0) / scaleX;
    const double downInches = (paper.height() - 3.0 - 1.0) / scaleY;
    return {int(std::floor(acrossInches * kMmPerInch / 10)) * 10, int(std::floor(downInches * kMmPerInch / 10)) * 10};
}

void PaintCalibrationSheet(QPainter& painter, double dpi, QSizeF paper, double scaleX, double scaleY) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(TextFont());
    painter.setPen(Hairline());
    const CalibrationBars bars = CalibrationBarsFor(paper, scaleX, scaleY);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double line = metrics.lineSpacing();
    const auto mmText = [](int mm) { return QString::fromStdString(NumberToText(mm)); };
    const auto inchText = [](int mm) {
        return QString::fromStdString(
            FormatFixed(mm / kMmPerInch, FixedPattern::UpToTwoDecimals, ValuePrecision::Double));
    };
    const QStringList texts = {
        QStringLiteral("Calibration sheet. Print it at full size (no fitting to the page), then measure both bars "
                       "from end tick to end tick."),
        QStringLiteral("The bar across measures %1 mm (%2 in) on a printer true to scale; if it measures M mm, "
                       "use --scale-x with %1 / M.")
            .arg(mmText(bars.AcrossMm), inchText(bars.AcrossMm)),
        QStringLiteral("The bar down measures %1 mm (%2 in) on a printer true to scale; if it measures M mm, "
                       "use --scale-y with %1 / M.")
            .arg(mmText(bars.DownMm), inchText(bars.DownMm)),
        QStringLiteral("Drawn with --scale-x %1 --scale-y %2.")
            .arg(QString::fromStdString(NumberToText(scaleX)), QString::fromStdString(NumberToText(scaleY))),
    };
    // The texts start one inch in and one inch down, 1.5 line spacings apart.
    double y = 1.0 * dpi;
    for (const QString& text : texts) {
        painter.drawText(QPointF(1.0 * dpi, y), text);
        y += line * 1.5;
    }

    const double small = 0.06 * dpi;
    const double large = 0.12 * dpi;
    // Across, ticks every centimetre and longer every five.
    const QPointF across(1.0 * dpi, 2.4 * dpi);
    // The across bar starts 2.4 in down, and its drawn length is multiplied by scaleX so that a
    // printer off by that factor prints the stated millimetres.
    const double acrossDots = bars.AcrossMm / kMmPerInch * scaleX * dpi;
    painter.drawLine(across, across + QPointF(acrossDots, 0));
    // Ticks fall every 10 mm and are long at multiples of 50 mm; since the bar length is a
    // multiple of 10, the last tick lands on its end.
    for (int mm = 0; mm <= bars.AcrossMm; mm += 10) {
        const double x = across.x() + mm / kMmPerInch * scaleX * dpi;
        painter.drawLine(QPointF(x, across.y()), QPointF(x, across.y() + (mm % 50 == 0 ? large : small)));
    }
    // Down, the same.
    const QPointF down(1.0 * dpi, 3.0 * dpi);
    // The down bar starts 3 in down, which is the 3 in that CalibrationBarsFor leaves above it.
    const double downDots = bars.DownMm / kMmPerInch * scaleY * dpi;
    painter.drawLine(down, down + QPointF(0, downDots));
    for (int mm = 0; mm <= bars.DownMm; mm += 10) {
        const double yTick = down.y() + mm / kMmPerInch * scaleY * dpi;
        painter.drawLine(QPointF(down.x(), yTick), QPointF(down.x() + (mm % 50 == 0 ? large : small), yTick));
    }
    painter.restore();
}

}  // namespace quillmere
