#pragma once

// A colour as its red, green and blue bytes: a pen's ink and a fill, a
// control's fixed colours and the printer's fill colour alike. Each edition
// makes its own from it at its edge (a QColor, GDI's COLORREF with RGB(), a
// CSS rgb()).

#include <cstdint>

namespace quillmere {

struct Colour {
    std::uint8_t Red = 0, Green = 0, Blue = 0;
    bool operator==(const Colour&) const = default;
};

}  // namespace quillmere
