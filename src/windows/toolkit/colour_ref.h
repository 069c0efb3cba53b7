#pragma once

// The core's colours as GDI's COLORREF, red in the low byte.

#include <windows.h>

#include "core/drawing/colour.h"

namespace quillmere::windows_edition {

inline COLORREF ColorRefOf(const Colour& colour) { return RGB(colour.Red, colour.Green, colour.Blue); }

}  // namespace quillmere::windows_edition
