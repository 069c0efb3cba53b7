#pragma once

// The paper sizes the exporter lays sheets out on, and the one the user's
// locale names.

#include <QPageSize>
#include <QSizeF>

#include <optional>
#include <string_view>

namespace quillmere {

enum class Paper { Letter, A4, Legal, Tabloid, A3 };

// "letter", "a4", "legal", "tabloid", "a3" (any letter case); nothing else.
std::optional<Paper> PaperFromName(std::string_view name);
const char* PaperName(Paper paper);
// Width and height in inches, portrait.
QSizeF PaperInches(Paper paper);
QPageSize PageSizeOf(Paper paper);

// The paper whose portrait size in whole millimetres is the one given, as
// the locale states it (216 x 279 is letter); A4 for any other size.
Paper PaperForMillimetres(int widthMm, int heightMm);

// The paper of the user's locale (LC_PAPER), A4 when it names none.
Paper LocalePaper();

}  // namespace quillmere
