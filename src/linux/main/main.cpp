/*
 * Runs the program: information options and a missing display are dealt with on the console before
 * any Qt object exists; otherwise the named, versioned application shows Form1 centred and runs
 * its event loop.
 */
#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

#include "core/forms/form1_texts.h"
#include "linux/main/display_check.h"
#include "linux/main/form1.h"
#include "linux/main/information_options.h"
#include "linux/toolkit/application_info.h"
#include "linux/toolkit/window_frame.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // A returned status means the option was answered, and the run ends with that status.
    if (const auto status = quillmere::linux_edition::AnswerInformationOption(arguments, std::cout)) return *status;
    if (quillmere::linux_edition::LacksDisplay(quillmere::linux_edition::ProcessDisplayEnvironment(), arguments)) {
        std::cerr << quillmere::kNoDisplayText << "\n";
        return 1;
    }
    QApplication app(argc, argv);
    quillmere::linux_edition::toolkit::ApplyApplicationInfo();
    quillmere::linux_edition::Form1 form;
    quillmere::linux_edition::toolkit::CentreOnScreen(&form);
    form.show();
    return app.exec();
}
