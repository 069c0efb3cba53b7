#pragma once

// A window's texts and enabled states changed by one command, shown when
// the command ends.
//
// A command runs to its end without yielding, so the user never sees what
// it sets on the way: Calculate empties each result and disables Print
// before it fills the results in and enables Print again. Where every change
// of a control costs a round trip and a repaint, as on Windows, only each
// control's last state is worth handing on, and only where it differs from
// what the control shows:
//
//   view.SetText(lblr1, "");           // kept, not shown
//   view.SetText(lblr1, "2.06");       // replaces it
//   view.Text(lblr1)                   // "2.06"
//   view.SetEnabled(cmdPrint, false);
//   view.SetEnabled(cmdPrint, true);
//   view.ShowChanges();                // lblr1 once, or not if it showed 2.06;
//                                      // cmdPrint not, if it was enabled
//
// A box shows the changes first: the user sees the window behind it as the
// command left it. The commands never disable the control that has the
// focus and enable it again in one go (Calculate's click holds the focus
// while Print is disabled and enabled), so the focus goes where it would
// without this view. A name that the shown view refuses is refused when
// the changes are shown, or at once when it is read.

#include <optional>
#include <string>
#include <vector>

#include "core/forms/form_view.h"

namespace quillmere {

class DeferredView final : public FormView {
public:
    explicit DeferredView(FormView& shown) : shown_(shown) {}

    std::string Text(ControlName control) const override;
    void SetText(ControlName control, std::string_view text) override;
    void SetEnabled(ControlName control, bool enabled) override;
    void ShowMessageBox(std::string_view prompt, int style, std::string_view title) override;
    bool AskYesNo(std::string_view question, std::string_view title) override;

    // Hands each control's last text and enabled state on, in the order the
    // controls were first changed, where they differ from the control's own.
    void ShowChanges();

private:
    struct Change {
        ControlName Control;
        std::optional<std::string> Text;
        std::optional<bool> Enabled;
    };
    struct KnownState {
        ControlName Control;
        bool Enabled;
    };

    Change& ChangeOf(ControlName control);

    FormView& shown_;
    std::vector<Change> pending_;
    // The enabled states this view has shown: the interface reads none back.
    std::vector<KnownState> shownEnabled_;
};

}  // namespace quillmere
