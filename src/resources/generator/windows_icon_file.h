#pragma once

// Writes the classic 16-colour icon and cursor files: one 4-bit image with
// its AND mask. Qt writes icons only in true colour, so this small writer
// keeps the pictures in the form the program file carries.

#include <QByteArray>
#include <QImage>
#include <QPoint>

#include <optional>

namespace quillmere::pictures {

// `image` must hold only the sixteen palette colours, opaque, and fully
// transparent pixels; otherwise nothing is returned.
std::optional<QByteArray> SixteenColourIcon(const QImage& image);
std::optional<QByteArray> SixteenColourCursor(const QImage& image, QPoint hotSpot);

}  // namespace quillmere::pictures
