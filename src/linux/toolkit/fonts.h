#pragma once

// The designs name "MS Sans Serif"; where it is missing, an ordinary
// sans-serif font of the same point size stands in for it.

#include <QFont>

namespace quillmere::linux_edition::toolkit {

QFont SansSerifFont(double pointSize, bool bold = false);

// The default font of windows and buttons: "MS Sans Serif" 8.25 pt.
QFont WindowFont();

}  // namespace quillmere::linux_edition::toolkit
