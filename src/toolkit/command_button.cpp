#include "toolkit/command_button.h"

#include <QPushButton>

#include "toolkit/fonts.h"

namespace quillmere::toolkit {

QPushButton* CreateCommandButton(QWidget* parent, const QString& name, const QString& caption, bool enabled) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(WindowFont());
    // Inside a QDialog an auto-default button would take Enter.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setEnabled(enabled);
    return button;
}

}  // namespace quillmere::toolkit
