/*
 * Converts a core figure path to a QPainterPath element by element, keeping moves, lines, cubic
 * curves and closes in their order. Room is reserved for the element count first.
 */
#include "linux/sheets/qt_plane.h"

namespace quillmere::linux_edition {

QPainterPath ToQt(const FigurePath& path) {
    QPainterPath qt;
    qt.reserve(int(path.Elements().size()));
    for (const PathElement& element : path.Elements()) {
        switch (element.Is) {
            case PathElement::Kind::Move:
                qt.moveTo(ToQt(element.To));
                break;
            case PathElement::Kind::Line:
                qt.lineTo(ToQt(element.To));
                break;
            case PathElement::Kind::Cubic:
                qt.cubicTo(ToQt(element.Control1), ToQt(element.Control2), ToQt(element.To));
                break;
            // Closing draws back to the start of the current subpath.
            case PathElement::Kind::Close:
                qt.closeSubpath();
                break;
        }
    }
    return qt;
}

}  // namespace quillmere::linux_edition
