#include "windows/toolkit/hwnd_form_view.h"

#include <string>

#include "windows/toolkit/wide_text.h"

namespace quillmere::windows_edition {

HWND HwndFormView::WindowOf(ControlName control) const {
    // The form's own name stands for its caption.
    if (control == formName_) return form_;
    if (HWND window = controls_.Find(control)) return window;
    throw UnknownControl(formName_.Text(), control);
}

std::string HwndFormView::Text(ControlName control) const {
    HWND window = WindowOf(control);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return Narrow(text);
}

void HwndFormView::SetText(ControlName control, std::string_view text) {
    SetWindowTextW(WindowOf(control), Widen(text).c_str());
}

void HwndFormView::SetEnabled(ControlName control, bool enabled) {
    HWND window = WindowOf(control);
    // A control that loses its enabled state with the focus hands the focus
    // on, as the dialog manager would, so that the keyboard still reaches the
    // window.
    if (!enabled && GetFocus() == window) SetFocus(GetNextDlgTabItem(form_, window, FALSE));
    EnableWindow(window, enabled ? TRUE : FALSE);
}

void HwndFormView::ShowMessageBox(std::string_view prompt, int style, std::string_view title) {
    // The core's styles are the MB_ values: MB_OK, MB_ICONEXCLAMATION, ...
    MessageBoxW(form_, Widen(prompt).c_str(), Widen(title).c_str(), static_cast<UINT>(style) | MB_OK);
}

bool HwndFormView::AskYesNo(std::string_view question, std::string_view title) {
    return MessageBoxW(form_, Widen(question).c_str(), Widen(title).c_str(),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1) == IDYES;
}

}  // namespace quillmere::windows_edition
