/*
 * Drives a running Form1 program from outside through Win32. The constructor starts the executable
 * named by QUILLMERE_EXE, waits for its visible QuillmereForm1 window and records that window's
 * children, and the destructor asks it to close, terminating it if it lingers. Controls are found
 * by name by pairing the children, in z-order, with Form1Design's controls that are not lines, so
 * Control, FocusName and ChildOf all depend on that order. Typing and clicking send real key and
 * mouse input through SendInput, and each action waits for a visible effect, such as focus, text,
 * button state or a message box, before it returns.
 */
#include "windows/form1_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/forms/form1_design.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::testing {
namespace {

using quillmere::windows_edition::Narrow;
using quillmere::windows_edition::Widen;

struct Search {
    DWORD ProcessId;
    const wchar_t* ClassName;
    HWND Found;
};

// EnumWindows callback: returning FALSE stops the enumeration at the first visible top-level
// window of the process whose class matches; otherwise Found stays null.
BOOL CALLBACK FindTopLevel(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    wchar_t className[64] = {};
    // A class name longer than 63 characters is cut short and would not compare equal.
    GetClassNameW(window, className, 64);
    if (processId == search->ProcessId && IsWindowVisible(window) && wcscmp(className, search->ClassName) == 0) {
        search->Found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindProcessWindow(DWORD processId, const wchar_t* className) {
    Search search{processId, className, nullptr};
    EnumWindows(&FindTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

std::wstring ClassOf(HWND window) {
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    return className;
}

void SendKeys(std::initializer_list<std::pair<WORD, bool>> keys) {
    std::vector<INPUT> inputs;
    for (const auto& [key, up] : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        // The scan code is filled in from the virtual key, so a program that reads either one sees
        // the same key.
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Types the character itself as a key down and a key up with KEYEVENTF_UNICODE, so the result does
// not depend on the keyboard layout; that flag needs the virtual key left at zero.
void SendUnicodeCharacter(wchar_t character) {
    INPUT inputs[2] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = character;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    inputs[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// One mouse event at a point of the screen, in the absolute coordinates of
// SendInput (0 to 65535 across the primary screen).
void SendMouse(POINT at, DWORD flags) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Rounded to nearest and computed in 64 bits: on a 1920-wide screen, x 960 gives (960 * 65536
    // + 960) / 1920 = 32768, the middle.
    input.mi.dx = static_cast<LONG>((static_cast<long long>(at.x) * 65536 + width / 2) / width);
    input.mi.dy = static_cast<LONG>((static_cast<long long>(at.y) * 65536 + height / 2) / height);
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | flags;
    SendInput(1, &input, sizeof(INPUT));
}

POINT MiddleOf(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

// A sent message answered within the time: false while the window's thread
// is busy in a handler and reads no messages.
bool Answers(HWND window, UINT message, DWORD_PTR& result, UINT milliseconds = 100) {
    // False on a timeout or failure; result is meaningful only when this returns true.
    return SendMessageTimeoutW(window, message, 0, 0, SMTO_NORMAL, milliseconds, &result) != 0;
}

}  // namespace

Form1Driver::Form1Driver() {
    const char* exe = std::getenv("QUILLMERE_EXE");
    // Without the variable, or when the process or its window fails to appear, the constructor
    // returns early and window_ stays unset.
    if (!exe) return;
    // The path is quoted so that spaces keep it one argument; data() is passed because
    // CreateProcessW may write into the command-line buffer.
    std::wstring commandLine = L"\"" + Widen(exe) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_))
        return;
    WaitForInputIdle(process_.hProcess, 20000);
    HWND found = nullptr;
    WaitFor([&] { return (found = FindProcessWindow(process_.dwProcessId, L"QuillmereForm1")) != nullptr; }, 20000);
    if (!found) return;
    // The children are recorded once, here and in z-order; Control and FocusName index into this
    // list.
    for (HWND child = GetWindow(found, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children_.push_back(child);
    window_ = found;
    // Started when the first control has the focus.
    WaitFor([&] { return !FocusName().empty(); }, 5000);
}

Form1Driver::~Form1Driver() {
    if (process_.hProcess) {
        // A polite close first, then up to 10 s before the process is terminated; both handles are
        // closed either way.
        if (window_ && IsWindow(window_)) PostMessageW(window_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
    }
}

HWND Form1Driver::Control(std::string_view name) const {
    // The children, in z-order, are the design's controls in its order.
    const FormDesign& design = Form1Design();
    std::size_t index = 0;
    // Lines are not counted, so index counts only the other controls: in a design of a label, a
    // line and txtD1, txtD1 is children_[1].
    for (const ControlDesign& control : design.Controls) {
        if (control.Kind == ControlKind::Line) continue;
        if (control.Name.Text() == name) return index < children_.size() ? children_[index] : nullptr;
        ++index;
    }
    // A name the design lacks is the test's own mistake: it fails there.
    ADD_FAILURE() << "Form1 has no control named \"" << name << "\"";
    return nullptr;
}

std::string Form1Driver::Text(HWND window) const {
    // WM_GETTEXT, not GetWindowText: the controls are another process's.
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    // The length plus one for the terminator that WM_GETTEXT writes; the string is then cut to the
    // count copied, which excludes it.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return Narrow(text);
}

std::string Form1Driver::Text(std::string_view name) const { return Text(Control(name)); }

std::string Form1Driver::FocusName() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // GetGUIThreadInfo on the window's thread gives the focused window across processes; the
    // result is empty when there is no window, the call fails, or the focus is on none of the
    // recorded children.
    if (!window_ || !GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info)) return {};
    const FormDesign& design = Form1Design();
    std::size_t index = 0;
    for (const ControlDesign& control : design.Controls) {
        if (control.Kind == ControlKind::Line) continue;
        if (index < children_.size() && children_[index] == info.hwndFocus) return std::string(control.Name.Text());
        ++index;
    }
    return {};
}

RECT Form1Driver::Place(std::string_view name) const {
    RECT place{};
    GetWindowRect(Control(name), &place);
    // From screen coordinates to the Form1 window's client coordinates; the RECT is treated as its
    // two corner points.
    MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

RECT Form1Driver::ClientSize() const {
    RECT client{};
    GetClientRect(window_, &client);
    return client;
}

void Form1Driver::Type(std::string_view box, std::string_view text) const {
    HWND edit = Control(box);
    // Clicking the box gives it the focus, and the wait for FocusName to report it comes before
    // any key is sent.
    ClickWithMouse(edit);
    WaitFor([&] { return FocusName() == box; }, 3000);
    SendKeys({{VK_HOME, false}, {VK_HOME, true}});
    // Home, then Shift+End, selects the whole text so that the typed characters replace it; for
    // empty text, Delete clears the selection instead.
    SendKeys({{VK_SHIFT, false}, {VK_END, false}, {VK_END, true}, {VK_SHIFT, true}});
    const std::wstring wide = Widen(text);
    if (wide.empty()) SendKeys({{VK_DELETE, false}, {VK_DELETE, true}});
    for (wchar_t character : wide) SendUnicodeCharacter(character);
    // Typed when the box shows it: the keys are read in their order.
    WaitFor([&] { return Text(edit) == text; }, 5000);
}

void Form1Driver::Enter(std::string_view d1, std::string_view d2, std::string_view l) const {
    Type("txtD1", d1);
    Type("txtD2", d2);
    Type("txtL", l);
}

// Finds the first visible top-level window of the process with the standard dialog class, which
// message boxes use.
HWND Form1Driver::FindBox() const { return FindProcessWindow(process_.dwProcessId, L"#32770"); }

SeenBox Form1Driver::ReadAndClose(HWND box) const {
    SeenBox seen;
    seen.Title = Text(box);
    seen.Text = Text(GetDlgItem(box, 0xFFFF));
    // The icon's static is there in every box, hidden when the style has none.
    HWND icon = GetDlgItem(box, 1088);
    // HasIcon needs the static to exist and be visible and to hold an icon handle.
    seen.HasIcon = icon && IsWindowVisible(icon) && SendMessageW(icon, STM_GETICON, 0, 0) != 0;
    seen.Owner = GetWindow(box, GW_OWNER);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (ClassOf(child) == L"Button" && IsWindowVisible(child)) ++seen.Buttons;
    HWND ok = GetDlgItem(box, IDOK);
    // OK when the box has one, otherwise the button whose id is answer_.
    ClickWithMouse(ok ? ok : GetDlgItem(box, answer_));
    // Waits until the box is destroyed so that a later FindBox does not find it again.
    WaitFor([&] { return !IsWindow(box); });
    return seen;
}

std::optional<SeenBox> Form1Driver::AwaitBox(DWORD milliseconds) const {
    HWND box = nullptr;
    // nullopt when no box appears within the time.
    if (!WaitFor([&] { return (box = FindBox()) != nullptr; }, milliseconds)) return std::nullopt;
    return ReadAndClose(box);
}

std::optional<SeenBox> Form1Driver::Click(std::string_view button) const { return Click(Control(button)); }

HWND Form1Driver::AwaitWindow(const wchar_t* className, DWORD milliseconds) const {
    HWND found = nullptr;
    WaitFor([&] { return (found = FindProcessWindow(process_.dwProcessId, className)) != nullptr; }, milliseconds);
    return found;
}

void Form1Driver::BringToFront(HWND window) const {
    SetForegroundWindow(window);
    WaitFor([&] { return GetForegroundWindow() == window; }, 2000);
}

void Form1Driver::PressKeyOn(HWND window, WORD virtualKey, bool shift) const {
    BringToFront(window);
    if (shift)
        SendKeys({{VK_SHIFT, false}, {virtualKey, false}, {virtualKey, true}, {VK_SHIFT, true}});
    else
        SendKeys({{virtualKey, false}, {virtualKey, true}});
}

void Form1Driver::ClickWithMouse(HWND window) const {
    // The top-level window is brought forward first so the click lands on it; the pointer moves,
    // then presses and releases at the same point.
    BringToFront(GetAncestor(window, GA_ROOT));
    const POINT at = MiddleOf(window);
    SendMouse(at, 0);
    SendMouse(at, MOUSEEVENTF_LEFTDOWN);
    SendMouse(at, MOUSEEVENTF_LEFTUP);
}

// Pairs the design's non-line controls with the given window's children as it walks them,
// returning null when the window has too few children to reach the name.
HWND ChildOf(HWND window, const FormDesign& design, std::string_view name) {
    HWND child = GetWindow(window, GW_CHILD);
    for (const ControlDesign& control : design.Controls) {
        if (control.Kind == ControlKind::Line) continue;
        if (!child) return nullptr;
        if (control.Name.Text() == name) return child;
        child = GetWindow(child, GW_HWNDNEXT);
    }
    ADD_FAILURE() << design.Name.Text() << " has no control named \"" << name << "\"";
    return nullptr;
}

std::optional<SeenBox> Form1Driver::Click(HWND button) const {
    // A disabled button still gets the mouse click, so a test can see that nothing happens, but no
    // change is waited for.
    if (!IsWindowEnabled(button)) {
        // Nothing to wait for: a greyed button takes no click.
        ClickWithMouse(button);
        return std::nullopt;
    }
    BringToFront(GetAncestor(button, GA_ROOT));
    const POINT at = MiddleOf(button);
    SendMouse(at, 0);
    SendMouse(at, MOUSEEVENTF_LEFTDOWN);
    // Pressed: the button shows itself pushed while the mouse holds it.
    DWORD_PTR state = 0;
    // Up to 3 s for BST_PUSHED, so the release comes only after the button has taken the press.
    WaitFor([&] { return Answers(button, BM_GETSTATE, state) && (state & BST_PUSHED); }, 3000);
    SendMouse(at, MOUSEEVENTF_LEFTUP);
    // Released: the button no longer pushed and its thread reading messages
    // again, back from the handler or in a box or dialog that it opened.
    std::optional<SeenBox> seen;
    // Up to a minute: a box that appears is read and closed and ends the wait, and a destroyed
    // button ends it too; otherwise the wait ends when the button answers within 100 ms, is no
    // longer pushed and no box is open.
    WaitFor(
        [&] {
            if (HWND box = FindBox()) {
                seen = ReadAndClose(box);
                return true;
            }
            if (!IsWindow(button)) return true;
            return Answers(button, BM_GETSTATE, state) && !(state & BST_PUSHED) && !FindBox();
        },
        60000);
    // nullopt when no box appeared, or when the wait timed out.
    return seen;
}

std::optional<SeenBox> Form1Driver::Calculate(std::string_view d1, std::string_view d2, std::string_view l) const {
    Enter(d1, d2, l);
    return Click("Command1");
}

void Form1Driver::PressAlt(char letter) const {
    BringToFront(window_);
    // Lower-case letters are turned to upper case, because letter virtual keys are the upper-case
    // codes; VK_MENU is Alt.
    const WORD key = static_cast<WORD>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
    SendKeys({{VK_MENU, false}, {key, false}, {key, true}, {VK_MENU, true}});
}

void Form1Driver::PressKey(WORD virtualKey, bool shift) const { PressKeyOn(window_, virtualKey, shift); }

// The focused control's name after each press, in order; backwards sends Shift+Tab.
std::vector<std::string> Form1Driver::TabThrough(int presses, bool backwards) const {
    std::vector<std::string> visited;
    for (int i = 0; i < presses; ++i) {
        const std::string before = FocusName();
        PressKey(VK_TAB, backwards);
        // Waits up to 3 s for the focus to move; when it does not, the unchanged name is recorded.
        WaitFor([&] { return FocusName() != before; }, 3000);
        visited.push_back(FocusName());
    }
    return visited;
}

}  // namespace quillmere::testing
