#pragma once

// The exporter's papers as Qt page sizes, for the tests and fuzzers that
// check the table against Qt's; the table itself is the core's.

#include <QPageSize>

#include "core/drawing/plane.h"
#include "core/exporter/paper_sizes.h"

namespace quillmere {

// Width and height in inches, as given (portrait for the named ones).
Size PaperInches(const Paper& paper);
QPageSize PageSizeOf(const Paper& paper);

}  // namespace quillmere
