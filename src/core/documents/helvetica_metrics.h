#pragma once

// Where each character of a text is drawn from in a PDF that embeds no
// font: the standard Helvetica in WinAnsiEncoding, the standard Symbol for
// the Greek letters, and '?' in Helvetica for any other character; with its
// advance in thousandths of an em, as the fonts' own metrics give it.
//
//   BaseFontGlyphFor(U'A')      -> {Helvetica, 0x41, 667}
//   BaseFontGlyphFor(U'\u00b0') -> {Helvetica, 0xb0, 400}   (degree)
//   BaseFontGlyphFor(U'\u03c6') -> {Symbol, 0x66, 521}      (phi)
//   BaseFontGlyphFor(U'\u4e00') -> {Helvetica, '?', 556}

namespace quillmere {

enum class BaseFont { Helvetica, Symbol };

struct BaseFontGlyph {
    BaseFont Font = BaseFont::Helvetica;
    unsigned char Code = '?';  // in the font's encoding
    int Width = 0;             // thousandths of an em
    bool operator==(const BaseFontGlyph&) const = default;
};

BaseFontGlyph BaseFontGlyphFor(char32_t character);

// Helvetica's vertical extent, thousandths of an em: its font box, which
// holds every glyph, capitals' overshoot and accents included, so that text
// set a line's ascent below a band's top never reaches above it.
inline constexpr int kHelveticaAscent = 931;
inline constexpr int kHelveticaDescent = 225;

}  // namespace quillmere
