/*
 * Runs the pattern program, pdftoppm and pdfinfo as child processes for the exporter tests and
 * reads back what they produce. Rendered pages come back as grey images at kRasterDpi, on which
 * InkRuns and HasRunOf measure straight stretches of dark pixels, as IsInk judges them.
 */
#include "exporter_run.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

namespace quillmere::testing {

ProgramRun RunPatternProgram(const QStringList& arguments, const QString& workingFolder) {
    QProcess program;
    program.setWorkingDirectory(workingFolder);
    program.start(QStringLiteral(QUILLMERE_PATTERN_PROGRAM), arguments);
    ProgramRun run;
    // A run that takes over 60 seconds or crashes comes back with ProgramRun's default fields and
    // its output unread.
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit) return run;
    run.ExitCode = program.exitCode();
    run.Out = QString::fromUtf8(program.readAllStandardOutput());
    run.Err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

QList<QImage> RasterisePdfPages(const QString& pdfFile) {
    QTemporaryDir folder;
    QProcess pdftoppm;
    // Antialiasing is off for text and vectors, so edges are not smeared into grey; the temporary
    // folder is deleted on return, after every page image has been loaded.
    pdftoppm.start(QStringLiteral("pdftoppm"), {"-r", QString::number(kRasterDpi), "-gray", "-aa", "no", "-aaVector",
                                                "no", pdfFile, folder.filePath("page")});
    pdftoppm.waitForFinished(120000);
    QList<QImage> pages;
    // Page numbers are padded to the same width, so the names sort in order.
    const QStringList names = QDir(folder.path()).entryList({"page-*.pgm"}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        pages.append(QImage(folder.filePath(name)).convertToFormat(QImage::Format_Grayscale8));
    return pages;
}

int PdfPageCount(const QString& pdfFile) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdfFile});
    pdfinfo.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

bool IsInk(const QImage& page, int x, int y) {
    if (x < 0 || y < 0 || x >= page.width() || y >= page.height()) return false;
    // Gray runs from 0 to 255; below 100 is ink, and a point off the page never is.
    return qGray(page.pixel(x, y)) < 100;
}

QList<int> InkRuns(const QImage& page, bool across) {
    QList<int> runs;
    const int lines = across ? page.height() : page.width();
    const int length = across ? page.width() : page.height();
    for (int line = 0; line < lines; ++line) {
        int run = 0;
        // The extra step past the end counts as paper, so a run that reaches the border is still
        // closed and counted.
        for (int at = 0; at <= length; ++at) {
            const bool ink = at < length && (across ? IsInk(page, at, line) : IsInk(page, line, at));
            if (ink) {
                ++run;
            } else if (run > 0) {
                // Runs of 20 pixels or fewer are dropped; ink from x 10 to 40 gives a run of 31.
                if (run > 20) runs.append(run);
                run = 0;
            }
        }
    }
    return runs;
}

bool HasRunOf(const QList<int>& runs, double length, double tolerance) {
    // With runs {31, 95}, length 96 and tolerance 2, the run of 95 matches and the answer is true.
    for (int run : runs)
        if (std::fabs(run - length) <= tolerance) return true;
    return false;
}

}  // namespace quillmere::testing
