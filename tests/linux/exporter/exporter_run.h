#pragma once

// Running the built quillmere-pattern as a user would, and reading the pages
// of what it wrote. Dark pixels are ink; the grey of the band edges is not.

#include <QImage>
#include <QProcess>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace quillmere::testing {

struct ProgramRun {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// prepare, when given, sets up the process before it starts: its
// environment, its standard streams, limits for the child.
ProgramRun RunPatternProgram(const QStringList& arguments, const QString& workingFolder,
                             const std::function<void(QProcess&)>& prepare = {});
// The program's path, for a test that runs it its own way.
QString PatternProgramPath();

// The exit status, with what the program wrote on standard error when it is
// not the one expected: a failed run then says why.
#define QUILLMERE_COMPARE_EXIT(run, expected)                                             \
    QVERIFY2((run).ExitCode == (expected),                                                \
             qPrintable(QStringLiteral("exit status %1, expected %2; standard error: %3") \
                            .arg((run).ExitCode)                                          \
                            .arg(expected)                                                \
                            .arg((run).Err)))

inline constexpr int kRasterDpi = 200;

// Every page of the PDF at kRasterDpi, with one-dot lines and no smoothing.
QList<QImage> RasterisePdfPages(const QString& pdfFile);

// Black ink: the grey of the band edges does not count.
bool IsBlackInk(const QImage& page, int x, int y);

// Lengths of the runs of ink along rows (across) or columns (down).
QList<int> InkRuns(const QImage& page, bool across);
// Whether some run is within the tolerance of the length (dots).
bool HasRunOf(const QList<int>& runs, double length, double tolerance);

}  // namespace quillmere::testing
