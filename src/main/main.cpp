/*
 * Runs the program: sets up Qt and the application info, then shows Form1 centred on its screen.
 */
#include <QApplication>

#include "main/form1.h"
#include "toolkit/application_info.h"
#include "toolkit/window_frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quillmere::toolkit::ApplyApplicationInfo();
    quillmere::Form1 form;
    quillmere::toolkit::CentreOnScreen(&form);
    form.show();
    return app.exec();
}
