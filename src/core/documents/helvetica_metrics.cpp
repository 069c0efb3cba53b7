/*
 * Maps one Unicode character to the font, code and advance width a PDF with no embedded font draws
 * it with. Printable ASCII and Latin-1 pass straight through as Helvetica codes. The characters
 * WinAnsi puts at 0x80 to 0x9f and the Greek letters are each found by binary search in a table
 * sorted by character. Anything else becomes Helvetica's '?'. Every Helvetica width comes from one
 * table indexed by code minus 0x20, while Symbol's widths travel in the Greek table itself.
 */
#include "core/documents/helvetica_metrics.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace quillmere {

namespace {

// Helvetica's AFM widths for the WinAnsi codes 0x20 to 0xff (the
// metric-compatible Nimbus Sans gives the same numbers). The codes that
// WinAnsi leaves undefined hold the bullet's width; no text reaches them.
constexpr std::uint16_t kHelveticaWidths[224] = {
    278,  278, 355, 556, 556, 889,  667,  191,  333, 333,  389, 584, 278,  333, 278, 278,  // 0x20
    556,  556, 556, 556, 556, 556,  556,  556,  556, 556,  278, 278, 584,  584, 584, 556,  // 0x30
    1015, 667, 667, 722, 722, 667,  611,  778,  722, 278,  500, 667, 556,  833, 722, 778,  // 0x40
    667,  778, 722, 667, 611, 722,  667,  944,  667, 667,  611, 278, 278,  278, 469, 556,  // 0x50
    333,  556, 556, 500, 556, 556,  278,  556,  556, 222,  222, 500, 222,  833, 556, 556,  // 0x60
    556,  556, 333, 500, 278, 556,  500,  722,  500, 500,  500, 334, 260,  334, 584, 350,  // 0x70
    556,  350, 222, 556, 333, 1000, 556,  556,  333, 1000, 667, 333, 1000, 350, 611, 350,  // 0x80
    350,  222, 222, 333, 333, 350,  556,  1000, 333, 1000, 500, 333, 944,  350, 500, 667,  // 0x90
    278,  333, 556, 556, 556, 556,  260,  556,  333, 737,  370, 556, 584,  333, 737, 333,  // 0xa0
    400,  584, 333, 333, 333, 556,  537,  278,  333, 333,  365, 556, 834,  834, 834, 611,  // 0xb0
    667,  667, 667, 667, 667, 667,  1000, 722,  667, 667,  667, 667, 278,  278, 278, 278,  // 0xc0
    722,  722, 778, 778, 778, 778,  778,  584,  778, 722,  722, 722, 722,  667, 667, 611,  // 0xd0
    556,  556, 556, 556, 556, 556,  889,  500,  556, 556,  556, 556, 278,  278, 278, 278,  // 0xe0
    556,  556, 556, 556, 556, 556,  556,  584,  611, 556,  556, 556, 556,  500, 556, 500,  // 0xf0
};

// A row of kWinAnsiAbove; the rows must stay in ascending order of Character, as the lower_bound
// in BaseFontGlyphFor depends on it.
struct Coded {
    char32_t Character;
    unsigned char Code;
};

// The characters that WinAnsi places at 0x80 to 0x9f, by character.
constexpr Coded kWinAnsiAbove[] = {
    {0x0152, 0x8C}, {0x0153, 0x9C}, {0x0160, 0x8A}, {0x0161, 0x9A}, {0x0178, 0x9F}, {0x017D, 0x8E}, {0x017E, 0x9E},
    {0x0192, 0x83}, {0x02C6, 0x88}, {0x02DC, 0x98}, {0x2013, 0x96}, {0x2014, 0x97}, {0x2018, 0x91}, {0x2019, 0x92},
    {0x201A, 0x82}, {0x201C, 0x93}, {0x201D, 0x94}, {0x201E, 0x84}, {0x2020, 0x86}, {0x2021, 0x87}, {0x2022, 0x95},
    {0x2026, 0x85}, {0x2030, 0x89}, {0x2039, 0x8B}, {0x203A, 0x9B}, {0x20AC, 0x80}, {0x2122, 0x99},
};

// A row of kSymbolGreek, carrying its own width because the Helvetica table holds none of
// Symbol's; rows are kept in ascending order of Character for the search.
struct Greek {
    char32_t Character;
    unsigned char Code;
    std::uint16_t Width;
};

// The Greek letters in Symbol's encoding, with Symbol's AFM widths.
constexpr Greek kSymbolGreek[] = {
    {0x0391, 0x41, 722}, {0x0392, 0x42, 667}, {0x0393, 0x47, 603}, {0x0394, 0x44, 612}, {0x0395, 0x45, 611},
    {0x0396, 0x5A, 611}, {0x0397, 0x48, 722}, {0x0398, 0x51, 741}, {0x0399, 0x49, 333}, {0x039A, 0x4B, 722},
    {0x039B, 0x4C, 686}, {0x039C, 0x4D, 889}, {0x039D, 0x4E, 722}, {0x039E, 0x58, 645}, {0x039F, 0x4F, 722},
    {0x03A0, 0x50, 768}, {0x03A1, 0x52, 556}, {0x03A3, 0x53, 592}, {0x03A4, 0x54, 611}, {0x03A5, 0x55, 690},
    {0x03A6, 0x46, 763}, {0x03A7, 0x43, 722}, {0x03A8, 0x59, 795}, {0x03A9, 0x57, 768}, {0x03B1, 0x61, 631},
    {0x03B2, 0x62, 549}, {0x03B3, 0x67, 411}, {0x03B4, 0x64, 494}, {0x03B5, 0x65, 439}, {0x03B6, 0x7A, 494},
    {0x03B7, 0x68, 603}, {0x03B8, 0x71, 521}, {0x03B9, 0x69, 329}, {0x03BA, 0x6B, 549}, {0x03BB, 0x6C, 549},
    {0x03BC, 0x6D, 576}, {0x03BD, 0x6E, 521}, {0x03BE, 0x78, 493}, {0x03BF, 0x6F, 549}, {0x03C0, 0x70, 549},
    {0x03C1, 0x72, 549}, {0x03C2, 0x56, 439}, {0x03C3, 0x73, 603}, {0x03C4, 0x74, 439}, {0x03C5, 0x75, 576},
    {0x03C6, 0x66, 521}, {0x03C7, 0x63, 549}, {0x03C8, 0x79, 686}, {0x03C9, 0x77, 686},
};

// Indexes the width table at code minus 0x20, so the code must be at least 0x20; every caller here
// passes one. For example, 'A' (0x41) reads entry 33, which is 667.
BaseFontGlyph Helvetica(unsigned char code) { return {BaseFont::Helvetica, code, kHelveticaWidths[code - 0x20]}; }

}  // namespace

BaseFontGlyph BaseFontGlyphFor(char32_t character) {
    // Printable ASCII and Latin-1 are their own codes; the controls and
    // DEL have no glyph.
    if ((character >= 0x20 && character < 0x7F) || (character >= 0xA0 && character <= 0xFF))
        return Helvetica(static_cast<unsigned char>(character));
    // lower_bound gives the first row not below the character, so the check on the next line
    // confirms an exact match. For example, U+2014 finds code 0x97, whose Helvetica width is 1000.
    const auto winAnsi = std::lower_bound(std::begin(kWinAnsiAbove), std::end(kWinAnsiAbove), character,
                                          [](const Coded& row, char32_t c) { return row.Character < c; });
    if (winAnsi != std::end(kWinAnsiAbove) && winAnsi->Character == character) return Helvetica(winAnsi->Code);
    // U+03A2 has no row, so it falls through to '?' like any other character missing from both
    // tables.
    const auto greek = std::lower_bound(std::begin(kSymbolGreek), std::end(kSymbolGreek), character,
                                        [](const Greek& row, char32_t c) { return row.Character < c; });
    if (greek != std::end(kSymbolGreek) && greek->Character == character)
        return {BaseFont::Symbol, greek->Code, greek->Width};
    // '?' is 0x3F, entry 31 of the width table, so an unknown character advances 556.
    return Helvetica('?');
}

}  // namespace quillmere
