#pragma once

// The modal message box, chosen by a style value: its icon group
// (16 critical, 32 question, 48 exclamation, 64 information, 0 none) picks
// the icon; there is always one OK button.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace quillmere::linux_edition::toolkit {

// The icon for a style value: 48 -> Warning, 0 -> NoIcon.
QMessageBox::Icon MessageBoxIconForStyle(int style);

// Shows the prompt modally over owner (which may be null) and returns when
// the user has closed the box. A box given no title carries the application
// title.
void ShowMessageBox(QWidget* owner, const QString& prompt, int style, const QString& title = {});

}  // namespace quillmere::linux_edition::toolkit
