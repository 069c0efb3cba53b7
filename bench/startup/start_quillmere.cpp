// Quillmere's start as main() does it, reporting when it is idle.

#include <QApplication>

#include "idle_report.h"
#include "linux/main/form1.h"
#include "linux/toolkit/application_info.h"
#include "linux/toolkit/window_frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quillmere::linux_edition::toolkit::ApplyApplicationInfo();
    quillmere::linux_edition::Form1 form;
    quillmere::linux_edition::toolkit::CentreOnScreen(&form);
    form.show();
    quillmere::bench::ReportWhenIdle(&form);
    return app.exec();
}
