/*
 * Maps a style value's icon group to a Qt icon and shows a plain-text modal box with one OK
 * button.
 */
#include "linux/toolkit/message_box.h"

#include "linux/toolkit/application_info.h"

namespace quillmere::linux_edition::toolkit {

QMessageBox::Icon MessageBoxIconForStyle(int style) {
    // Only the icon bits count: style 52 (48 + 4) masks to 48 and gives Warning; 80 masks to 80,
    // matches no case and gives NoIcon.
    switch (style & 0x70) {
        case 16:
            return QMessageBox::Critical;
        case 32:
            return QMessageBox::Question;
        case 48:
            return QMessageBox::Warning;
        case 64:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

void ShowMessageBox(QWidget* owner, const QString& prompt, int style, const QString& title) {
    // An empty title is replaced by the application title.
    QMessageBox box(MessageBoxIconForStyle(style), title.isEmpty() ? ReadApplicationInfo().title : title, prompt,
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    // OK is both the default and the escape button, so Enter and Escape both close the box.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace quillmere::linux_edition::toolkit
