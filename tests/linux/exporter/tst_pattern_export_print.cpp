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

class PatternExportPrintTest : public QObject {
    Q_OBJECT

    CupsServer server_;
    QTemporaryDir folder_;

    ProgramRun Run(const QStringList& arguments) const { return RunPatternProgram(arguments, folder_.path()); }
    // The first page of what --print sent to the queue.
    QImage PrintOn(const QString& queue, const QStringList& extra, QString* err = nullptr) const {
        const qsizetype before = server_.JobFiles(queue).size();
        const ProgramRun run = Run(QStringList{"1", "2", "2", "--print", "--printer", queue} + extra);
        if (err) *err = run.Err;
        if (run.ExitCode != 0) return {};
        [&] { QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles(queue).size(), before + 1, 30000); }();
        const QList<QImage> pages = RasterisePdfPages(server_.JobFiles(queue).last());
        return pages.isEmpty() ? QImage() : pages.first();
    }

private slots:
    void initTestCase() {
        server_.UseForThisProcess();
        QString why;
        QVERIFY2(server_.Start(why), qPrintable("the test's CUPS server did not start: " + why));
        QVERIFY2(server_.AddTroubledQueues(why), qPrintable(why));
        // Office's paper is A4, the default queue's Letter.
        QVERIFY2(server_.AddQueue("Office", CupsServer::QueueKind::CaptureA4, why), qPrintable(why));
        QVERIFY2(server_.AddQueue("labels", CupsServer::QueueKind::LabelPrinter, why), qPrintable(why));
    }

    void SaysWhatThePrinterAnswered_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QString>("queue");
        QTest::addColumn<bool>("received");
        const QStringList pattern{"1", "2", "2", "--print"};
        QTest::newRow("a named queue, on its own paper")
            << pattern + QStringList{"--printer", "Office"} << 0
            << "1 sheet of a4 paper, landscape, 1 row by 1 column, to printer Office as job \\d+\n$" << "^$"
            << "Office" << true;
        QTest::newRow("waited for until completed")
            << pattern + QStringList{"--printer", "Office", "--wait"} << 0 << "to printer Office as job \\d+\n$"
            << "^$" << "Office" << true;
        QTest::newRow("a queue that refuses jobs")
            << pattern + QStringList{"--printer", "refusing"} << 3 << "^$"
            << "^quillmere-pattern: the pattern was not printed: the printer refusing is not accepting jobs\n$"
            << "refusing" << false;
        QTest::newRow("a queue that is not there")
            << pattern + QStringList{"--printer", "nowhere"} << 3 << "^$"
            << "^quillmere-pattern: the pattern was not printed: there is no printer nowhere\n$" << "nowhere"
            << false;
        QTest::newRow("a paused queue keeps the job")
            << pattern + QStringList{"--printer", "paused"} << 0 << "to printer paused as job \\d+\n$"
            << "^quillmere-pattern: the printer paused is paused: job \\d+ prints when it is resumed\n$"
            << "paused" << false;
        QTest::newRow("waited for on a paused queue")
            << pattern + QStringList{"--printer", "paused", "--wait"} << 3 << "to printer paused as job \\d+\n$"
            << "the pattern was not printed: the printer paused is stopped.*; job \\d+ waits\n$" << "paused"
            << false;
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
        const qsizetype before = server_.JobFiles(queue).size();
        const ProgramRun run = RunPatternProgram(arguments, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, exitCode);
        QVERIFY2(run.Out.contains(QRegularExpression(out)), qPrintable(run.Out));
        QVERIFY2(run.Err.contains(QRegularExpression(err)), qPrintable(run.Err));
        if (received) QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles(queue).size(), before + 1, 30000);
        else QCOMPARE(server_.JobFiles(queue).size(), before);
    }

    // Factors remembered per printer apply to every print on it, unless the
    // command line gives its own; forgotten or damaged, the print is 1:1.
    void RemembersTheScaleOfAPrinter() {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QImage plain = PrintOn("Office", {});
        const QImage scaled = PrintOn("Office", {"--scale-x", "1.03", "--scale-y", "0.96"});
        QVERIFY(!plain.isNull() && !scaled.isNull() && plain != scaled);

        ProgramRun run = Run({"--remember-scale", "--scale-x", "1.03", "--scale-y", "0.96", "--printer", "Office"});
        QUILLMERE_COMPARE_EXIT(run, 0);
        QCOMPARE(run.Out, QStringLiteral("Remembered --scale-x 1.03 --scale-y 0.96 for printer Office.\n"));
        QVERIFY(QFile::exists(config.filePath("quillmere/printer-scales")));
        QCOMPARE(Run({"--show-scale"}).Out, QStringLiteral("Office: --scale-x 1.03 --scale-y 0.96\n"));
        QVERIFY(PrintOn("Office", {}) == scaled);
        // The command line wins for the axis it names.
        QVERIFY(PrintOn("Office", {"--scale-x", "1"}) == PrintOn("Office", {"--scale-x", "1", "--scale-y", "0.96"}));
        // A file made for the printer is made at its scale.
        QVERIFY(Run({"1", "2", "2", "-o", "for-office.pdf", "--printer", "Office"}).ExitCode == 0);
        QVERIFY(RasterisePdfPages(QDir(folder_.path()).filePath("for-office.pdf")).value(0) == scaled);

        // The default printer, marked as such.
        QCOMPARE(Run({"--remember-scale", "--scale-x", "1.01", "--scale-y", "1.02"}).Out,
                 QStringLiteral("Remembered --scale-x 1.01 --scale-y 1.02 for printer pattern-capture.\n"));
        QCOMPARE(Run({"--show-scale"}).Out, QStringLiteral("Office: --scale-x 1.03 --scale-y 0.96\n"
                                                           "pattern-capture: --scale-x 1.01 --scale-y 1.02 (the "
                                                           "default printer)\n"));

        run = Run({"--forget-scale", "--printer", "Office"});
        QCOMPARE(run.Out, QStringLiteral("Forgot the scale of printer Office.\n"));
        QVERIFY(PrintOn("Office", {}) == plain);
        QCOMPARE(Run({"--forget-scale", "--printer", "Office"}).Out,
                 QStringLiteral("No scale was remembered for printer Office.\n"));

        QFile damaged(config.filePath("quillmere/printer-scales"));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("Office 1.03 x\n");
        damaged.close();
        QString err;
        QVERIFY(PrintOn("Office", {}, &err) == plain);
        QCOMPARE(err, "quillmere-pattern: ignored in " + damaged.fileName() +
                          ": line 1: \"x\" is not a number, for Office\n");
        qunsetenv("XDG_CONFIG_HOME");
    }

    void RefusesScaleCommandsThatMakeNoSense_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("remember without factors") << QStringList{"--remember-scale", "--scale-x", "1.01"}
                                                  << "--remember-scale needs both --scale-x and --scale-y";
        QTest::newRow("remember and draw") << QStringList{"1", "2", "2", "--print", "--remember-scale"}
                                           << "draw nothing";
        QTest::newRow("forget with factors") << QStringList{"--forget-scale", "--scale-x", "1.01"}
                                             << "the factors go with --remember-scale only";
        QTest::newRow("a factor out of range")
            << QStringList{"--remember-scale", "--scale-x", "2.5", "--scale-y", "1"}
            << "--scale-x needs a factor from 0.5 to 2";
    }
    void RefusesScaleCommandsThatMakeNoSense() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const ProgramRun run = Run(arguments);
        QUILLMERE_COMPARE_EXIT(run, 2);
        QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
    }

    void RemembersNothingForAPrinterThatIsNotThere() {
        const ProgramRun run = Run({"--remember-scale", "--scale-x", "1", "--scale-y", "1", "--printer", "nowhere"});
        QUILLMERE_COMPARE_EXIT(run, 3);
        QCOMPARE(run.Err, QStringLiteral("quillmere-pattern: there is no printer nowhere\n"));
    }

    // A file made for a printer takes its paper, and prints nothing.
    void AFileForANamedPrinterTakesItsPaper() {
        const qsizetype before = server_.JobFiles("Office").size();
        const ProgramRun run = RunPatternProgram({"1", "2", "2", "-o", "office.pdf", "--printer", "Office"},
                                                 folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QVERIFY2(run.Out.contains("1 sheet of a4 paper, landscape, 1 row by 1 column, to office.pdf\n"),
                 qPrintable(run.Out));
        QVERIFY(QFile::exists(QDir(folder_.path()).filePath("office.pdf")));
        QCOMPARE(server_.JobFiles("Office").size(), before);
    }

    void PrintsEverySheetOnTheDefaultPrinter() {
        const qsizetype before = server_.JobFiles().size();
        const ProgramRun run = RunPatternProgram({"1", "12", "10", "--print"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QVERIFY2(run.Out.contains(QRegularExpression(
                     "6 sheets of letter paper, landscape, 2 rows by 3 columns, after a page with their layout, to printer "
                     "pattern-capture as job \\d+\n")),
                 qPrintable(run.Out + run.Err));
        QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles().size(), before + 1, 30000);
        const QList<QImage> pages = RasterisePdfPages(server_.JobFiles().last());
        QCOMPARE(pages.size(), 7);  // the layout, then the sheets
        // The queue cannot print within its hardware margins, the widest of
        // which is kept clear on every side; the frame ends on that margin,
        // whose dot it may touch.
        const int clear = qFloor(CupsServer::kMarginTopPoints / 72 * kRasterDpi) - 1;
        for (const QImage& page : pages) {
            QCOMPARE(page.size(), QSize(11 * kRasterDpi, int(8.5 * kRasterDpi)));
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    if (x < clear || y < clear || x >= page.width() - clear || y >= page.height() - clear)
                        if (IsBlackInk(page, x, y)) QFAIL(qPrintable(QStringLiteral("ink at (%1, %2)").arg(x).arg(y)));
        }
    }

    // A label printer: its paper cannot hold the margins and bands, nor the
    // calibration bars. Refused, and nothing is sent.
    void LabelPrinterPaperIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("a pattern") << QStringList{"1", "2", "2", "--print", "--printer", "labels"}
                                   << "in shared by the sheets leave less than 3.0 in for the pattern\n";
        QTest::newRow("the calibration sheet") << QStringList{"--calibrate", "--print", "--printer", "labels"}
                                               << "in, is too small for the calibration bars\n";
    }
    void LabelPrinterPaperIsRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const qsizetype before = server_.JobFiles("labels").size();
        const ProgramRun run = RunPatternProgram(arguments, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 3);
        QVERIFY2(run.Err.startsWith("quillmere-pattern: the paper, ") && run.Err.endsWith(message), qPrintable(run.Err));
        QCOMPARE(run.Out, QString());
        QTest::qWait(500);
        QCOMPARE(server_.JobFiles("labels").size(), before);
    }
};

QTEST_MAIN(PatternExportPrintTest)
#include "tst_pattern_export_print.moc"
