#pragma once

// The paper that the user's locale names (LC_PAPER), for a file written
// with no printer named and for a print queue that names no paper:
//
//   LC_PAPER=en_US.UTF-8 -> letter
//   LC_PAPER=de_DE.UTF-8 -> a4
//   LC_PAPER unset, or C -> a4

#include "core/exporter/paper_sizes.h"

namespace quillmere::linux_edition {

// The locale's paper, A4 when it names none.
Paper LocalePaper();

}  // namespace quillmere::linux_edition
