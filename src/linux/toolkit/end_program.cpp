#include "linux/toolkit/end_program.h"

#include <QApplication>
#include <QWidget>

namespace quillmere::toolkit {

void EndProgram() {
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    QCoreApplication::exit(0);
}

}  // namespace quillmere::toolkit
