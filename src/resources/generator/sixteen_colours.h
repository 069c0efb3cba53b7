#pragma once

// The standard 16-colour palette of icons and cursors, in the order of its
// indices in a 4-bit bitmap.

#include <QRgb>
#include <QVector>

#include <optional>

namespace quillmere::pictures {

const QVector<QRgb>& SixteenColours();

// Index of an opaque colour in the palette, or nothing if it is not one of
// the sixteen.
std::optional<int> SixteenColourIndex(QRgb colour);

}  // namespace quillmere::pictures
