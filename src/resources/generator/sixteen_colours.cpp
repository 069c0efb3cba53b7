/*
 * Keeps the sixteen colours in a static built on the first call and finds a colour's index by its
 * red, green and blue.
 */
#include "sixteen_colours.h"

namespace quillmere::pictures {

const QVector<QRgb>& SixteenColours() {
    static const QVector<QRgb> kColours{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return kColours;
}

std::optional<int> SixteenColourIndex(QRgb colour) {
    const QVector<QRgb>& colours = SixteenColours();
    // Alpha is dropped before the search, so a half-transparent red still gives 9; callers check
    // alpha themselves.
    const int index = static_cast<int>(colours.indexOf(qRgb(qRed(colour), qGreen(colour), qBlue(colour))));
    if (index < 0) return std::nullopt;
    return index;
}

}  // namespace quillmere::pictures
