// Whether the window's one-page pattern fits the printable area: the box of
// the sector and its tab, centred across, its outer arc 0.1 in below the top.

#include <QTest>

#include "core/geometry/transition.h"
#include "linux/cups/pattern_or_tiles.h"

using namespace quillmere;

class PatternFitTest : public QObject {
    Q_OBJECT

private slots:
    // Letter in landscape inside hardware margins of 0.25 in, 0.75 in,
    // 0.5 in and 0.5 in: 10.25 x 7.25 in.
    void FitsThePrintableArea_data() {
        QTest::addColumn<double>("d1");
        QTest::addColumn<double>("d2");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("fits");
        QTest::newRow("worked example") << 1.0 << 2.0 << 2.0 << 10.25 << 7.25 << true;
        QTest::newRow("wider than half a turn, 1 3 1") << 1.0 << 3.0 << 1.0 << 10.25 << 7.25 << true;
        QTest::newRow("26.7 x 17.4 in, 4 16 8") << 4.0 << 16.0 << 8.0 << 10.25 << 7.25 << false;
        // 1 2 2 reaches 2.85 in below the top: the centre lies 4.22 in down,
        // the ends of the inner arc 1.37 in above it.
        QTest::newRow("1 2 2 on a page 2.9 in high") << 1.0 << 2.0 << 2.0 << 10.25 << 2.9 << true;
        QTest::newRow("1 2 2 on a page 2.8 in high") << 1.0 << 2.0 << 2.0 << 10.25 << 2.8 << false;
        // The tab's side reaches 3.08 in from the middle, the other 2.84 in.
        QTest::newRow("1 2 2 on a page 5.9 in wide") << 1.0 << 2.0 << 2.0 << 5.9 << 7.25 << false;
        QTest::newRow("1 2 2 on a page 6.2 in wide") << 1.0 << 2.0 << 2.0 << 6.2 << 7.25 << true;
    }
    void FitsThePrintableArea() {
        QFETCH(double, d1);
        QFETCH(double, d2);
        QFETCH(double, length);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, fits);
        const TransitionOutcome outcome = ComputeTransition(d1, d2, length);
        QVERIFY(outcome);
        QCOMPARE(PatternFitsPrintableArea(outcome->Theta, float(outcome->R1Shown), float(outcome->R2Shown), width,
                                          height),
                 fits);
    }
};

QTEST_APPLESS_MAIN(PatternFitTest)
#include "tst_pattern_fit.moc"
