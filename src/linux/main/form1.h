#pragma once

// The main window: the controls of Form1's design, whose clicks it forwards
// to the core's commands. Calculate and Print are the core's; Quit and About
// end the program and show the About dialog.

#include <QWidget>

#include "core/forms/form1_commands.h"
#include "linux/toolkit/widget_form_view.h"

namespace quillmere::linux_edition {

// Print through CUPS, as pattern_or_tiles does it.
class CupsPatternPrintService final : public PatternPrintService {
public:
    std::optional<PrintOutcome> Print(const ShownPattern& pattern, std::optional<int> pieces,
                                      const TilingQuestion& askToTile) override;
};

class Form1 : public QWidget {
    Q_OBJECT

public:
    Form1();

    // The sector angle of the last successful Calculate, in radians; 0 until
    // then.
    float Theta() const { return commands_.Theta(); }

private slots:
    void Command2_Click();  // Quit
    void Command3_Click();  // About

private:
    toolkit::WidgetFormView view_{this};
    CupsPatternPrintService printing_;
    Form1Commands commands_{view_, printing_};
};

}  // namespace quillmere::linux_edition
