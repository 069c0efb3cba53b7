#pragma once
// The driver names the Windows types by their global names: a test may also
// include the core's registry interface, whose DWORD is its own.

// Drives the Windows edition's Form1 from another process, as a person
// would: it starts the program, finds its window and controls (in z-order,
// the design's tab order), types into boxes, clicks buttons, presses keys on
// the foreground window, reads texts and message boxes, and closes them.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "windows/wait_for.h"

namespace quillmere {
struct FormDesign;
}

namespace quillmere::testing {

// A message box as the user saw it before it was closed with OK.
struct SeenBox {
    std::string Title;
    std::string Text;
    bool HasIcon = false;
    int Buttons = 0;
    HWND Owner = nullptr;
};

class Form1Driver {
public:
    // Starts the program named by QUILLMERE_EXE and waits for its window.
    Form1Driver();
    Form1Driver(const Form1Driver&) = delete;
    Form1Driver& operator=(const Form1Driver&) = delete;
    // Closes the window, as the frame's close button does.
    ~Form1Driver();

    bool Started() const { return window_ != nullptr; }
    HWND Window() const { return window_; }
    HWND Control(std::string_view name) const;
    const std::vector<HWND>& Children() const { return children_; }

    std::string Text(std::string_view name) const;  // UTF-8
    std::string Text(HWND window) const;
    bool Enabled(std::string_view name) const { return IsWindowEnabled(Control(name)) != FALSE; }
    // The design name of the control that has the focus, or "" for none.
    std::string FocusName() const;
    // The control's rectangle in the window's client area.
    RECT Place(std::string_view name) const;
    RECT ClientSize() const;

    // Types over what a box holds, as a person does: a click into the box,
    // Home and Shift+End to select its text, then the characters one key at a
    // time (Delete for an empty text).
    void Type(std::string_view box, std::string_view text) const;
    void Enter(std::string_view d1, std::string_view d2, std::string_view l) const;
    // The button that closes a box without OK, a question: IDYES or IDNO.
    void AnswerQuestionsWith(int button) { answer_ = button; }
    // Clicks a button with the mouse and returns the message box it opened,
    // read and closed with OK (or a question's answer), if one opened; returns once the button's
    // handler has run (or shows a modal window of its own).
    std::optional<SeenBox> Click(std::string_view button) const;
    std::optional<SeenBox> Click(HWND button) const;
    // A left click with the mouse in the middle of a control (or of any
    // window), its top-level window brought to the front first.
    void ClickWithMouse(HWND window) const;
    // A window of the program's own class that shows within the time.
    HWND AwaitWindow(const wchar_t* className, ::DWORD milliseconds) const;
    // Key presses on another window of the program, brought to the front.
    void PressKeyOn(HWND window, ::WORD virtualKey, bool shift = false) const;
    std::optional<SeenBox> Calculate(std::string_view d1, std::string_view d2, std::string_view l) const;

    // Key presses on the window, brought to the front first.
    void PressAlt(char letter) const;
    void PressKey(::WORD virtualKey, bool shift = false) const;
    // Tab (or Shift+Tab) once per step, with the focus's name after each.
    std::vector<std::string> TabThrough(int presses, bool backwards) const;
    // A box that opens within the time, read and closed; none otherwise.
    std::optional<SeenBox> AwaitBox(::DWORD milliseconds) const;

private:
    HWND FindBox() const;
    void BringToFront(HWND window) const;
    SeenBox ReadAndClose(HWND box) const;

    PROCESS_INFORMATION process_{};
    int answer_ = IDNO;
    HWND window_ = nullptr;
    std::vector<HWND> children_;
};

// The control of a window made from the design: its children in z-order
// are the design's controls (lines are drawn, not children). A name that
// the design lacks fails the test, as it does for Form1Driver::Control.
HWND ChildOf(HWND window, const FormDesign& design, std::string_view name);

}  // namespace quillmere::testing
