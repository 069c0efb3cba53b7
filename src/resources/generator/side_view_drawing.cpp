#include "side_view_drawing.h"

#include "drawing_aids.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace quillmere::pictures {
namespace {

constexpr int kWidth = 248;
constexpr int kHeight = 125;

// The parts, in pixels. The cone joins the tubes at its two ends.
constexpr int kSmallLeft = 45;
constexpr int kSmallTop = 54;
constexpr int kSmallBottom = 81;
constexpr int kConeSmallEnd = 93;
constexpr int kConeLargeEnd = 151;
constexpr int kLargeTop = 39;
constexpr int kLargeBottom = 96;
constexpr int kLargeRight = 205;
constexpr double kAxis = 67.5;

// Ends of the tubes seen a little from the side: ellipses, half-widths in x.
constexpr double kSmallEndHalfWidth = 4.0;
constexpr double kLargeEndHalfWidth = 5.0;
constexpr double kSmallEndCentre = kSmallLeft + kSmallEndHalfWidth;
constexpr double kLargeEndCentre = kLargeRight - kLargeEndHalfWidth;

const QColor kExtensionGrey(128, 128, 128);

double TopEdgeAt(double x) {
    if (x <= kConeSmallEnd) return kSmallTop;
    if (x >= kConeLargeEnd) return kLargeTop;
    return kSmallTop + (kLargeTop - kSmallTop) * (x - kConeSmallEnd) / (kConeLargeEnd - kConeSmallEnd);
}

double BottomEdgeAt(double x) { return 2 * kAxis - TopEdgeAt(x); }

// Half-width of an end ellipse at height y, 0 outside it.
double EllipseHalfWidth(double halfWidth, double halfHeight, double y) {
    const double s = (y - kAxis) / halfHeight;
    return s >= 1.0 ? 0.0 : halfWidth * std::sqrt(1.0 - s * s);
}

// The broken-off left end: its outline wanders around the ellipse.
double BreakWave(double y) { return 1.3 * std::sin((y - kSmallTop) * 2.0 * std::numbers::pi / 13.5); }

enum class Surface { None, Metal, Face, Bore };

// What is seen at the point (px, py) of the 1x picture.
Surface SurfaceAt(double px, double py) {
    if (px >= kSmallLeft - 2 && px < kConeSmallEnd + 0.5) {
        const double halfHeight = (kSmallBottom - kSmallTop) / 2.0;
        const double wave = BreakWave(py);
        const double half = EllipseHalfWidth(kSmallEndHalfWidth, halfHeight, py);
        if (py < kSmallTop || py > kSmallBottom) return Surface::None;
        if (px < kSmallEndCentre - half + wave) return Surface::None;
        const double bore = EllipseHalfWidth(kSmallEndHalfWidth - 1.5, halfHeight - 3.0, py);
        if (bore > 0 && std::abs(px - kSmallEndCentre) <= bore) return Surface::Bore;
        if (px <= kSmallEndCentre + half + wave) return Surface::Face;
        return Surface::Metal;
    }
    if (px >= kConeSmallEnd && px <= kConeLargeEnd) {
        return (py >= TopEdgeAt(px) && py <= BottomEdgeAt(px)) ? Surface::Metal : Surface::None;
    }
    if (px > kConeLargeEnd && px <= kLargeRight) {
        if (py < kLargeTop || py > kLargeBottom) return Surface::None;
        const double halfHeight = (kLargeBottom - kLargeTop) / 2.0;
        const double half = EllipseHalfWidth(kLargeEndHalfWidth, halfHeight, py);
        if (px > kLargeEndCentre + half) return px <= kLargeEndCentre ? Surface::Metal : Surface::None;
        const double bore = EllipseHalfWidth(kLargeEndHalfWidth - 2.0, halfHeight - 4.0, py);
        if (bore > 0 && std::abs(px - kLargeEndCentre) <= bore) return Surface::Bore;
        if (px >= kLargeEndCentre - half) return Surface::Face;
        return Surface::Metal;
    }
    return Surface::None;
}

// Each device pixel shows the surface at its centre, in the coordinates of
// the 1x picture less half a 1x pixel: the 1x picture samples its pixel x at
// x, as it always has, and the 2x one samples its finer pixels alike.
void PaintBodies(QImage& image) {
    const double scale = image.devicePixelRatio();
    auto at = [scale](int device) { return (device + 0.5) / scale - 0.5; };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Surface surface = SurfaceAt(at(x), at(y));
            if (surface == Surface::None) continue;
            QColor colour;
            if (surface == Surface::Bore) {
                colour = Qt::black;
            } else if (surface == Surface::Face) {
                colour = QColor(200, 200, 200);  // the cut wall of the tube
            } else {
                const double top = TopEdgeAt(at(x));
                colour = MetalShade((at(y) - top) / (BottomEdgeAt(at(x)) - top));
            }
            image.setPixelColor(x, y, colour);
        }
    }
}

void OutlineBodies(QPainter& painter) {
    painter.setPen(LinePen(painter));
    // Top and bottom edges of tubes and cone.
    painter.drawLine(QPointF(kSmallEndCentre, kSmallTop), QPointF(kConeSmallEnd, kSmallTop));
    painter.drawLine(QPointF(kSmallEndCentre, kSmallBottom), QPointF(kConeSmallEnd, kSmallBottom));
    painter.drawLine(QPointF(kConeSmallEnd, kSmallTop), QPointF(kConeLargeEnd, kLargeTop));
    painter.drawLine(QPointF(kConeSmallEnd, kSmallBottom), QPointF(kConeLargeEnd, kLargeBottom));
    painter.drawLine(QPointF(kConeLargeEnd, kLargeTop), QPointF(kLargeEndCentre, kLargeTop));
    painter.drawLine(QPointF(kConeLargeEnd, kLargeBottom), QPointF(kLargeEndCentre, kLargeBottom));
    // Joints of the cone with the tubes.
    painter.drawLine(QPointF(kConeSmallEnd, kSmallTop), QPointF(kConeSmallEnd, kSmallBottom));
    painter.drawLine(QPointF(kConeLargeEnd, kLargeTop), QPointF(kConeLargeEnd, kLargeBottom));

    // The broken-off small end: both sides of its face follow the wave, a
    // point on each row of device pixels.
    const double halfHeight = (kSmallBottom - kSmallTop) / 2.0;
    const int scale = PictureScale(painter);
    auto onPixel = [scale](double x) { return std::round(x * scale) / scale; };
    QPolygonF left;
    QPolygonF right;
    for (int row = kSmallTop * scale; row <= kSmallBottom * scale; ++row) {
        const double y = static_cast<double>(row) / scale;
        const double half = EllipseHalfWidth(kSmallEndHalfWidth, halfHeight, y);
        left << QPointF(onPixel(kSmallEndCentre - half + BreakWave(y)), y);
        right << QPointF(onPixel(kSmallEndCentre + half + BreakWave(y)), y);
    }
    painter.drawPolyline(left);
    painter.drawPolyline(right);

    // The large end: a plain ellipse.
    const double largeHalfHeight = (kLargeBottom - kLargeTop) / 2.0;
    painter.drawEllipse(QPointF(kLargeEndCentre, kAxis), kLargeEndHalfWidth, largeHalfHeight);
}

void DrawExtensionLine(QPainter& painter, QPointF from, QPointF to) {
    painter.save();
    painter.setPen(LinePen(painter, kExtensionGrey));
    painter.drawLine(from, to);
    painter.restore();
}

// A vertical dimension from y `top` to y `bottom` at x, arrows at both ends
// pointing outwards, broken between `gapTop` and `gapBottom` for its label.
void DrawVerticalDimension(QPainter& painter, int x, int top, int bottom, int gapTop, int gapBottom) {
    painter.setPen(LinePen(painter));
    painter.drawLine(x, top, x, gapTop - 1);
    painter.drawLine(x, gapBottom + 1, x, bottom);
    DrawPixelArrowhead(painter, QPoint(x, top), Towards::Up);
    DrawPixelArrowhead(painter, QPoint(x, bottom), Towards::Down);
}

void DrawDiameterMarks(QPainter& painter) {
    // D1 at the small tube.
    DrawExtensionLine(painter, QPointF(11, 53), QPointF(kSmallLeft + 1, 53));
    DrawExtensionLine(painter, QPointF(11, 81), QPointF(kSmallLeft + 1, 81));
    DrawVerticalDimension(painter, 19, 54, 80, 63, 71);
    DrawSubscripted(painter, QStringLiteral("D"), QStringLiteral("1"), 10, QPointF(20, 67.5));

    // D2 at the large tube.
    DrawExtensionLine(painter, QPointF(kLargeRight + 3, 38), QPointF(233, 38));
    DrawExtensionLine(painter, QPointF(kLargeRight + 3, 96), QPointF(233, 96));
    DrawVerticalDimension(painter, 225, 39, 95, 62, 74);
    DrawSubscripted(painter, QStringLiteral("D"), QStringLiteral("2"), 10, QPointF(226, 68));
}

void DrawRadialStep(QPainter& painter) {
    // Y: from the small tube's bottom edge down to the large tube's.
    DrawExtensionLine(painter, QPointF(14, 96), QPointF(141, 96));
    DrawCentredText(painter, QStringLiteral("Y"), LetteringFont(10), QPointF(19.5, 88.5));
    painter.setPen(LinePen(painter));
    painter.drawLine(19, 101, 19, 109);
    DrawPixelArrowhead(painter, QPoint(19, 97), Towards::Up);
}

void DrawLengthMark(QPainter& painter) {
    DrawExtensionLine(painter, QPointF(kConeSmallEnd, kSmallBottom + 3), QPointF(kConeSmallEnd, 118));
    DrawExtensionLine(painter, QPointF(kConeLargeEnd, kLargeBottom + 3), QPointF(kConeLargeEnd, 118));
    const QRect label = DrawCentredText(painter, QStringLiteral("L"), LetteringFont(10),
                                        QPointF((kConeSmallEnd + kConeLargeEnd) / 2.0 + 0.5, 109.5));
    painter.setPen(LinePen(painter));
    painter.drawLine(kConeSmallEnd + 1, 109, label.left() - 3, 109);
    painter.drawLine(label.right() + 3, 109, kConeLargeEnd - 1, 109);
    DrawPixelArrowhead(painter, QPoint(kConeSmallEnd + 1, 109), Towards::Left);
    DrawPixelArrowhead(painter, QPoint(kConeLargeEnd - 1, 109), Towards::Right);
}

void DrawConeAngle(QPainter& painter) {
    // The horizontal from the cone's large end, against which phi is measured.
    DrawExtensionLine(painter, QPointF(145, 38), QPointF(91, 38));

    // The sloping top edge meets that horizontal at the vertex; the angle's
    // arc is centred there and passes near the cone's small end.
    const double slope = static_cast<double>(kSmallTop - kLargeTop) / (kConeLargeEnd - kConeSmallEnd);
    const QPointF vertex(kConeLargeEnd + (kLargeTop - 38.0) / slope, 38.5);
    const double radius = vertex.x() - 96.5;
    const double phi = std::atan(slope);

    // Angles in radians measured from the leftward horizontal, positive
    // downwards; the arc runs from the leader's top end through the
    // horizontal down to the sloping edge.
    auto pointAt = [&](double angle) {
        return QPointF(vertex.x() - radius * std::cos(angle), vertex.y() + radius * std::sin(angle));
    };
    const double leaderTop = -std::asin((vertex.y() - 26.0) / radius);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(LinePen(painter));
    QPolygonF arc;
    const int steps = 40 * PictureScale(painter);
    for (int i = 0; i <= steps; ++i) {
        arc << pointAt(leaderTop + (phi - leaderTop) * i / steps);
    }
    painter.drawPolyline(arc);
    painter.restore();
    // The arc is within a few degrees of upright here, so upright pixel
    // arrowheads stay sharp: one touches the horizontal from below, the
    // other the sloping edge from above.
    const QPointF atLine = pointAt(0.0);
    const QPointF atEdge = pointAt(phi);
    DrawPixelArrowhead(painter, QPoint(static_cast<int>(atLine.x()), 39), Towards::Up);
    const int edgeX = static_cast<int>(std::lround(atEdge.x()));
    DrawPixelArrowhead(painter, QPoint(edgeX, static_cast<int>(std::floor(TopEdgeAt(edgeX))) - 1), Towards::Down);

    DrawCentredText(painter, QString(QChar(0x03C6)), LetteringFont(18), QPointF(99.5, 18.5));
}

}  // namespace

QImage DrawSideView(int scale) {
    QImage image = BlankPicture(kWidth, kHeight, scale);
    PaintBodies(image);
    QPainter painter(&image);
    AlignWithPixels(painter);
    OutlineBodies(painter);
    DrawDiameterMarks(painter);
    DrawRadialStep(painter);
    DrawLengthMark(painter);
    DrawConeAngle(painter);
    painter.setPen(LinePen(painter));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(3, 2, 245 - 3, 122 - 2);
    painter.end();
    return image;
}

}  // namespace quillmere::pictures
