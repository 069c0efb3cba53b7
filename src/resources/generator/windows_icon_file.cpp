/*
 * Builds Windows icon and cursor files. Store checks each image's size and encodes it by its form:
 * a 4-bit palette bitmap with an AND mask, a 32-bit bitmap with a mask, or a whole PNG.
 * ResourceFile then writes a 6-byte header and one 16-byte entry per image, then the images in the
 * same order, each entry holding its image's size and offset. IconFile fails if any image fails;
 * SixteenColourCursor stores one 4-bit image with a hot spot.
 */
#include "windows_icon_file.h"

#include "sixteen_colours.h"

#include <QBuffer>
#include <QDataStream>
#include <QIODevice>

#include <utility>

namespace quillmere::pictures {
namespace {

constexpr quint16 kIconType = 1;
constexpr quint16 kCursorType = 2;
constexpr int kHeaderSize = 6;
constexpr int kEntrySize = 16;
constexpr quint32 kInfoHeaderSize = 40;

// A stored image with what its directory entry says of it.
struct StoredImage {
    int width;
    int height;
    int paletteSize;  // 0: no palette
    // 4 or 32; PNG images are also listed as 32.
    int bitsPerPixel;
    QByteArray bytes;
};

// Sides from 1 to 256 and a width that is a multiple of 8; a width of 24 is accepted and 20 is
// not.
bool StorableSize(const QImage& image) {
    return image.width() > 0 && image.width() <= 256 && image.height() > 0 && image.height() <= 256 &&
           image.width() % 8 == 0;
}

// Rows of a bitmap run bottom-up and are padded to four bytes.
int RowBytes(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

// The AND mask: a set bit leaves the screen as it is.
QByteArray TransparencyMask(const QImage& image) {
    // The mask has one bit per pixel. A width of 24 gives 24 bits, padded to 4 bytes a row.
    const int rowBytes = RowBytes(image.width(), 1);
    QByteArray mask(rowBytes * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        // Image row y goes to bitmap row height - 1 - y, so the top row comes last.
        const int row = image.height() - 1 - y;
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) continue;
            char& byte = mask[row * rowBytes + x / 8];
            // The leftmost pixel is the most significant bit: x 0 sets 0x80, and x 9 sets 0x40 in
            // the second byte.
            byte = static_cast<char>(byte | (0x80 >> (x % 8)));
        }
    }
    return mask;
}

// The bitmap's header: its height counts the colour image and the mask.
void WriteInfoHeader(QDataStream& out, const QImage& image, int bitsPerPixel, int paletteSize, qsizetype bitsSize) {
    // The fields, in order: one plane, the depth, no compression, the data size, zero resolution,
    // and the number of palette colours, all of them counted as important.
    out << kInfoHeaderSize << qint32(image.width()) << qint32(2 * image.height()) << quint16(1) << quint16(bitsPerPixel)
        << quint32(0) << quint32(bitsSize) << qint32(0) << qint32(0) << quint32(paletteSize) << quint32(0);
}

// Two pixels per byte, the even x in the high nibble. A transparent pixel stores index 0 and is
// hidden by its mask bit. A partly transparent or off-palette pixel makes the whole image fail.
std::optional<StoredImage> SixteenColourBitmap(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int rowBytes = RowBytes(image.width(), 4);
    QByteArray colourBits(rowBytes * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        const int row = image.height() - 1 - y;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            int index = 0;  // black under a set mask bit
            if (qAlpha(pixel) != 0) {
                const std::optional<int> found = SixteenColourIndex(pixel);
                if (qAlpha(pixel) != 255 || !found) return std::nullopt;
                index = *found;
            }
            char& byte = colourBits[row * rowBytes + x / 2];
            // Index 9 at x 0 and index 15 at x 1 give the byte 0x9F.
            byte = static_cast<char>(byte | (x % 2 == 0 ? index << 4 : index));
        }
    }
    const QByteArray mask = TransparencyMask(image);
    const QVector<QRgb>& palette = SixteenColours();
    StoredImage stored{image.width(), image.height(), static_cast<int>(palette.size()), 4, {}};
    QDataStream out(&stored.bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // For 32 x 32 this is 16 * 32 colour bytes plus 4 * 32 mask bytes, 640 in all.
    WriteInfoHeader(out, image, 4, stored.paletteSize, colourBits.size() + mask.size());
    for (const QRgb colour : palette) {
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    }
    out.writeRawData(colourBits.constData(), static_cast<int>(colourBits.size()));
    out.writeRawData(mask.constData(), static_cast<int>(mask.size()));
    return stored;
}

// Four bytes per pixel (blue, green, red, alpha), so rows need no padding. The mask is still
// written after them, built from the same alpha.
StoredImage TrueColourBitmap(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const QByteArray mask = TransparencyMask(image);
    StoredImage stored{image.width(), image.height(), 0, 32, {}};
    QDataStream out(&stored.bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    WriteInfoHeader(out, image, 32, 0, 4LL * image.width() * image.height() + mask.size());
    for (int row = image.height() - 1; row >= 0; --row) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, row);
            out << quint8(qBlue(pixel)) << quint8(qGreen(pixel)) << quint8(qRed(pixel)) << quint8(qAlpha(pixel));
        }
    }
    out.writeRawData(mask.constData(), static_cast<int>(mask.size()));
    return stored;
}

// The whole PNG file is the image data. The result is nothing if the buffer cannot open or the
// save fails.
std::optional<StoredImage> PngImage(const QImage& image) {
    StoredImage stored{image.width(), image.height(), 0, 32, {}};
    QBuffer buffer(&stored.bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) {
        return std::nullopt;
    }
    return stored;
}

// The size check applies to every form, PNG included.
std::optional<StoredImage> Store(const IconImage& image) {
    if (!StorableSize(image.image)) return std::nullopt;
    switch (image.form) {
        case IconForm::SixteenColours:
            return SixteenColourBitmap(image.image);
        case IconForm::TrueColour:
            return TrueColourBitmap(image.image);
        case IconForm::Png:
            return PngImage(image.image);
    }
    // Reached only for a form outside the three handled ones.
    return std::nullopt;
}

// The directory and the images after it. An icon's entry names its planes
// and depth where a cursor's names its hot spot.
QByteArray ResourceFile(quint16 type, const std::vector<StoredImage>& images, QPoint hotSpot) {
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // A reserved zero, the type (1 for icons, 2 for cursors) and the count of images.
    out << quint16(0) << type << quint16(images.size());
    // The first image follows the header and all entries; two images start at 6 + 32 = 38.
    quint32 offset = kHeaderSize + kEntrySize * static_cast<quint32>(images.size());
    for (const StoredImage& image : images) {
        // A side of 256 is written as 0.
        out << quint8(image.width % 256) << quint8(image.height % 256) << quint8(image.paletteSize) << quint8(0);
        if (type == kCursorType) {
            out << quint16(hotSpot.x()) << quint16(hotSpot.y());
        } else {
            out << quint16(1) << quint16(image.bitsPerPixel);
        }
        out << quint32(image.bytes.size()) << offset;
        // Images are written in entry order by the loop below, so each offset is the sum of the
        // sizes before it.
        offset += static_cast<quint32>(image.bytes.size());
    }
    for (const StoredImage& image : images)
        out.writeRawData(image.bytes.constData(), static_cast<int>(image.bytes.size()));
    return file;
}

}  // namespace

// An empty list gives a header with a count of 0 and no images. The hot spot is not written for
// icons.
std::optional<QByteArray> IconFile(const std::vector<IconImage>& images) {
    std::vector<StoredImage> stored;
    for (const IconImage& image : images) {
        std::optional<StoredImage> one = Store(image);
        if (!one) return std::nullopt;
        stored.push_back(*std::move(one));
    }
    return ResourceFile(kIconType, stored, QPoint());
}

std::optional<QByteArray> SixteenColourCursor(const QImage& image, QPoint hotSpot) {
    if (!StorableSize(image)) return std::nullopt;
    std::optional<StoredImage> stored = SixteenColourBitmap(image);
    if (!stored) return std::nullopt;
    // The hot spot is written as two unsigned 16-bit numbers in the single entry.
    return ResourceFile(kCursorType, {*std::move(stored)}, hotSpot);
}

}  // namespace quillmere::pictures
