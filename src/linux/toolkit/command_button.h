#pragma once

// Push buttons with an access key: the letter after "&" in the caption is
// drawn underlined, and Alt with that letter clicks the button. No button is
// a default or cancel button, so Enter and Esc click none of them.

#include <QPushButton>
#include <QString>

class QWidget;

namespace quillmere::linux_edition::toolkit {

// A push button whose access key clicks it at once, before the next input is
// handled, as a mouse click does. Qt's own buttons only start an animated
// click, which fires some 100 ms later and swallows a second press made in
// that time.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
};

QPushButton* CreateCommandButton(QWidget* parent, const QString& name, const QString& caption, bool enabled = true);

}  // namespace quillmere::linux_edition::toolkit
