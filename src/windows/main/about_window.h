#pragma once

// frmAbout as a native window, modal over its owner: the core's About
// commands over its controls, the registry of advapi32, CreateProcessA, and
// the link's FindWindowA and ShellExecuteA. OK, Enter and Esc close it.

#include <windows.h>

#include <memory>

#include "core/forms/about_commands.h"
#include "windows/about/win32_about_calls.h"
#include "windows/about/win32_registry.h"
#include "windows/toolkit/designed_controls.h"
#include "windows/toolkit/hwnd_form_view.h"

namespace quillmere::windows_edition {

inline constexpr const wchar_t* kAboutClass = L"QuillmereAbout";

class AboutWindow {
public:
    AboutWindow(HINSTANCE instance, HWND owner);
    AboutWindow(const AboutWindow&) = delete;
    AboutWindow& operator=(const AboutWindow&) = delete;
    ~AboutWindow();

    // Shows the dialog and returns when it has closed; the owner takes no
    // input meanwhile.
    void ShowModal();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id, int notification);
    void PaintLines(HDC dc) const;
    void Close();

    HINSTANCE instance_;
    HWND owner_;
    HWND window_ = nullptr;
    HBITMAP rocket_ = nullptr;
    HCURSOR pointingHand_ = nullptr;
    HWND focusWhenInactive_ = nullptr;
    bool closed_ = false;
    DesignedControls controls_;
    Win32Registry registry_;
    Win32ProgramStarter starter_;
    Win32FileTest files_;
    Win32Module1Calls calls_;
    std::unique_ptr<HwndFormView> view_;
    std::unique_ptr<AboutCommands> commands_;
};

}  // namespace quillmere::windows_edition
