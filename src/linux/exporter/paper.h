#pragma once

// The exporter's papers as Qt page sizes, and the one the user's locale
// names; the table itself is the core's.

#include <QPageSize>

#include <optional>
#include <string>

#include "core/drawing/plane.h"
#include "core/exporter/paper_sizes.h"

namespace quillmere {

// Width and height in inches, as given (portrait for the named ones).
Size PaperInches(const Paper& paper);
QPageSize PageSizeOf(const Paper& paper);
// The table's name of a page size, or nothing for a size not in it.
std::optional<std::string> PaperNameOf(const QPageSize& size);

// The paper of the user's locale (LC_PAPER), A4 when it names none.
Paper LocalePaper();

}  // namespace quillmere
