#pragma once

// Push buttons with an access key: the letter after "&" in the caption is
// drawn underlined, and Alt with that letter clicks the button. No button is
// a default or cancel button, so Enter and Esc click none of them.

#include <QString>

class QPushButton;
class QWidget;

namespace quillmere::toolkit {

QPushButton* CreateCommandButton(QWidget* parent, const QString& name, const QString& caption,
                                 bool enabled = true);

}  // namespace quillmere::toolkit
