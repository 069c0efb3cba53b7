// quillmere-pattern: the transition's flat pattern to a PDF or SVG file, or
// to the default printer, from the command line.

#include <QGuiApplication>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "core/exporter/export_arguments.h"
#include "linux/exporter/pattern_export.h"

namespace {

// The program reports its own failures; Qt's notes about its runtime folder
// and the like would only clutter standard error. Its critical and fatal
// messages still show.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

// What could not be written to standard output is a failure like any other.
int WithStandardOutputChecked(int status) {
    errno = 0;
    std::cout.flush();
    if (std::cout) return status;
    std::cerr << "quillmere-pattern: cannot write standard output" << (errno ? ": " : "")
              << (errno ? std::strerror(errno) : "") << "\n";
    return quillmere::kExitNotWritten;
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before Qt could see them; Qt is given none, so that an argument
    // such as -platform cannot choose a display either.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // --help and --version need nothing of Qt, not even a platform plugin.
    if (const quillmere::ParsedArguments parsed =
            quillmere::ParseExportArguments(arguments, quillmere::ExporterEdition::Linux);
        parsed.Request && (parsed.Request->Help || parsed.Request->Version))
        return WithStandardOutputChecked(quillmere::RunPatternExport(arguments, std::cout, std::cerr));
    // No window is ever shown, so no display is needed: whatever platform the
    // environment names (xcb over ssh or from cron, with no display), the
    // exporter draws offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtNotes);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    return WithStandardOutputChecked(quillmere::RunPatternExport(arguments, std::cout, std::cerr));
}
