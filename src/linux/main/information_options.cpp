/*
 * Holds the usage text and scans the arguments in order for --help or --version, stopping at "--",
 * so either can be answered before Qt starts.
 */
#include "linux/main/information_options.h"

#include "quillmere/build_info.h"

namespace quillmere::linux_edition {

const char* const kProgramUsageText =
    "Usage: quillmere [--help | --version] [Qt options]\n"
    "\n"
    "Opens the Quillmere window: type the small diameter D1, the large diameter D2\n"
    "and the length L of a conical transition, press Calculate for the cone angle,\n"
    "the sector angle and the radii of its flat pattern, and Print for the pattern\n"
    "at full scale on the default printer.\n"
    "\n"
    "  --help             this text\n"
    "  --version          the program's version\n"
    "\n"
    "Qt's own options are taken as well, such as -platform NAME, -display DISPLAY\n"
    "and -style STYLE. quillmere-pattern draws the same pattern without a window.\n"
    "\n"
    "Exit status: 0 when the window is closed or Quit is pressed.\n";

// Only exact arguments count, and the first one found wins; e.g. {"-style", "x", "--version",
// "--help"} prints the version and gives 0, while {"--", "--help"} gives nothing.
std::optional<int> AnswerInformationOption(const std::vector<std::string>& arguments, std::ostream& out) {
    for (const std::string& argument : arguments) {
        if (argument == "--") break;  // what follows is not an option
        if (argument == "--help") {
            out << kProgramUsageText;
            return 0;
        }
        if (argument == "--version") {
            out << "quillmere " << build_info::kDisplayVersion << "\n"
                << "Copyright (c) 2026 The Quillmere developers\n"
                << "MIT licence: free to use, copy, change and share, with no warranty.\n";
            return 0;
        }
    }
    // Neither option came before "--" or the end, so the window is to start.
    return std::nullopt;
}

}  // namespace quillmere::linux_edition
