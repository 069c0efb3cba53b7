#pragma once

// The exporter's papers as Qt page sizes, for the tests and fuzzers that
// check the table against Qt's; the table itself, and its sizes in inches,
// are the core's.

#include <QPageSize>

#include "core/exporter/paper_sizes.h"

namespace quillmere::linux_edition {

QPageSize PageSizeOf(const Paper& paper);

}  // namespace quillmere::linux_edition
