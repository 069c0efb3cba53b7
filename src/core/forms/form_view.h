#pragma once

// What the windows' commands need of a window, whichever toolkit shows it:
// the texts and enabled states of its controls, named by the constants of
// their design names (Form1Names::txtD1, core/forms/control_names.h), and the
// modal boxes that it puts in front of the user. Each edition's window
// implements it over its own controls and throws UnknownControl for a name
// that is not on that window; tests put a recorder in its place. Texts are
// UTF-8.

#include <string>
#include <string_view>

#include "core/forms/control_names.h"

namespace quillmere {

// Message box styles, as their button values: the icon group picks the icon,
// and there is always one OK button.
inline constexpr int kMessageBoxOkOnly = 0;
inline constexpr int kMessageBoxExclamation = 48;
inline constexpr int kMessageBoxInformation = 64;

class FormView {
public:
    virtual ~FormView() = default;

    // A text box's content or a label's caption, character for character;
    // the window's own name (AboutNames::frmAbout) stands for its caption.
    virtual std::string Text(ControlName control) const = 0;
    virtual void SetText(ControlName control, std::string_view text) = 0;
    virtual void SetEnabled(ControlName control, bool enabled) = 0;

    // Modal over the window; returns when the user has closed the box.
    virtual void ShowMessageBox(std::string_view prompt, int style, std::string_view title) = 0;
    // Modal over the window, with Yes as the default; true for Yes.
    virtual bool AskYesNo(std::string_view question, std::string_view title) = 0;
};

}  // namespace quillmere
