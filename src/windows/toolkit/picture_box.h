#pragma once

// A picture box: a bitmap in a sunken border that takes the focus by Tab or
// click, as the design's tab stops want, and draws no focus mark. STATIC's
// SS_BITMAP cannot take the focus, hence a small class of its own.

#include <windows.h>

namespace quillmere::windows_edition {

inline constexpr const wchar_t* kPictureBoxClass = L"QuillmerePictureBox";

// Registers the class once per process.
void RegisterPictureBoxClass(HINSTANCE instance);

// The bitmap stays the caller's; the box sizes itself to it plus the border.
HWND CreatePictureBox(HWND parent, int id, int left, int top, HBITMAP bitmap, HINSTANCE instance);

}  // namespace quillmere::windows_edition
