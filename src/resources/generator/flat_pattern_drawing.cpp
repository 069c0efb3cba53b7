#include "flat_pattern_drawing.h"

#include "drawing_aids.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace quillmere::pictures {
namespace {

constexpr int kWidth = 223;
constexpr int kHeight = 269;

const QPointF kCentre(41, 114);
constexpr double kHalfAngle = 36.5 * std::numbers::pi / 180.0;
constexpr double kInnerRadius = 42;
constexpr double kOuterRadius = 173;
constexpr double kThetaRadius = 85;
constexpr double kTabWidth = 7;

// Unit vector at `angle` radians from the rightward horizontal, positive
// angles downwards (picture y grows downwards).
QPointF Direction(double angle) { return QPointF(std::cos(angle), std::sin(angle)); }

QPointF OnRadius(double angle, double radius) { return kCentre + Direction(angle) * radius; }

// Points of the arc of `radius` from angle `from` to `to`, a step about every
// two device pixels.
QPolygonF Arc(double radius, double from, double to, int scale) {
    QPolygonF points;
    const int steps = std::max(8, static_cast<int>(std::abs(to - from) * radius * scale / 2.0));
    for (int i = 0; i <= steps; ++i) points << OnRadius(from + (to - from) * i / steps, radius);
    return points;
}

void DrawCentreCross(QPainter& painter) {
    painter.drawLine(33, 114, 48, 114);
    painter.drawLine(41, 108, 41, 118);
}

void DrawSector(QPainter& painter) {
    painter.drawLine(kCentre, OnRadius(-kHalfAngle, kOuterRadius));
    painter.drawLine(kCentre, OnRadius(kHalfAngle, kOuterRadius));
    painter.drawPolyline(Arc(kInnerRadius, -kHalfAngle, kHalfAngle, PictureScale(painter)));
    painter.drawPolyline(Arc(kOuterRadius, -kHalfAngle, kHalfAngle, PictureScale(painter)));
}

void DrawGlueTab(QPainter& painter) {
    const QPointF along = Direction(-kHalfAngle);
    const QPointF outwards(along.y(), -along.x());  // away from the sector
    const QPointF inner = OnRadius(-kHalfAngle, kInnerRadius);
    const QPointF outer = OnRadius(-kHalfAngle, kOuterRadius);
    painter.drawPolyline(QPolygonF{{inner, inner + outwards * kTabWidth, outer + outwards * kTabWidth, outer}});

    // The lettering runs along the tab, just outside it.
    painter.save();
    QFont font = LetteringFont(10);
    font.setStyleStrategy(QFont::PreferAntialias);  // turned letters need smoothing
    const QPointF middle = OnRadius(-kHalfAngle, 100) + outwards * (kTabWidth + 7.5);
    painter.translate(middle);
    painter.rotate(-kHalfAngle * 180.0 / std::numbers::pi);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    const QString text = QStringLiteral("Glue Tab");
    const QRect ink = InkRect(text, font);
    painter.drawText(QPointF(-ink.width() / 2.0 - ink.left(), -ink.height() / 2.0 - ink.top()), text);
    painter.restore();
}

void DrawSectorAngle(QPainter& painter) {
    const QFont font = LetteringFont(14);
    const QString theta(QChar(0x03B8));
    const QRect label = DrawCentredText(painter, theta, font, QPointF(kCentre.x() + kThetaRadius, kCentre.y()));
    // The arc stops short of the label on both sides.
    const double gap = std::asin((label.height() / 2.0 + 3.0) / kThetaRadius);
    painter.drawPolyline(Arc(kThetaRadius, -kHalfAngle, -gap, PictureScale(painter)));
    painter.drawPolyline(Arc(kThetaRadius, gap, kHalfAngle, PictureScale(painter)));
    // Arrowheads touch the edges, pointing along the arc.
    DrawArrowhead(painter, OnRadius(-kHalfAngle, kThetaRadius), Direction(-kHalfAngle - std::numbers::pi / 2));
    DrawArrowhead(painter, OnRadius(kHalfAngle, kThetaRadius), Direction(kHalfAngle + std::numbers::pi / 2));
}

// A dimension parallel to the lower edge, `offset` pixels below it, from the
// centre's extension line to the one at `radius`; `digit` names it r1 or r2.
void DrawRadiusDimension(QPainter& painter, double radius, double offset, const QString& digit) {
    const QPointF along = Direction(kHalfAngle);
    const QPointF outwards(-along.y(), along.x());  // away from the sector
    const QPointF start = kCentre + outwards * offset;
    const QPointF end = OnRadius(kHalfAngle, radius) + outwards * offset;

    painter.save();
    const QPointF middle = (start + end) / 2.0;
    const QRect label = DrawSubscripted(painter, QStringLiteral("r"), digit, 12, middle);
    // Break the line where the label stands: half the label's extent along it.
    const double halfExtent = (label.width() * std::abs(along.x()) + label.height() * std::abs(along.y())) / 2.0 + 2.0;
    painter.drawLine(start, middle - along * halfExtent);
    painter.drawLine(middle + along * halfExtent, end);
    painter.restore();
    DrawArrowhead(painter, start, -along);
    DrawArrowhead(painter, end, along);
}

void DrawRadii(QPainter& painter) {
    constexpr double kR1Offset = 10;
    constexpr double kR2Offset = 25;
    const QPointF along = Direction(kHalfAngle);
    const QPointF outwards(-along.y(), along.x());
    // Extension lines, square to the lower edge.
    painter.drawLine(kCentre + outwards * 3, kCentre + outwards * (kR2Offset + 3));
    const QPointF innerEnd = OnRadius(kHalfAngle, kInnerRadius);
    painter.drawLine(innerEnd + outwards * 3, innerEnd + outwards * (kR1Offset + 3));
    const QPointF outerEnd = OnRadius(kHalfAngle, kOuterRadius);
    painter.drawLine(outerEnd + outwards * 3, outerEnd + outwards * (kR2Offset + 3));
    DrawRadiusDimension(painter, kInnerRadius, kR1Offset, QStringLiteral("1"));
    DrawRadiusDimension(painter, kOuterRadius, kR2Offset, QStringLiteral("2"));
}

}  // namespace

QImage DrawFlatPattern(int scale) {
    QImage image = BlankPicture(kWidth, kHeight, scale);
    QPainter painter(&image);
    AlignWithPixels(painter);
    painter.setPen(LinePen(painter));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(3, 3, 218 - 3, 265 - 3);
    DrawCentreCross(painter);
    DrawSector(painter);
    DrawGlueTab(painter);
    DrawSectorAngle(painter);
    DrawRadii(painter);
    painter.end();
    return image;
}

}  // namespace quillmere::pictures
