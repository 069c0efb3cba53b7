// --print: the sheets go to the default printer, a queue of a CUPS server of
// the test's own, on the queue's own paper (letter).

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

private slots:
    void initTestCase() {
        server_.UseForThisProcess();
        QString why;
        QVERIFY2(server_.Start(why), qPrintable("the test's CUPS server did not start: " + why));
    }

    void PrintsEverySheetOnTheDefaultPrinter() {
        const qsizetype before = server_.JobFiles().size();
        const ProgramRun run = RunPatternProgram({"1", "12", "10", "--print"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QVERIFY2(run.Out.contains("6 sheets of letter paper, landscape, 2 rows by 3 columns, to the default printer"),
                 qPrintable(run.Out + run.Err));
        QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles().size(), before + 1, 30000);
        const QList<QImage> pages = RasterisePdfPages(server_.JobFiles().last());
        QCOMPARE(pages.size(), 6);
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
};

QTEST_MAIN(PatternExportPrintTest)
#include "tst_pattern_export_print.moc"
