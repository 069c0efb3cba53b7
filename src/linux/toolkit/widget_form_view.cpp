/*
 * Lets the core read and change a Qt window's controls by design name. Control first matches the
 * name against the window itself, which stands for its caption, and otherwise goes through
 * DesignedChild, which throws UnknownControl for a name it cannot find. Text and SetText then
 * dispatch on the widget's kind, and the message methods show modal boxes over the window.
 */
#include "linux/toolkit/widget_form_view.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

#include "linux/toolkit/designed_controls.h"
#include "linux/toolkit/message_box.h"

namespace quillmere::linux_edition::toolkit {
namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

WidgetFormView::WidgetFormView(QWidget* form) : form_(form) {}

QWidget* WidgetFormView::Control(ControlName name) const {
    // The empty name is kept from matching a window whose object name is empty.
    if (name != ControlName{} && form_->objectName() == FromUtf8(name.Text())) return form_;
    return DesignedChild(form_, name);
}

std::string WidgetFormView::Text(ControlName name) const {
    QWidget* control = Control(name);
    // A line edit is tried first, then a label, then any button; the window itself is reached only
    // when it is none of these.
    if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text().toStdString();
    if (control == form_) return form_->windowTitle().toStdString();
    // Picture boxes, lines and other kinds have no text: reading gives an empty string, and
    // SetText leaves them unchanged.
    return {};
}

void WidgetFormView::SetText(ControlName name, std::string_view text) {
    QWidget* control = Control(name);
    const QString value = FromUtf8(text);
    if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(value);
    else if (control == form_)
        form_->setWindowTitle(value);
}

// An unknown name throws UnknownControl before anything is enabled or disabled.
void WidgetFormView::SetEnabled(ControlName name, bool enabled) { Control(name)->setEnabled(enabled); }

void WidgetFormView::ShowMessageBox(std::string_view prompt, int style, std::string_view title) {
    // An empty title gives the box the application title.
    toolkit::ShowMessageBox(form_, FromUtf8(prompt), style, FromUtf8(title));
}

bool WidgetFormView::AskYesNo(std::string_view question, std::string_view title) {
    // Yes is the default button; any answer other than Yes returns false.
    return QMessageBox::question(form_, FromUtf8(title), FromUtf8(question), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace quillmere::linux_edition::toolkit
