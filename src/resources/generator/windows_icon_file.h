#pragma once

// Writes Windows icon and cursor files. Qt writes icons only as one true-
// colour image, so this small writer keeps the pictures in the forms the
// program file carries: the classic 16-colour image with its AND mask, true
// colour with an alpha channel, and the compressed PNG of the large sizes.

#include <QByteArray>
#include <QImage>
#include <QPoint>

#include <optional>
#include <vector>

namespace quillmere::pictures {

// How one image of an icon file is stored.
enum class IconForm {
    SixteenColours,  // 4 bits a pixel and a mask: only palette colours and full transparency
    TrueColour,      // 32 bits a pixel with alpha, and a mask from the alpha
    Png,             // a PNG file, as Windows keeps its 256-pixel images
};

struct IconImage {
    QImage image;
    IconForm form;
};

// One file with every image, in the order given; nothing if an image cannot
// be stored in its form (a sixteen-colour image with another colour, a side
// over 256 pixels or not a multiple of 8).
std::optional<QByteArray> IconFile(const std::vector<IconImage>& images);

// A 16-colour cursor, one image with its hot spot.
std::optional<QByteArray> SixteenColourCursor(const QImage& image, QPoint hotSpot);

}  // namespace quillmere::pictures
