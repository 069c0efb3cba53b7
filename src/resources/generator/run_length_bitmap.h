#pragma once

// Writes a picture of at most 256 colours as a Windows bitmap file of 8 bits
// a pixel, run-length encoded (BI_RLE8): the diagrams drawn at twice the
// density, a few hundred kilobytes as 24-bit bitmaps, take some tens in
// the program file this way. Qt writes bitmaps uncompressed only.

#include <QByteArray>
#include <QImage>

#include <optional>

namespace quillmere::pictures {

// Nothing when the picture has more than 256 colours.
std::optional<QByteArray> RunLengthBitmap(const QImage& image);

}  // namespace quillmere::pictures
