#pragma once

// The main window's design: 9345 x 6450 twips (623 x 430 pixels at 96 dpi),
// the button face behind twenty-one controls in tab order, Picture1 first.

#include "core/forms/control_layout.h"

namespace quillmere {

const FormDesign& Form1Design();

}  // namespace quillmere
