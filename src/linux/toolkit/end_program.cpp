/*
 * Hides all top-level windows at once, then exits the application with code 0.
 */
#include "linux/toolkit/end_program.h"

#include <QApplication>
#include <QWidget>

namespace quillmere::linux_edition::toolkit {

void EndProgram() {
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    QCoreApplication::exit(0);
}

}  // namespace quillmere::linux_edition::toolkit
