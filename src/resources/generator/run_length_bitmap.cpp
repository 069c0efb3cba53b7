/*
 * Writes a bitmap in two passes over the picture. The first gathers the distinct colours, with
 * alpha forced opaque, into a palette in order of first appearance and stops at 256. The second
 * encodes the rows bottom-up as (count, index) pairs with end-of-line and end-of-bitmap markers.
 * The 14-byte file header, the 40-byte info header and the palette then go before the encoded
 * pixels.
 */
#include "run_length_bitmap.h"

#include <QHash>
#include <QVector>

namespace quillmere::pictures {
namespace {

void AppendLittle(QByteArray& bytes, quint32 value, int size) {
    for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::optional<QByteArray> RunLengthBitmap(const QImage& picture) {
    // RGB32 drops transparency. Or-ing in 0xFF000000 makes the keys in both passes agree whatever
    // the alpha byte holds.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QVector<QRgb> palette;
    QHash<QRgb, int> indexOf;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = row[x] | 0xFF000000u;
            if (indexOf.contains(colour)) continue;
            // Reached only when a 257th distinct colour appears.
            if (palette.size() == 256) return std::nullopt;
            indexOf.insert(colour, static_cast<int>(palette.size()));
            palette.append(colour);
        }
    }
    // Rows from the bottom up, each as runs of one colour (at most 255
    // pixels), then the end of the line; the end of the bitmap last.
    QByteArray pixels;
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            const int index = indexOf.value(row[x] | 0xFF000000u);
            int run = 1;
            while (x + run < image.width() && run < 255 && indexOf.value(row[x + run] | 0xFF000000u) == index) ++run;
            pixels.append(static_cast<char>(run));
            pixels.append(static_cast<char>(index));
            x += run;
        }
        pixels.append('\0');
        // Each row ends with 0 0, except the last one written (y 0), which ends with 0 1, the end
        // of the bitmap.
        pixels.append(static_cast<char>(y == 0 ? 1 : 0));
    }
    // For 16 colours this is 14 + 40 + 64 = 118, the offset of the pixel data.
    const quint32 headers = 14 + 40 + 4 * static_cast<quint32>(palette.size());
    QByteArray file("BM");
    AppendLittle(file, headers + static_cast<quint32>(pixels.size()), 4);
    AppendLittle(file, 0, 4);
    AppendLittle(file, headers, 4);
    AppendLittle(file, 40, 4);
    AppendLittle(file, static_cast<quint32>(image.width()), 4);
    AppendLittle(file, static_cast<quint32>(image.height()), 4);
    AppendLittle(file, 1, 2);
    AppendLittle(file, 8, 2);
    AppendLittle(file, 1, 4);  // BI_RLE8
    AppendLittle(file, static_cast<quint32>(pixels.size()), 4);
    AppendLittle(file, 3780, 4);  // 96 dpi, in dots per metre
    AppendLittle(file, 3780, 4);
    AppendLittle(file, static_cast<quint32>(palette.size()), 4);
    AppendLittle(file, 0, 4);
    // Palette entries are blue, green, red and a zero byte.
    for (const QRgb colour : palette) {
        file.append(static_cast<char>(qBlue(colour)));
        file.append(static_cast<char>(qGreen(colour)));
        file.append(static_cast<char>(qRed(colour)));
        file.append('\0');
    }
    file.append(pixels);
    return file;
}

}  // namespace quillmere::pictures
