#include "linux/toolkit/text_box.h"

#include <QLineEdit>
#include <limits>

namespace quillmere::linux_edition::toolkit {

QLineEdit* CreateTextBox(QWidget* parent, const QString& name, const QFont& font) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(font);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setFrame(true);
    // No length limit of its own (QLineEdit stops at 32767 characters).
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

}  // namespace quillmere::linux_edition::toolkit
