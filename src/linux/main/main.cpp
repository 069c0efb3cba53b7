#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

#include "linux/main/form1.h"
#include "linux/main/information_options.h"
#include "linux/toolkit/application_info.h"
#include "linux/toolkit/window_frame.h"

int main(int argc, char** argv) {
    if (const auto status = quillmere::AnswerInformationOption({argv + 1, argv + argc}, std::cout)) return *status;
    QApplication app(argc, argv);
    quillmere::toolkit::ApplyApplicationInfo();
    quillmere::Form1 form;
    quillmere::toolkit::CentreOnScreen(&form);
    form.show();
    return app.exec();
}
