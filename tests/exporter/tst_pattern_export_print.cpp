// --print: the sheets go to the default printer, a queue of a CUPS server of
// the test's own, on the queue's own paper.

#include <QTemporaryDir>
#include <QTest>

#include "cups_server.h"
#include "exporter_run.h"

using namespace quillmere::testing;

class PatternExportPrintTest : public QObject {
    Q_OBJECT

    CupsServer server_;
    QTemporaryDir folder_;

private slots:
    void initTestCase() {
        server_.UseForThisProcess();
        QString why;
        QVERIFY2(server_.Start(why), qPrintable("the test's CUPS server did not start: " + why));
    }

    void PrintsEverySheetOnTheDefaultPrinter() {
        const qsizetype before = server_.JobFiles().size();
        const ProgramRun run = RunPatternProgram({"1", "12", "10", "--paper", "letter", "--print"}, folder_.path());
        QCOMPARE(run.ExitCode, 0);
        QVERIFY2(run.Out.contains("6 sheets of letter paper, landscape, 2 rows by 3 columns, to the default printer"),
                 qPrintable(run.Out + run.Err));
        QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles().size(), before + 1, 30000);
        QCOMPARE(PdfPageCount(server_.JobFiles().last()), 6);
    }
};

QTEST_MAIN(PatternExportPrintTest)
#include "tst_pattern_export_print.moc"
