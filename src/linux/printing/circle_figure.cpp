/*
 * Turns the core's circle outline into a Qt path made of a start point and then straight or cubic
 * pieces, closed for whole circles and pie slices. The result carries a flag that tells the caller
 * whether the fill applies.
 */
#include "linux/printing/circle_figure.h"

namespace quillmere {
namespace {

QPointF ToQt(OutlinePoint point) { return {point.X, point.Y}; }

}  // namespace

QPainterPath PathOfOutline(const CircleOutline& outline) {
    QPainterPath path;
    // An outline that does not draw gives an empty path with no start point.
    if (!outline.Draws()) return path;
    path.moveTo(ToQt(outline.Start));
    for (const OutlineSegment& piece : outline.Pieces) {
        if (piece.Shape == OutlineSegment::Kind::Line) path.lineTo(ToQt(piece.End));
        else path.cubicTo(ToQt(piece.Control1), ToQt(piece.Control2), ToQt(piece.End));
    }
    if (outline.Closed) path.closeSubpath();
    return path;
}

CircleFigure MakeCircleFigure(QPointF centre, double radiusX, double radiusY, std::optional<float> start,
                              std::optional<float> end) {
    const CircleOutline outline = MakeCircleOutline({centre.x(), centre.y()}, radiusX, radiusY, start, end);
    return {PathOfOutline(outline), outline.Closed};
}

}  // namespace quillmere
