#pragma once

// The About dialog's design: 5730 x 3555 twips (382 x 237 pixels at 96 dpi),
// the rocket, the title, version and description, the web link, an etched
// line and two buttons. OK is the default and the cancel button and has the
// focus at start.

#include "core/forms/control_layout.h"

namespace quillmere {

const FormDesign& AboutDesign();

}  // namespace quillmere
