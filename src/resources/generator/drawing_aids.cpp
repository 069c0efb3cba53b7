#include "drawing_aids.h"

#include <QFontMetrics>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace quillmere::pictures {

void DrawArrowhead(QPainter& painter, QPointF tip, QPointF towards) {
    constexpr double kLength = 6.0;
    constexpr double kHalfWidth = 2.5;
    const double norm = std::hypot(towards.x(), towards.y());
    const QPointF along = towards / norm;
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip - along * kLength;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF{{tip, base + across * kHalfWidth, base - across * kHalfWidth}});
    painter.restore();
}

QImage BlankPicture(int width, int height, int scale) {
    QImage image(width * scale, height * scale, QImage::Format_RGB888);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    return image;
}

int PictureScale(const QPainter& painter) {
    return static_cast<int>(std::lround(painter.device()->devicePixelRatio()));
}

void AlignWithPixels(QPainter& painter) {
    if (PictureScale(painter) != 1) painter.translate(0.5, 0.5);
}

QPen LinePen(const QPainter& painter, const QColor& colour) {
    if (PictureScale(painter) == 1) return QPen(colour, 0);
    // Square corners, as the one-pixel lines of the 1x picture have.
    return QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void DrawPixelArrowhead(QPainter& painter, QPoint tip, Towards towards) {
    // Half-widths of the rows from the tip back, in device pixels beside the
    // line: 6 long and 5 wide at 1x, 12 long and 10 wide (the line's two
    // pixels and 4 on either side) at 2x, there widening in finer steps.
    static constexpr std::array<int, 6> kHalfWidths{0, 0, 1, 1, 2, 2};
    static constexpr std::array<int, 12> kFineHalfWidths{0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4};
    QPoint back;
    QPoint side;
    switch (towards) {
        case Towards::Up:
            back = {0, 1};
            side = {1, 0};
            break;
        case Towards::Down:
            back = {0, -1};
            side = {1, 0};
            break;
        case Towards::Left:
            back = {1, 0};
            side = {0, 1};
            break;
        case Towards::Right:
            back = {-1, 0};
            side = {0, 1};
            break;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (PictureScale(painter) == 1) {
        painter.setPen(QPen(Qt::black, 0));
        for (std::size_t row = 0; row < kHalfWidths.size(); ++row) {
            const QPoint centre = tip + back * static_cast<int>(row);
            const int half = kHalfWidths[row];
            painter.drawLine(centre - side * half, centre + side * half);
        }
    } else {
        // On the device pixels: the tip pixel is the two of the line's width
        // at the tip's end of its 2 x 2 block.
        painter.setWorldTransform(QTransform::fromScale(0.5, 0.5));
        const QPoint block = tip * 2;
        const QPoint start = block + QPoint(back.x() < 0 ? 1 : 0, back.y() < 0 ? 1 : 0);
        for (std::size_t row = 0; row < kFineHalfWidths.size(); ++row) {
            const QPoint centre = start + back * static_cast<int>(row);
            const int half = kFineHalfWidths[row];
            const QSize across = side.x() != 0 ? QSize(2 + 2 * half, 1) : QSize(1, 2 + 2 * half);
            painter.fillRect(QRect(centre - side * half, across), Qt::black);
        }
    }
    painter.restore();
}

QFont LetteringFont(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    // Small letters read best as whole black pixels, the way the hinter
    // places them; grey fringes blur a 7-pixel capital.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QRect InkRect(const QString& text, const QFont& font) { return QFontMetrics(font).tightBoundingRect(text); }

QRect DrawCentredText(QPainter& painter, const QString& text, const QFont& font, QPointF centre) {
    const QRect ink = InkRect(text, font);
    // Whole-pixel baseline so the hinted glyphs stay on the pixel grid.
    const int left = static_cast<int>(std::lround(centre.x() - ink.width() / 2.0)) - ink.left();
    const int baseline = static_cast<int>(std::lround(centre.y() - ink.height() / 2.0)) - ink.top();
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(left, baseline), text);
    painter.restore();
    return ink.translated(left, baseline);
}

QRect DrawSubscripted(QPainter& painter, const QString& letter, const QString& digit, int letterPixelSize,
                      QPointF centre) {
    const QFont letterFont = LetteringFont(letterPixelSize);
    const QFont digitFont = LetteringFont(letterPixelSize * 7 / 10);
    const QRect letterInk = InkRect(letter, letterFont);
    const QRect digitInk = InkRect(digit, digitFont);
    constexpr int kGap = 1;
    constexpr int kDrop = 2;  // the digit's foot sits this far below the letter's
    const int width = letterInk.width() + kGap + digitInk.width();
    const int height = letterInk.height() + kDrop;
    const int left = static_cast<int>(std::lround(centre.x() - width / 2.0));
    const int top = static_cast<int>(std::lround(centre.y() - height / 2.0));
    const int letterBaseline = top - letterInk.top();
    const int digitBaseline = top + height - (digitInk.top() + digitInk.height());
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(letterFont);
    painter.drawText(QPoint(left - letterInk.left(), letterBaseline), letter);
    painter.setFont(digitFont);
    painter.drawText(QPoint(left + letterInk.width() + kGap - digitInk.left(), digitBaseline), digit);
    painter.restore();
    return QRect(left, top, width, height);
}

QColor MetalShade(double across) {
    // Stops of the ramp: position across the tube, grey level.
    static constexpr std::array<std::pair<double, double>, 8> kStops{{
        {0.00, 96},
        {0.06, 176},
        {0.14, 248},
        {0.24, 236},
        {0.40, 196},
        {0.65, 160},
        {0.88, 116},
        {1.00, 84},
    }};
    const double t = std::clamp(across, 0.0, 1.0);
    for (std::size_t i = 1; i < kStops.size(); ++i) {
        if (t <= kStops[i].first) {
            const auto [t0, g0] = kStops[i - 1];
            const auto [t1, g1] = kStops[i];
            const int grey = static_cast<int>(std::lround(g0 + (g1 - g0) * (t - t0) / (t1 - t0)));
            return QColor(grey, grey, grey);
        }
    }
    const int last = static_cast<int>(kStops.back().second);
    return QColor(last, last, last);
}

}  // namespace quillmere::pictures
