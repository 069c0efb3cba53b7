// --print: the sheets go to the default printer, or to the queue named by
// --printer, of a CUPS server of the test's own, on the queue's own paper;
// CUPS's answer decides the exit status.

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include "cups_server.h"
#include "exporter_run.h"

using namespace quillmere::testing;

// Each test sends jobs to the CUPS server held in server_; folder_ is the working folder of every
// program run, so a file named by -o, such as office.pdf, lands there.
class PatternExportPrintTest : public QObject {
    Q_OBJECT

    CupsServer server_;
    QTemporaryDir folder_;

private slots:
    void initTestCase() {
        server_.UseForThisProcess();
        QString why;
        QVERIFY2(server_.Start(why), qPrintable("the test's CUPS server did not start: " + why));
        using Kind = CupsServer::QueueKind;
        // Office captures jobs on A4, refusing and paused capture jobs, and failing is the queue
        // the rows call a failing backend.
        for (const auto& [name, kind] : {std::pair{"Office", Kind::CaptureA4}, std::pair{"refusing", Kind::Capture},
                                         std::pair{"paused", Kind::Capture}, std::pair{"failing", Kind::Failing}}) {
            QVERIFY2(server_.AddQueue(name, kind, why), qPrintable(why));
        }
        // cupsreject makes refusing turn new jobs away, and cupsdisable stops paused, which still
        // accepts jobs but holds them unprinted.
        for (const auto& [program, queue] : {std::pair{"cupsreject", "refusing"}, std::pair{"cupsdisable", "paused"}})
            QVERIFY2(server_.Run(program, {queue}, why), qPrintable(why));
    }

    void SaysWhatThePrinterAnswered_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QString>("queue");
        QTest::addColumn<bool>("received");
        // out and err are regular expressions that only need to match somewhere in the output, so
        // "^$" demands an empty stream; received says whether the queue ends up holding a new job
        // file.
        const QStringList pattern{"1", "2", "2", "--print"};
        QTest::newRow("a named queue, on its own paper")
            << pattern + QStringList{"--printer", "Office"} << 0
            << "1 sheet of a4 paper, landscape, 1 row by 1 column, to printer Office as job \\d+\n$" << "^$"
            << "Office" << true;
        QTest::newRow("waited for until completed")
            << pattern + QStringList{"--printer", "Office", "--wait"} << 0 << "to printer Office as job \\d+\n$"
            << "^$" << "Office" << true;
        // A refused or missing queue fails at once with exit status 3 and nothing on standard
        // output.
        QTest::newRow("a queue that refuses jobs")
            << pattern + QStringList{"--printer", "refusing"} << 3 << "^$"
            << "^quillmere-pattern: the pattern was not printed: the printer refusing is not accepting jobs\n$"
            << "refusing" << false;
        QTest::newRow("a queue that is not there")
            << pattern + QStringList{"--printer", "nowhere"} << 3 << "^$"
            << "^quillmere-pattern: the pattern was not printed: there is no printer nowhere\n$" << "nowhere"
            << false;
        // Without --wait a paused queue still counts as success, with a warning on standard error;
        // the job is held, so no job file appears.
        QTest::newRow("a paused queue keeps the job")
            << pattern + QStringList{"--printer", "paused"} << 0 << "to printer paused as job \\d+\n$"
            << "^quillmere-pattern: the printer paused is paused: job \\d+ prints when it is resumed\n$"
            << "paused" << false;
        QTest::newRow("waited for on a paused queue")
            << pattern + QStringList{"--printer", "paused", "--wait"} << 3 << "to printer paused as job \\d+\n$"
            << "the pattern was not printed: the printer paused is stopped.*; job \\d+ waits\n$" << "paused"
            << false;
        // Without --wait the program stops once CUPS has taken the job and exits 0, though the
        // backend aborts it later.
        QTest::newRow("taken, then aborted by a failing backend: fine without --wait")
            << pattern + QStringList{"--printer", "failing"} << 0 << "to printer failing as job \\d+\n$" << "^$"
            << "failing" << false;
        QTest::newRow("taken, then aborted by a failing backend, waited for")
            << pattern + QStringList{"--printer", "failing", "--wait"} << 3 << "to printer failing as job \\d+\n$"
            << "the pattern was not printed: the printer failing aborted job \\d+" << "failing" << false;
        QTest::newRow("the calibration sheet")
            << QStringList{"--calibrate", "--print", "--printer", "Office"} << 0
            << "on a4 paper, to printer Office as job \\d+\n$" << "^$" << "Office" << true;
    }
    void SaysWhatThePrinterAnswered() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QString, queue);
        QFETCH(bool, received);
        // Counted before the run, so jobs left on the same queue by earlier rows do not matter.
        const qsizetype before = server_.JobFiles(queue).size();
        const ProgramRun run = RunPatternProgram(arguments, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, exitCode);
        QVERIFY2(run.Out.contains(QRegularExpression(out)), qPrintable(run.Out));
        QVERIFY2(run.Err.contains(QRegularExpression(err)), qPrintable(run.Err));
        // The job file may only appear after the program has exited, so an expected job is polled
        // for up to 30 seconds; otherwise the count must be unchanged right away.
        if (received) QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles(queue).size(), before + 1, 30000);
        else QCOMPARE(server_.JobFiles(queue).size(), before);
    }

    // A file made for a printer takes its paper, and prints nothing.
    void AFileForANamedPrinterTakesItsPaper() {
        const qsizetype before = server_.JobFiles("Office").size();
        const ProgramRun run = RunPatternProgram({"1", "2", "2", "-o", "office.pdf", "--printer", "Office"},
                                                 folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QVERIFY2(run.Out.contains("1 sheet of a4 paper, landscape, 1 row by 1 column, to office.pdf\n"),
                 qPrintable(run.Out));
        // The relative -o name resolves against the working folder given to RunPatternProgram.
        QVERIFY(QFile::exists(QDir(folder_.path()).filePath("office.pdf")));
        // Naming the printer chose the paper without sending it a job.
        QCOMPARE(server_.JobFiles("Office").size(), before);
    }

    void PrintsEverySheetOnTheDefaultPrinter() {
        // No queue is named in the arguments, so the job goes to the default printer, and JobFiles
        // is asked without a queue.
        const qsizetype before = server_.JobFiles().size();
        const ProgramRun run = RunPatternProgram({"1", "12", "10", "--print"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        // Letter paper comes from the default queue; 2 rows by 3 columns make the 6 sheets that
        // the rasterised job must hold.
        QVERIFY2(run.Out.contains(QRegularExpression(
                     "6 sheets of letter paper, landscape, 2 rows by 3 columns, to printer pattern-capture as job \\d+\n")),
                 qPrintable(run.Out + run.Err));
        QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles().size(), before + 1, 30000);
        // The last listed job file is taken as this run's job.
        const QList<QImage> pages = RasterisePdfPages(server_.JobFiles().last());
        QCOMPARE(pages.size(), 6);
        // The queue cannot print within its hardware margins, the widest of
        // which is kept clear on every side; the frame ends on that margin,
        // whose dot it may touch.
        const int clear = qFloor(CupsServer::kMarginTopPoints / 72 * kRasterDpi) - 1;
        // clear is the margin in pixels less one: a 36-point margin at 150 dpi is 75 pixels, so
        // pixels 0 to 73 from each edge must be paper and the frame may touch pixel 74.
        for (const QImage& page : pages) {
            // Landscape letter is 11 by 8.5 inches, each inch kRasterDpi pixels.
            QCOMPARE(page.size(), QSize(11 * kRasterDpi, int(8.5 * kRasterDpi)));
            // Only the band of width clear along each edge is scanned; the first inked pixel there
            // fails the test with its position.
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    if (x < clear || y < clear || x >= page.width() - clear || y >= page.height() - clear)
                        if (IsBlackInk(page, x, y)) QFAIL(qPrintable(QStringLiteral("ink at (%1, %2)").arg(x).arg(y)));
        }
    }
};

// QTEST_MAIN makes the application object and runs initTestCase before the test slots, so every
// queue exists first.
QTEST_MAIN(PatternExportPrintTest)
#include "tst_pattern_export_print.moc"
