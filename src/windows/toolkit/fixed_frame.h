#pragma once

// The top-level windows of a design: a fixed dialog frame around the
// design's client area, centred on the screen's work area or on another
// window, whose system menu offers moving and closing only.

#include <windows.h>

#include <string_view>

#include "core/forms/control_layout.h"

namespace quillmere::windows_edition {

struct FrameClass {
    const wchar_t* Name;
    WNDPROC Procedure;
    HICON Icon = nullptr;  // none: no icon in the title bar
};

// Registers the class once per process, then creates the frame, hidden.
// Centred on centredOn, or on the work area when that is null; owned by
// owner, if any. creationData reaches WM_NCCREATE as lpCreateParams. Null
// when Windows refuses.
HWND CreateFixedFrame(HINSTANCE instance, const FrameClass& frameClass, const FormDesign& design,
                      std::wstring_view title, HWND owner, HWND centredOn, void* creationData);

// A hidden top-level window to own a window that should have no taskbar
// button of its own: Windows gives one to unowned windows only.
HWND CreateHiddenOwner(HINSTANCE instance);

}  // namespace quillmere::windows_edition
