#pragma once

// The core's view of a window, over a Qt window's controls: each control is
// the child widget whose object name is its design name, and the window's
// own name stands for its caption. A name with no such widget is refused
// with UnknownControl.

#include <string>
#include <string_view>

#include "core/forms/form_view.h"

class QWidget;

namespace quillmere::linux_edition::toolkit {

class WidgetFormView final : public FormView {
public:
    explicit WidgetFormView(QWidget* form);

    std::string Text(ControlName control) const override;
    void SetText(ControlName control, std::string_view text) override;
    void SetEnabled(ControlName control, bool enabled) override;
    void ShowMessageBox(std::string_view prompt, int style, std::string_view title) override;
    bool AskYesNo(std::string_view question, std::string_view title) override;

private:
    QWidget* Control(ControlName name) const;

    QWidget* form_;
};

}  // namespace quillmere::linux_edition::toolkit
