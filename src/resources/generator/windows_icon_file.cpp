#include "windows_icon_file.h"

#include "sixteen_colours.h"

#include <QDataStream>
#include <QIODevice>

namespace quillmere::pictures {
namespace {

constexpr quint16 kIconType = 1;
constexpr quint16 kCursorType = 2;
constexpr int kHeaderSize = 6;
constexpr int kEntrySize = 16;
constexpr int kInfoHeaderSize = 40;

std::optional<QByteArray> SixteenColourFile(const QImage& source, quint16 type, QPoint hotSpot) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    if (width <= 0 || width > 256 || height <= 0 || height > 256 || width % 8 != 0) return std::nullopt;

    // Rows run bottom-up and are padded to four bytes.
    const int colourRowBytes = ((width * 4 + 31) / 32) * 4;
    const int maskRowBytes = ((width + 31) / 32) * 4;
    QByteArray colourBits(colourRowBytes * height, '\0');
    QByteArray maskBits(maskRowBytes * height, '\0');
    for (int y = 0; y < height; ++y) {
        const int row = height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            int index = 0;  // black under a set mask bit leaves the screen as it is
            if (qAlpha(pixel) == 0) {
                maskBits[row * maskRowBytes + x / 8] =
                    static_cast<char>(maskBits[row * maskRowBytes + x / 8] | (0x80 >> (x % 8)));
            } else {
                const std::optional<int> found = SixteenColourIndex(pixel);
                if (qAlpha(pixel) != 255 || !found) return std::nullopt;
                index = *found;
            }
            char& byte = colourBits[row * colourRowBytes + x / 2];
            byte = static_cast<char>(byte | (x % 2 == 0 ? index << 4 : index));
        }
    }

    const QVector<QRgb>& palette = SixteenColours();
    const int imageBytes = kInfoHeaderSize + 4 * static_cast<int>(palette.size()) +
                           static_cast<int>(colourBits.size() + maskBits.size());
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << type << quint16(1);
    out << quint8(width == 256 ? 0 : width) << quint8(height == 256 ? 0 : height) << quint8(16) << quint8(0);
    if (type == kCursorType) {
        out << quint16(hotSpot.x()) << quint16(hotSpot.y());
    } else {
        out << quint16(1) << quint16(4);  // planes, bits per pixel
    }
    out << quint32(imageBytes) << quint32(kHeaderSize + kEntrySize);
    // The bitmap's height counts the colour image and the mask together.
    out << quint32(kInfoHeaderSize) << qint32(width) << qint32(2 * height) << quint16(1) << quint16(4)
        << quint32(0) << quint32(colourBits.size() + maskBits.size()) << qint32(0) << qint32(0)
        << quint32(palette.size()) << quint32(0);
    for (const QRgb colour : palette) {
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    }
    out.writeRawData(colourBits.constData(), static_cast<int>(colourBits.size()));
    out.writeRawData(maskBits.constData(), static_cast<int>(maskBits.size()));
    return file;
}

}  // namespace

std::optional<QByteArray> SixteenColourIcon(const QImage& image) {
    return SixteenColourFile(image, kIconType, QPoint());
}

std::optional<QByteArray> SixteenColourCursor(const QImage& image, QPoint hotSpot) {
    return SixteenColourFile(image, kCursorType, hotSpot);
}

}  // namespace quillmere::pictures
