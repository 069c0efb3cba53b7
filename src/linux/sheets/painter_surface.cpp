/*
 * Implements the drawing surface on a QPainter: pens become Qt pens, paths and lines are stroked,
 * and fills use a brush of their own. Text goes through a DejaVu Sans font, and clipping and state
 * follow the painter's own clip, save and restore. The constructor puts the painter in a known
 * state: no smoothing, no brush and the default pen.
 */
#include "linux/sheets/painter_surface.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QPen>
#include <QString>

#include "linux/sheets/qt_plane.h"

namespace quillmere::linux_edition {
namespace {

// The text reaches Qt from UTF-8 with its explicit length, so it need not end in a null.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

QPen ToQtPen(const Pen& pen) {
    const QColor ink(pen.Ink.Red, pen.Ink.Green, pen.Ink.Blue);
    // Any width at or below zero gives the hairline and returns before the dash pattern, so a
    // hairline is never dashed.
    if (pen.WidthDots <= 0) {
        // Width 0 is the cosmetic pen: one device dot on every device.
        QPen hairline(ink, 0, Qt::SolidLine);
        hairline.setCosmetic(true);
        return hairline;
    }
    QPen qt(ink, pen.WidthDots, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (!pen.DashDots.empty()) {
        QList<qreal> pattern;
        pattern.reserve(qsizetype(pen.DashDots.size() + pen.DashDots.size() % 2));
        // Qt measures dashes in pen widths: a 6-dot dash drawn with a 2-dot pen becomes 3.
        for (double dots : pen.DashDots) pattern.append(dots / pen.WidthDots);
        // Qt takes pairs of on and off: an odd pattern repeats once more, as
        // a dash pattern does.
        if (pen.DashDots.size() % 2 == 1)
            for (double dots : pen.DashDots) pattern.append(dots / pen.WidthDots);
        // A pattern of 3, 1, 2 dots at width 1 becomes 3, 1, 2, 3, 1, 2, so the second round swaps
        // which lengths are on and which are off.
        qt.setDashPattern(pattern);
    }
    return qt;
}

PainterSurface::PainterSurface(QPainter& painter) : painter_(painter) {
    // With smoothing off, hairlines stay one device dot wide.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(ToQtPen(Pen{}));
}

void PainterSurface::SetPen(const Pen& pen) { painter_.setPen(ToQtPen(pen)); }

void PainterSurface::StrokePath(const FigurePath& path) { painter_.drawPath(ToQt(path)); }

void PainterSurface::StrokeLine(const Line& line) { painter_.drawLine(ToQt(line)); }

// Qt's paths fill odd-even; fillPath leaves the pen and brush as they are.
void PainterSurface::FillPath(const FigurePath& path, const Colour& colour) {
    painter_.fillPath(ToQt(path), QBrush(QColor(colour.Red, colour.Green, colour.Blue)));
}

void PainterSurface::SetFontPoints(double points) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    painter_.setFont(font);
}

FontMetrics PainterSurface::Metrics() const {
    // Measuring against the painter's device gives sizes in that device's dots rather than in
    // screen pixels.
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    return {metrics.ascent(), metrics.descent(), metrics.lineSpacing()};
}

double PainterSurface::Advance(std::string_view text) const {
    return QFontMetricsF(painter_.font(), painter_.device()).horizontalAdvance(FromUtf8(text));
}

void PainterSurface::DrawTextAt(Point baseline, std::string_view text) {
    painter_.drawText(ToQt(baseline), FromUtf8(text));
}

void PainterSurface::ClipRect(const Rect& box) {
    // The first clip replaces the lack of one, and later clips intersect with it, so the clip only
    // narrows until a Restore brings back the saved one.
    painter_.setClipRect(ToQt(box), painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void PainterSurface::Save() { painter_.save(); }

void PainterSurface::Restore() { painter_.restore(); }

}  // namespace quillmere::linux_edition
