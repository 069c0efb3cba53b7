#pragma once

// The core's view of a window over its native controls: texts through
// GetWindowTextW/SetWindowTextW, enabled states, and MessageBoxW modal over
// the window with the core's styles.

#include <windows.h>

#include "core/forms/form_view.h"
#include "windows/toolkit/designed_controls.h"

namespace quillmere::win {

class HwndFormView final : public FormView {
public:
    HwndFormView(HWND form, std::string_view formName, const DesignedControls& controls)
            : form_(form), formName_(formName), controls_(controls) {}

    std::string Text(std::string_view control) const override;
    void SetText(std::string_view control, std::string_view text) override;
    void SetEnabled(std::string_view control, bool enabled) override;
    void ShowMessageBox(std::string_view prompt, int style, std::string_view title) override;
    bool AskYesNo(std::string_view question, std::string_view title) override;

private:
    HWND WindowOf(std::string_view control) const;

    HWND form_;
    std::string_view formName_;
    const DesignedControls& controls_;
};

}  // namespace quillmere::win
