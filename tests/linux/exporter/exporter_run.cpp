/*
 * Runs the built pattern program as a child process and measures the pages it writes by their runs
 * of dark pixels. RunPatternProgram lets a caller's prepare hook adjust the QProcess before it
 * starts. A run that does not finish within 60 seconds, or that crashes, comes back with exit code
 * -1 and empty streams. A test rasterises a PDF at kRasterDpi and collects run lengths with
 * InkRuns, then asks HasRunOf whether a line of the expected length in dots is there.
 */
#include "exporter_run.h"

#include <QProcess>

#include <cmath>

#include "page_measure.h"

namespace quillmere::testing {

// QUILLMERE_PATTERN_PROGRAM must be defined when this file is compiled.
QString PatternProgramPath() { return QStringLiteral(QUILLMERE_PATTERN_PROGRAM); }

ProgramRun RunPatternProgram(const QStringList& arguments, const QString& workingFolder,
                             const std::function<void(QProcess&)>& prepare) {
    QProcess program;
    program.setWorkingDirectory(workingFolder);
    // The hook runs before start, so the environment, channels and child modifiers it sets apply
    // to this launch.
    if (prepare) prepare(program);
    program.start(PatternProgramPath(), arguments);
    ProgramRun run;
    // A timeout or crash leaves the default ProgramRun, with ExitCode -1 and empty Out and Err, so
    // an exit comparison fails instead of reading a partial run.
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit) return run;
    run.ExitCode = program.exitCode();
    run.Out = QString::fromUtf8(program.readAllStandardOutput());
    run.Err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

QList<QImage> RasterisePdfPages(const QString& pdfFile) { return RasterisePdfPages(pdfFile, kRasterDpi); }

bool IsBlackInk(const QImage& page, int x, int y) {
    // Points off the page count as paper, so callers can probe neighbours without checking bounds.
    if (x < 0 || y < 0 || x >= page.width() || y >= page.height()) return false;
    return qGray(page.pixel(x, y)) < 100;
}

QList<int> InkRuns(const QImage& page, bool across) {
    QList<int> runs;
    const int lines = across ? page.height() : page.width();
    const int length = across ? page.width() : page.height();
    for (int line = 0; line < lines; ++line) {
        int run = 0;
        // The loop goes one past the end, where at == length counts as paper, so a run that
        // reaches the page edge is still closed and kept.
        for (int at = 0; at <= length; ++at) {
            const bool ink = at < length && (across ? IsBlackInk(page, at, line) : IsBlackInk(page, line, at));
            if (ink) {
                ++run;
            } else if (run > 0) {
                // Runs of 20 dots or fewer are dropped; at 200 dpi that is anything up to 0.1
                // inch.
                if (run > 20) runs.append(run);
                run = 0;
            }
        }
    }
    return runs;
}

bool HasRunOf(const QList<int>& runs, double length, double tolerance) {
    // Runs {150, 402} with length 400 and tolerance 3 give true through 402; an empty list gives
    // false.
    for (int run : runs)
        if (std::fabs(run - length) <= tolerance) return true;
    return false;
}

}  // namespace quillmere::testing
