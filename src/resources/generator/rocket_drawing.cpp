/*
 * Builds the rocket icon from one ordered list of coloured vector parts on a 32-unit grid, which
 * three renderers share. DrawRocketIcon32 paints the parts at one unit per pixel without
 * antialiasing, then blackens every empty pixel that touches a painted one. DrawRocketIcon scales
 * the grid to any size: it first strokes the united silhouette with a black pen, then paints the
 * parts over it. RocketIconSvg writes the same silhouette and parts as SVG paths.
 * ToIndexedSixteenColours turns a rendering into an 8-bit indexed image holding the sixteen
 * palette colours plus one transparent entry.
 */
#include "rocket_drawing.h"

#include "sixteen_colours.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>

#include <cmath>
#include <numbers>
#include <vector>

namespace quillmere::pictures {
namespace {

// Every part coordinate is in these units. DrawRocketIcon scales by size / kGrid, so a size of 64
// gives 2 pixels per unit.
constexpr double kGrid = 32.0;
constexpr double kOutlineWidth = 1.0;  // in grid units, outside the shapes

// One filled shape with an opaque colour; a part's place in the list is its paint order.
struct Part {
    QPainterPath shape;
    QRgb colour;
};

// Axis-aligned rectangle between two corners; Box(16, 2, 17, 3) covers one unit square, which is
// one pixel at 32 pixels.
QPainterPath Box(double left, double top, double right, double bottom) {
    QPainterPath path;
    path.addPolygon(QPolygonF{{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    path.closeSubpath();
    return path;
}

QPainterPath Polygon(const QPolygonF& points) {
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

// Ogive nose from the tip at y 1 down to its shoulder at y 10, 8 units wide.
QPainterPath Nose() {
    // The half-width is 4 * sqrt(sin(t * pi / 2)): 0 at the tip and 4 at the shoulder. Halfway, at
    // t 0.5, sin gives 0.707 and the root 0.841, so the half-width is about 3.36.
    constexpr double kTip = 1.0;
    constexpr double kShoulder = 10.0;
    constexpr double kHalfWidth = 4.0;
    QPolygonF right;
    QPolygonF left;
    constexpr int kSteps = 18;
    for (int i = 0; i <= kSteps; ++i) {
        const double y = kTip + (kShoulder - kTip) * i / kSteps;
        const double t = (y - kTip) / (kShoulder - kTip);
        const double half = kHalfWidth * std::sqrt(std::sin(t * std::numbers::pi / 2.0));
        right << QPointF(16.0 + half, y);
        // Prepending reverses the left side, so right + left runs down one edge and back up the
        // other as one loop; the tip point appears twice.
        left.prepend(QPointF(16.0 - half, y));
    }
    return Polygon(right + left);
}

// Back to front: fins behind the body, highlights on top.
std::vector<Part> RocketParts() {
    constexpr double kLeft = 12.0;
    constexpr double kRight = 20.0;
    // Each colour below is one of the sixteen palette colours. Without antialiasing, the 32-pixel
    // rendering therefore stays inside the palette that ToIndexedSixteenColours accepts.
    const QRgb red = qRgb(255, 0, 0);
    const QRgb darkRed = qRgb(128, 0, 0);
    const QRgb yellow = qRgb(255, 255, 0);
    const QRgb olive = qRgb(128, 128, 0);
    const QRgb green = qRgb(0, 255, 0);
    const QRgb darkGreen = qRgb(0, 128, 0);
    const QRgb silver = qRgb(192, 192, 192);
    const QRgb grey = qRgb(128, 128, 128);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb navy = qRgb(0, 0, 128);

    const QPainterPath nose = Nose();
    std::vector<Part> parts;
    // Swept fins, one to each side.
    parts.push_back({Polygon(QPolygonF{{kLeft, 18}, {kLeft, 28}, {6, 31}, {6, 27}}), yellow});
    parts.push_back({Polygon(QPolygonF{{kRight, 18}, {kRight, 28}, {26, 31}, {26, 27}}), yellow});
    // Olive over the lower edge of the right fin shades it.
    parts.push_back({Polygon(QPolygonF{{kRight, 25}, {kRight, 28}, {26, 31}, {26, 29}}), olive});
    // Nozzle under the base.
    parts.push_back({Polygon(QPolygonF{{14, 28}, {18, 28}, {19, 30}, {13, 30}}), grey});
    // Nose, its shaded side and the yellow flecks at its tip.
    parts.push_back({nose, red});
    // Clipping the nose to the strip right of x 18 keeps the shade inside the curved outline. The
    // band, body and base below shade the same strip.
    parts.push_back({nose.intersected(Box(18, 0, kRight, 10)), darkRed});
    parts.push_back({Box(16, 2, 17, 3), yellow});
    parts.push_back({Box(15, 4, 16, 5), yellow});
    parts.push_back({Box(17, 5, 18, 6), yellow});
    // Band below the nose.
    parts.push_back({Box(kLeft, 10, kRight, 12), green});
    parts.push_back({Box(18, 10, kRight, 12), darkGreen});
    // Silver body: light grey, white highlights on the left, dark on the right.
    parts.push_back({Box(kLeft, 12, kRight, 23), silver});
    parts.push_back({Box(13, 12, 14, 23), white});
    parts.push_back({Box(15, 13, 16, 16), white});
    parts.push_back({Box(18, 12, kRight, 23), grey});
    // Blue base section.
    parts.push_back({Box(kLeft, 23, kRight, 28), blue});
    parts.push_back({Box(18, 23, kRight, 28), navy});
    return parts;
}

// United and simplified, overlapping parts merge into one outline, so the stroke follows only the
// outer edge and not the seams between parts.
QPainterPath Silhouette(const std::vector<Part>& parts) {
    QPainterPath silhouette;
    for (const Part& part : parts) silhouette = silhouette.united(part.shape);
    return silhouette.simplified();
}

// Each fill polygon becomes one subpath "M x y L x y ... Z" in grid units, which match the SVG
// viewBox; the trailing space is trimmed.
QString SvgPathData(const QPainterPath& path) {
    QString data;
    QTextStream out(&data);
    for (const QPolygonF& polygon : path.toFillPolygons()) {
        for (int i = 0; i < polygon.size(); ++i) {
            out << (i == 0 ? "M" : "L") << polygon[i].x() << ' ' << polygon[i].y() << ' ';
        }
        out << "Z ";
    }
    return data.trimmed();
}

// Each channel becomes two zero-padded hex digits; navy, qRgb(0, 0, 128), gives "#000080".
QString SvgColour(QRgb colour) {
    return QStringLiteral("#%1%2%3")
        .arg(qRed(colour), 2, 16, QLatin1Char('0'))
        .arg(qGreen(colour), 2, 16, QLatin1Char('0'))
        .arg(qBlue(colour), 2, 16, QLatin1Char('0'));
}

}  // namespace

QImage DrawRocketIcon32() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own scope, so painting is finished before the pixels are read
        // below.
        QPainter painter(&image);
        // With antialiasing off, each covered pixel takes a part's colour exactly and no blends
        // appear.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        for (const Part& part : RocketParts()) {
            painter.setBrush(QColor(part.colour));
            painter.drawPath(part.shape);
        }
    }
    // The outline: every empty pixel beside a painted one turns black.
    const QImage painted = image.copy();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (qAlpha(painted.pixel(x, y)) != 0) continue;
            // Only the four edge neighbours count, so a pixel that touches the shape only
            // diagonally stays empty.
            const bool besideShape =
                (x > 0 && qAlpha(painted.pixel(x - 1, y)) != 0) || (x < 31 && qAlpha(painted.pixel(x + 1, y)) != 0) ||
                (y > 0 && qAlpha(painted.pixel(x, y - 1)) != 0) || (y < 31 && qAlpha(painted.pixel(x, y + 1)) != 0);
            if (besideShape) image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return image;
}

QImage DrawRocketIcon(int size) {
    // Painting is done in the premultiplied format and converted to ARGB32 on return.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(size / kGrid, size / kGrid);
    const std::vector<Part> parts = RocketParts();
    // The stroke straddles the silhouette edge. The parts painted afterwards cover its inner half,
    // leaving kOutlineWidth of black outside; miter joins keep the corners square.
    painter.setPen(QPen(Qt::black, 2 * kOutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::black);
    painter.drawPath(Silhouette(parts));
    painter.setPen(Qt::NoPen);
    for (const Part& part : parts) {
        painter.setBrush(QColor(part.colour));
        painter.drawPath(part.shape);
    }
    // The painter must end before the image is converted, so that all painting is in it.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString RocketIconSvg() {
    const std::vector<Part> parts = RocketParts();
    QString svg;
    QTextStream out(&svg);
    // The SVG layers its paths like DrawRocketIcon: the stroked black silhouette first, then each
    // part in list order.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n"
        << "  <path d=\"" << SvgPathData(Silhouette(parts))
        << "\" fill=\"#000000\" fill-rule=\"evenodd\" stroke=\"#000000\" stroke-width=\"" << 2 * kOutlineWidth
        << "\" stroke-linejoin=\"miter\"/>\n";
    for (const Part& part : parts) {
        out << "  <path d=\"" << SvgPathData(part.shape) << "\" fill=\"" << SvgColour(part.colour)
            << "\" fill-rule=\"evenodd\"/>\n";
    }
    out << "</svg>\n";
    return svg;
}

std::optional<QImage> ToIndexedSixteenColours(const QImage& image) {
    // The table gets 17 entries; index 16 is fully transparent black.
    QVector<QRgb> table = SixteenColours();
    table.append(qRgba(0, 0, 0, 0));
    const int transparent = static_cast<int>(table.size()) - 1;
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                indexed.setPixel(x, y, static_cast<uint>(transparent));
                continue;
            }
            const std::optional<int> index = SixteenColourIndex(pixel);
            // The palette lookup ignores alpha, so a partly transparent pixel, such as an
            // antialiased edge, is refused here. One refused pixel makes the whole conversion
            // return nothing.
            if (qAlpha(pixel) != 255 || !index) return std::nullopt;
            indexed.setPixel(x, y, static_cast<uint>(*index));
        }
    }
    return indexed;
}

}  // namespace quillmere::pictures
