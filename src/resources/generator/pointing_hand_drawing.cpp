/*
 * Builds the 32 x 32 pointing-hand cursor image from a grid of characters, one character per
 * pixel. Each row string is read left to right. B, W and G become opaque black, white and light
 * grey; any other character, including '.', leaves the pixel fully transparent. The lower rows of
 * the grid are all '.', so the hand fills only the upper part of the image.
 */
#include "pointing_hand_drawing.h"

#include <array>
#include <string_view>

namespace quillmere::pictures {
namespace {

// Drawn pixel by pixel: at this size a cursor reads best hand-placed.
// B black outline, W white, G grey shading, '.' transparent.
constexpr std::array<std::string_view, 32> kHand{
    "................................", "............BB..................", "...........BWWB.................",
    "...........BWWB.................", "...........BWWB.................", "...........BWWB.................",
    "...........BWWB.................", "...........BWWBBB...............", "...........BWWBWWBBB............",
    "...........BWWBWWBWWBB..........", "...........BWWBWWBWWBWB.........", "........BB.BWWBWWBWWBWGB........",
    ".......BWWBBWWBWWBWWBWGB........", ".......BWWWBWWWWWWWWWWGB........", "........BWWBWWWWWWWWWWGB........",
    "........BWWWWWWWWWWWWWGB........", ".........BWWWWWWWWWWWWGB........", ".........BWWWWWWWWWWWWGB........",
    "..........BWWWWWWWWWWWGB........", "..........BWWWWWWWWWWGB.........", "...........BWWWWWWWWWGB.........",
    "...........BWWWWWWWWWGB.........", "............BWWWWWWWWGB.........", "............BBBBBBBBBBB.........",
    "................................", "................................", "................................",
    "................................", "................................", "................................",
    "................................", "................................",
};

}  // namespace

QImage DrawPointingHand() {
    // ARGB32 lets the '.' pixels carry zero alpha; the image starts uninitialised, so the loop
    // below sets every pixel.
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            QRgb colour = qRgba(0, 0, 0, 0);
            // Indexes row y at column x; the loops rely on each of the 32 rows being 32 characters
            // long.
            switch (kHand[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
                case 'B':
                    colour = qRgb(0, 0, 0);
                    break;
                case 'W':
                    colour = qRgb(255, 255, 255);
                    break;
                case 'G':
                    // Light grey, for the shading down the hand's right side.
                    colour = qRgb(192, 192, 192);
                    break;
                default:
                    break;
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

}  // namespace quillmere::pictures
