#pragma once

// Form1, the main window, as native controls made from the core's design:
// it forwards Calculate and Print to the core's commands, and Quit ends the
// program.

#include <windows.h>

#include <memory>

#include "core/forms/deferred_view.h"
#include "core/forms/form1_commands.h"
#include "windows/toolkit/designed_controls.h"
#include "windows/toolkit/hwnd_form_view.h"

namespace quillmere::windows_edition {

inline constexpr const wchar_t* kForm1Class = L"QuillmereForm1";

class Form1Window {
public:
    Form1Window(HINSTANCE instance, PatternPrintService& printing);
    Form1Window(const Form1Window&) = delete;
    Form1Window& operator=(const Form1Window&) = delete;
    ~Form1Window();

    // Creates the window, centred on the work area, with the focus on the
    // design's first control and no taskbar button; false when Windows
    // refuses.
    bool Show(int showCommand);
    HWND Window() const { return window_; }

    // Tab, Shift+Tab and the access keys, as a dialog takes them.
    bool TranslateDialogKeys(MSG& message) const;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id, int notification);

    HINSTANCE instance_;
    PatternPrintService& printing_;
    HWND owner_ = nullptr;
    HWND window_ = nullptr;
    HWND focusWhenInactive_ = nullptr;
    HBITMAP sideView_ = nullptr;
    HBITMAP flatPattern_ = nullptr;
    DesignedControls controls_;
    std::unique_ptr<HwndFormView> view_;
    // Each change of a control is a round trip and a repaint: what the
    // commands change is shown once, when the command ends.
    std::unique_ptr<DeferredView> commandView_;
    std::unique_ptr<Form1Commands> commands_;
};

}  // namespace quillmere::windows_edition
