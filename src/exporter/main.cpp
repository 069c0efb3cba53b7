// quillmere-pattern: the transition's flat pattern to a PDF or SVG file, or
// to the default printer, from the command line.

#include <QGuiApplication>

#include <iostream>
#include <string>
#include <vector>

#include "exporter/export_arguments.h"
#include "exporter/pattern_export.h"

namespace {

// The program reports its own failures; Qt's notes about its runtime folder
// and the like would only clutter standard error. Its critical and fatal
// messages still show.
void QuietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before Qt sees them: Qt removes the options it knows, such as -platform.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // --help and --version need nothing of Qt, not even a platform plugin.
    if (const quillmere::ParsedArguments parsed = quillmere::ParseExportArguments(arguments);
        parsed.Request && (parsed.Request->Help || parsed.Request->Version))
        return quillmere::RunPatternExport(arguments, std::cout, std::cerr);
    // No window is ever shown: a display is not needed, and none is looked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtNotes);
    QGuiApplication application(argc, argv);
    return quillmere::RunPatternExport(arguments, std::cout, std::cerr);
}
