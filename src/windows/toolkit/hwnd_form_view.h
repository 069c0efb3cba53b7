#pragma once

// The core's view of a window over its native controls: texts through
// GetWindowTextW/SetWindowTextW, enabled states, and MessageBoxW modal over
// the window with the core's styles. A name that is neither the window's
// nor one of its controls' is refused with UnknownControl.

#include <windows.h>

#include "core/forms/form_view.h"
#include "windows/toolkit/designed_controls.h"

namespace quillmere::windows_edition {

class HwndFormView final : public FormView {
public:
    HwndFormView(HWND form, ControlName formName, const DesignedControls& controls)
            : form_(form), formName_(formName), controls_(controls) {}

    std::string Text(ControlName control) const override;
    void SetText(ControlName control, std::string_view text) override;
    void SetEnabled(ControlName control, bool enabled) override;
    void ShowMessageBox(std::string_view prompt, int style, std::string_view title) override;
    bool AskYesNo(std::string_view question, std::string_view title) override;

private:
    HWND WindowOf(ControlName control) const;

    HWND form_;
    ControlName formName_;
    const DesignedControls& controls_;
};

}  // namespace quillmere::windows_edition
