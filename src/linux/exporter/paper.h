#pragma once

// The paper sizes the exporter lays sheets out on: the named ones, a size
// of the user's own (24x36in), and the one the user's locale names.

#include <QPageSize>

#include <optional>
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

// A name of the table (any letter case; "ansi-b" and "ledger" name tabloid),
// or WxH with a unit, in, mm or cm: "24x36in", "610x914mm". Nothing else.
std::optional<Paper> PaperFromName(std::string_view name);
// Every name PaperFromName takes, for the message that refuses one.
extern const char* const kPaperNames;
// Width and height in inches, as given (portrait for the named ones).
Size PaperInches(const Paper& paper);
QPageSize PageSizeOf(const Paper& paper);
// The table's name of a page size, or nothing for a size not in it.
std::optional<std::string> PaperNameOf(const QPageSize& size);

// The paper whose portrait size in whole millimetres is the one given, as
// the locale states it (216 x 279 is letter); A4 for any other size.
Paper PaperForMillimetres(int widthMm, int heightMm);

// The paper of the user's locale (LC_PAPER), A4 when it names none.
Paper LocalePaper();

}  // namespace quillmere
