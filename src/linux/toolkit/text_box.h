#pragma once

// Single-line text boxes that take any text of any length, unchecked.

#include <QFont>
#include <QString>

class QLineEdit;
class QWidget;

namespace quillmere::linux_edition::toolkit {

QLineEdit* CreateTextBox(QWidget* parent, const QString& name, const QFont& font);

}  // namespace quillmere::linux_edition::toolkit
