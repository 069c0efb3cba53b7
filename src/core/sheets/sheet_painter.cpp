#include "linux/sheets/sheet_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "linux/sheets/outline_style.h"
#include "core/geometry/number_text.h"

namespace quillmere {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kCrossArmInches = 0.15;
constexpr double kCentreArmInches = 0.1;
constexpr double kTickInches = 0.08;
constexpr double kTextPoints = 8;
// Trim lines are dash and dot, where the fold is dashed: on a monochrome
// printer both come out grey, and only their shape tells them apart.
constexpr const char* kTrimColour = "#707070";
constexpr double kTrimDashInches = 0.16;
constexpr double kTrimDotInches = 0.02;
constexpr double kTrimGapInches = 0.05;
// The samples of the map page's key.
constexpr double kKeySampleInches = 0.5;

QPen Hairline(QColor color = Qt::black) {
    // Width 0 is the cosmetic pen: one device dot on every device.
    QPen pen(color, 0, Qt::SolidLine);
    pen.setCosmetic(true);
    return pen;
}

// A solid pen of the width in points, flat ends, as lines are cut.
QPen LinePen(const char* colour, double points, double dpi) {
    QPen pen(QColor(QLatin1String(colour)), points / outline_style::kPointsPerInch * dpi, Qt::SolidLine, Qt::FlatCap,
             Qt::MiterJoin);
    return pen;
}

// The part of a tile that shows once the sheets are trimmed and joined:
// from the trim line of the sheet before to its own.
QRectF JoinedPart(const QRectF& tile, const SheetPlan& plan) {
    const double band = kOverlapInches / 2;
    return QRectF(tile.left() + band, tile.top() + band, plan.StepX(), plan.StepY());
}

QPen MarkPen(double dpi) { return LinePen(outline_style::kMarkColour, outline_style::kMarkPoints, dpi); }

QFont TextFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kTextPoints);
    return font;
}

// Dashes of our own: a dash pattern of a cosmetic pen is in device dots,
// which differ by a factor of ten between a PDF and a screen.
void DrawDashed(QPainter& painter, QLineF line, double dashDots, double gapDots) {
    const double length = line.length();
    if (length <= 0) return;
    for (double at = 0; at < length; at += dashDots + gapDots) {
        const double end = std::min(length, at + dashDots);
        painter.drawLine(line.pointAt(at / length), line.pointAt(end / length));
    }
}

// Dash, gap, dot, gap, along the line.
void DrawDashDotted(QPainter& painter, QLineF line, double dashDots, double dotDots, double gapDots) {
    const double length = line.length();
    if (length <= 0) return;
    const auto piece = [&](double from, double size) {
        if (from < length)
            painter.drawLine(line.pointAt(from / length), line.pointAt(std::min(length, from + size) / length));
    };
    for (double at = 0; at < length; at += dashDots + dotDots + 2 * gapDots) {
        piece(at, dashDots);
        piece(at + dashDots + gapDots, dotDots);
    }
}

void DrawTrimLine(QPainter& painter, QLineF line, double dpi) {
    painter.setPen(LinePen(kTrimColour, outline_style::kMarkPoints, dpi));
    DrawDashDotted(painter, line, kTrimDashInches * dpi, kTrimDotInches * dpi, kTrimGapInches * dpi);
}

void DrawFoldLine(QPainter& painter, QLineF line, double dpi) {
    painter.setPen(LinePen(outline_style::kFoldColour, outline_style::kFoldPoints, dpi));
    DrawDashed(painter, line, outline_style::kFoldDashInches * dpi, outline_style::kFoldGapInches * dpi);
}

void DrawCross(QPainter& painter, QPointF centre, double armX, double armY) {
    painter.drawLine(QPointF(centre.x() - armX, centre.y()), QPointF(centre.x() + armX, centre.y()));
    painter.drawLine(QPointF(centre.x(), centre.y() - armY), QPointF(centre.x(), centre.y() + armY));
}

// A bar from the point, along x or y, of the length in dots, with square
// ticks at both ends on the side away from the page's edge.
void DrawBar(QPainter& painter, QPointF from, double lengthDots, bool across, double tickDots) {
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
    const double fourInchesX = 4 * plan.ScaleX * dpi;
    const double hundredMmX = 100 / kMmPerInch * plan.ScaleX * dpi;
    const double fourInchesY = 4 * plan.ScaleY * dpi;
    const double hundredMmY = 100 / kMmPerInch * plan.ScaleY * dpi;
    const QRectF bottom(plan.MarksBottom.topLeft() * dpi, plan.MarksBottom.size() * dpi);
    const QRectF left(plan.MarksLeft.topLeft() * dpi, plan.MarksLeft.size() * dpi);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double gap = 0.08 * dpi;

    const QPointF inchBar(bottom.left() + 0.1 * dpi, bottom.top() + 0.25 * dpi);
    DrawBar(painter, inchBar, fourInchesX, true, tick);
    painter.drawText(inchBar + QPointF(fourInchesX + gap, metrics.ascent() / 2), QStringLiteral("4 in"));
    const QPointF mmBar(bottom.left() + 0.1 * dpi, bottom.top() + 0.55 * dpi);
    DrawBar(painter, mmBar, hundredMmX, true, tick);
    painter.drawText(mmBar + QPointF(hundredMmX + gap, metrics.ascent() / 2), QStringLiteral("100 mm"));

    const QPointF inchBarDown(left.left() + 0.15 * dpi, left.top() + 0.1 * dpi);
    DrawBar(painter, inchBarDown, fourInchesY, false, tick);
    painter.drawText(inchBarDown + QPointF(-0.05 * dpi, fourInchesY + gap + metrics.ascent()), QStringLiteral("4 in"));
    const QPointF mmBarDown(left.left() + 0.45 * dpi, left.top() + 0.1 * dpi);
    DrawBar(painter, mmBarDown, hundredMmY, false, tick);
    painter.drawText(mmBarDown + QPointF(-0.05 * dpi, hundredMmY + gap + metrics.ascent()), QStringLiteral("100 mm"));
}

// Each kind of line of the sheets, drawn as on them and named, in a row
// whose middle is at the point (inches).
void DrawLineKey(QPainter& painter, double dpi, QPointF middleLeft) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double y = middleLeft.y() * dpi;
    double x = middleLeft.x() * dpi;
    const double sample = kKeySampleInches * dpi;
    const auto name = [&](const QString& text) {
        painter.setPen(Hairline());
        painter.drawText(QPointF(x + sample + 0.06 * dpi, y + metrics.ascent() / 2 - metrics.descent() / 2), text);
        x += sample + 0.06 * dpi + metrics.horizontalAdvance(text) + 0.25 * dpi;
    };
    painter.setPen(LinePen(outline_style::kCutColour, outline_style::kCutPoints, dpi));
    painter.drawLine(QPointF(x, y), QPointF(x + sample, y));
    name(QStringLiteral("cut line, solid black"));
    DrawFoldLine(painter, QLineF(x, y, x + sample, y), dpi);
    name(QStringLiteral("fold line, dashed blue"));
    DrawTrimLine(painter, QLineF(x, y, x + sample, y), dpi);
    name(QStringLiteral("trim line of the sheets, grey dash and dot"));
}

}  // namespace

QString ChordText(const OutlineChord& chord, const PatternMarks& marks) {
    return QStringLiteral("the %1 arc's ends are %2 %3 apart")
        .arg(chord.Outer ? QStringLiteral("outer") : QStringLiteral("inner"),
             QString::fromStdString(FormatFixed(chord.Length * marks.UnitsPerInch, FixedPattern::UpToTwoDecimals,
                                                ValuePrecision::Double)),
             QString::fromLatin1(marks.Unit));
}

QString PieceLabel(int piece, int pieces) { return QStringLiteral("%1 of %2").arg(piece + 1).arg(pieces); }

void PaintSheet(QPainter& painter, double dpi, const SheetDrawing& drawing, int row, int column) {
    const SheetPlan& plan = drawing.Plan;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(TextFont());
    const QTransform toDots = QTransform::fromScale(dpi, dpi);
    const QTransform tiledToDots = plan.TiledToPaper(row, column) * toDots;
    const QTransform patternToDots = plan.PatternToTiled() * tiledToDots;
    const QFontMetricsF metrics(painter.font(), painter.device());

    // The sheet's part of the pattern: outlines, then folds, then marks.
    painter.setClipRect(QRectF(plan.Frame.topLeft() * dpi, plan.Frame.size() * dpi));
    const PatternOutline& outline = drawing.Outline;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(LinePen(outline_style::kCutColour, outline_style::kCutPoints, dpi));
    for (const OutlinePiece& piece : outline.Pieces) painter.drawPath(patternToDots.map(piece.Cut()));
    for (const OutlinePiece& piece : outline.Pieces)
        if (!piece.Fold.isNull()) DrawFoldLine(painter, patternToDots.map(piece.Fold), dpi);
    painter.setPen(MarkPen(dpi));
    if (outline.PieceCount() > 1) {
        for (int k = 0; k < outline.PieceCount(); ++k) {
            const QString text = PieceLabel(k, outline.PieceCount());
            const QPointF at = patternToDots.map(outline.Pieces[k].LabelAt);
            painter.drawText(at + QPointF(-metrics.horizontalAdvance(text) / 2, metrics.ascent() / 2), text);
        }
    }

    if (drawing.Marks) {
        for (const OutlinePiece& piece : outline.Pieces) {
            // The centre of a cone's pattern is a corner of its cut line:
            // no mark there.
            if (QLineF(piece.Centre, piece.Start).length() > 2 * kCentreArmInches)
                DrawCross(painter, patternToDots.map(piece.Centre), kCentreArmInches * plan.ScaleX * dpi,
                          kCentreArmInches * plan.ScaleY * dpi);
            for (const OutlineChord& chord : piece.Chords) {
                if (chord.Line.isNull()) continue;
                const QLineF line = patternToDots.map(chord.Line);
                DrawDashed(painter, line, outline_style::kMarkDashInches * dpi, outline_style::kMarkGapInches * dpi);
                const QString text = ChordText(chord, *drawing.Marks);
                const QPointF middle = line.center();
                painter.drawText(QPointF(middle.x() - metrics.horizontalAdvance(text) / 2,
                                         middle.y() - metrics.descent() - 0.03 * dpi),
                                 text);
            }
        }
    }

    // Where the sheets meet: the trim lines dash and dot, the crosses solid.
    for (const QLineF& edge : plan.TrimLines(row, column)) DrawTrimLine(painter, tiledToDots.map(edge), dpi);
    painter.setPen(MarkPen(dpi));
    for (const QPointF& cross : plan.Crosses(row, column))
        DrawCross(painter, tiledToDots.map(cross), kCrossArmInches * plan.ScaleX * dpi,
                  kCrossArmInches * plan.ScaleY * dpi);
    painter.setClipping(false);
    painter.setPen(Hairline());

    if (drawing.Marks) {
        DrawScaleBars(painter, dpi, plan);
        const QFontMetricsF metrics(painter.font(), painter.device());
        painter.drawText(QPointF(plan.MarksBottom.left() * dpi + 0.1 * dpi,
                                 plan.MarksBottom.top() * dpi + 0.85 * dpi + metrics.ascent() / 2),
                         drawing.Marks->Values);
    }
    if (drawing.Label) {
        const std::vector<std::pair<int, int>> printed = plan.PrintedSheets();
        const auto at = std::find(printed.begin(), printed.end(), std::make_pair(row, column));
        QString label = QStringLiteral("Sheet %1 of %2: row %3 of %4, column %5 of %6.")
                            .arg(at - printed.begin() + 1)
                            .arg(printed.size())
                            .arg(row + 1)
                            .arg(plan.Rows)
                            .arg(column + 1)
                            .arg(plan.Columns);
        const QFontMetricsF metrics(painter.font(), painter.device());
        const double top = plan.LabelBand.top() * dpi;
        painter.drawText(QPointF(plan.LabelBand.left() * dpi, top + metrics.ascent()), label);
        if (printed.size() > 1)
            painter.drawText(QPointF(plan.LabelBand.left() * dpi, top + metrics.lineSpacing() + metrics.ascent()),
                             QStringLiteral("Trim at the grey dash-dot lines, through the crosses; lay each trimmed "
                                            "edge over the next sheet, half crosses on whole crosses; glue."));
    }
    painter.restore();
}

void PaintLayoutMap(QPainter& painter, double dpi, const SheetDrawing& drawing) {
    const SheetPlan& plan = drawing.Plan;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(TextFont());
    const QFontMetricsF metrics(painter.font(), painter.device());
    const std::vector<std::pair<int, int>> printed = plan.PrintedSheets();
    const QString title = QStringLiteral("Layout of the %1 sheets: %2 rows by %3 columns%4. The number in each is "
                                         "its sheet; the grid shows where the trimmed sheets meet.")
                              .arg(printed.size())
                              .arg(plan.Rows)
                              .arg(plan.Columns)
                              .arg(std::size_t(plan.SheetCount()) > printed.size()
                                       ? QStringLiteral(", %1 without any of the pattern left out")
                                             .arg(std::size_t(plan.SheetCount()) - printed.size())
                                       : QString());
    painter.setPen(Hairline());
    painter.drawText(QPointF(plan.Frame.left() * dpi, plan.Frame.top() * dpi + metrics.ascent()), title);
    DrawLineKey(painter, dpi, QPointF(plan.Frame.left(), plan.Frame.top() + 0.25));

    // The tiled plane in miniature, below the title, as large as the frame allows.
    const QRectF area(plan.Frame.left(), plan.Frame.top() + 0.4, plan.Frame.width(), plan.Frame.height() - 0.4);
    const double spanX = plan.Columns * plan.StepX() + kOverlapInches;
    const double spanY = plan.Rows * plan.StepY() + kOverlapInches;
    const double scale = std::min(area.width() / spanX, area.height() / spanY);
    QTransform tiledToDots;
    tiledToDots.translate(area.left() * dpi, area.top() * dpi);
    tiledToDots.scale(scale * dpi, scale * dpi);
    const QTransform patternToDots = plan.PatternToTiled() * tiledToDots;

    painter.setPen(LinePen(kTrimColour, outline_style::kMarkPoints, dpi));
    for (int row = 0; row < plan.Rows; ++row) {
        for (int column = 0; column < plan.Columns; ++column) {
            const QRectF tile = plan.TileRect(row, column);
            const QRectF cell = tiledToDots.mapRect(JoinedPart(tile, plan));
            painter.drawRect(cell);
        }
    }
    painter.setPen(LinePen(outline_style::kCutColour, outline_style::kCutPoints, dpi));
    for (const OutlinePiece& piece : drawing.Outline.Pieces) painter.drawPath(patternToDots.map(piece.Cut()));
    painter.setPen(MarkPen(dpi));
    for (std::size_t k = 0; k < printed.size(); ++k) {
        const QRectF tile = plan.TileRect(printed[k].first, printed[k].second);
        const QRectF cell = tiledToDots.mapRect(JoinedPart(tile, plan));
        const QString number = QString::number(k + 1);
        painter.drawText(cell.center() + QPointF(-metrics.horizontalAdvance(number) / 2, metrics.ascent() / 2),
                         number);
    }
    painter.restore();
}

namespace {

// What one bar measures, and the factor to use when it measures otherwise:
// a sheet drawn with a factor already folds that factor into the formula.
QString BarText(const QString& direction, const QString& option, int mm, double factor) {
    const QString length = QString::fromStdString(NumberToText(mm));
    const QString inches =
        QString::fromStdString(FormatFixed(mm / kMmPerInch, FixedPattern::UpToTwoDecimals, ValuePrecision::Double));
    if (factor == 1)
        return QStringLiteral("The bar %1 measures %2 mm (%3 in) on a printer true to scale;\n"
                              "if it measures M mm, use %4 with %2 / M.")
            .arg(direction, length, inches, option);
    const QString drawn = QString::fromStdString(NumberToText(factor));
    return QStringLiteral("The bar %1, drawn with %2 %3, measures %4 mm (%5 in) when that factor is right;\n"
                          "if it measures M mm, use %2 with %3 \u00d7 %4 / M.")
        .arg(direction, option, drawn, length, inches);
}

}  // namespace

CalibrationBars CalibrationBarsFor(QSizeF paper, double scaleX, double scaleY) {
    // The bar across starts an inch in and leaves an inch; the bar down
    // starts under the texts and leaves an inch.
    const double acrossInches = (paper.width() - 2.0) / scaleX;
    const double downInches = (paper.height() - 3.0 - 1.0) / scaleY;
    return {int(std::floor(acrossInches * kMmPerInch / 10)) * 10, int(std::floor(downInches * kMmPerInch / 10)) * 10};
}

void PaintCalibrationSheet(QPainter& painter, double dpi, QSizeF paper, double scaleX, double scaleY,
                           const std::string& printerName) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(TextFont());
    painter.setPen(Hairline());
    const CalibrationBars bars = CalibrationBarsFor(paper, scaleX, scaleY);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double line = metrics.lineSpacing();
    const QStringList texts = {
        QStringLiteral("Calibration sheet. Print it at full size (no fitting to the page), then measure both bars "
                       "from end tick to end tick."),
        BarText(QStringLiteral("across"), QStringLiteral("--scale-x"), bars.AcrossMm, scaleX),
        BarText(QStringLiteral("down"), QStringLiteral("--scale-y"), bars.DownMm, scaleY),
        QStringLiteral("Drawn with --scale-x %1 --scale-y %2.")
            .arg(QString::fromStdString(NumberToText(scaleX)), QString::fromStdString(NumberToText(scaleY))),
        QStringLiteral("To use the two results X and Y on every print on this printer, type:\n"
                       "quillmere-pattern --remember-scale --scale-x X --scale-y Y %1")
            .arg(printerName.empty() ? QStringLiteral("[--printer NAME]")
                                     : "--printer " + QString::fromStdString(printerName)),
    };
    double y = 1.0 * dpi;
    for (const QString& text : texts) {
        const QStringList lines = text.split('\n');
        for (const QString& part : lines) {
            painter.drawText(QPointF(1.0 * dpi, y), part);
            y += line;
        }
        y += line * 0.5;
    }

    const double small = 0.06 * dpi;
    const double large = 0.12 * dpi;
    // Across, ticks every centimetre and longer every five.
    const QPointF across(1.0 * dpi, 2.4 * dpi);
    const double acrossDots = bars.AcrossMm / kMmPerInch * scaleX * dpi;
    painter.drawLine(across, across + QPointF(acrossDots, 0));
    for (int mm = 0; mm <= bars.AcrossMm; mm += 10) {
        const double x = across.x() + mm / kMmPerInch * scaleX * dpi;
        painter.drawLine(QPointF(x, across.y()), QPointF(x, across.y() + (mm % 50 == 0 ? large : small)));
    }
    // Down, the same.
    const QPointF down(1.0 * dpi, 3.0 * dpi);
    const double downDots = bars.DownMm / kMmPerInch * scaleY * dpi;
    painter.drawLine(down, down + QPointF(0, downDots));
    for (int mm = 0; mm <= bars.DownMm; mm += 10) {
        const double yTick = down.y() + mm / kMmPerInch * scaleY * dpi;
        painter.drawLine(QPointF(down.x(), yTick), QPointF(down.x() + (mm % 50 == 0 ? large : small), yTick));
    }
    painter.restore();
}

}  // namespace quillmere
