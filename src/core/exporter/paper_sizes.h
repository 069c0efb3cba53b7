#pragma once

// The paper sizes the exporter lays sheets out on: the named ones and a size
// of the user's own (24x36in), in millimetres and inches.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/drawing/plane.h"

namespace quillmere {

struct Paper {
    std::string Name;  // as the output names it: "a1", "tabloid", "24x36in"
    double WidthMm = 0;
    double HeightMm = 0;

    bool operator==(const Paper&) const = default;

    static Paper Letter();
    static Paper A4();
};

// A name of the table (any letter case; "ansi-b" and "ledger" give tabloid),
// or WxH with a unit, in, mm or cm: "24x36in", "610x914mm". Nothing else.
std::optional<Paper> PaperFromName(std::string_view name);
// Every name PaperFromName takes, for the message that refuses one.
extern const char* const kPaperNames;
// Width and height in inches, as given (portrait for the named ones).
Size PaperSizeInches(const Paper& paper);
// The table, portrait, in its order: a size's first name is the one shown.
std::span<const Paper> NamedPapers();

// The paper whose portrait size in whole millimetres is the one given, as
// a locale states it (216 x 279 is letter); A4 for any other size.
Paper PaperForMillimetres(int widthMm, int heightMm);

// The paper that a Windows locale states by its number (that of
// LOCALE_IPAPERSIZE, the printers' paper numbers): 1 letter, 5 legal, 8 A3,
// 9 A4, and the table's others that have one; A4 for any other number.
Paper PaperForWindowsNumber(int number);

// A printer's paper, portrait, in points: the table's paper within a point of
// it, else one named by its size in inches ("8.5x13in").
Paper PaperForPoints(double widthPoints, double heightPoints);

}  // namespace quillmere
