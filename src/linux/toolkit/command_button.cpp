#include "linux/toolkit/command_button.h"

#include <QShortcutEvent>

#include "linux/toolkit/fonts.h"

namespace quillmere::linux_edition::toolkit {

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

bool CommandButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        const auto* shortcut = static_cast<const QShortcutEvent*>(event);
        // An access key shared with another button only moves the focus, as
        // Qt does it. A disabled button gets no shortcut event, and click()
        // would do nothing for it either.
        if (!shortcut->isAmbiguous() && shortcut->key() == this->shortcut()) {
            click();
            return true;
        }
    }
    return QPushButton::event(event);
}

QPushButton* CreateCommandButton(QWidget* parent, const QString& name, const QString& caption, bool enabled) {
    auto* button = new CommandButton(caption, parent);
    button->setObjectName(name);
    button->setFont(WindowFont());
    // Inside a QDialog an auto-default button would take Enter.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setEnabled(enabled);
    return button;
}

}  // namespace quillmere::linux_edition::toolkit
