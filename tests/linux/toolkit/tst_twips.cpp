/*
 * Table-driven checks of TwipsToPixels at 1440 twips an inch, rounding to the nearest pixel with
 * halves up, and never giving less than the 96-dpi result. TwipsRect is expected to scale each of
 * its four values the same way.
 */
#include <QTest>

#include "linux/toolkit/twips.h"

using namespace quillmere::linux_edition::toolkit;

class TestTwips : public QObject {
    Q_OBJECT

private slots:
    void twipsToPixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("pixels");
        // 9345 × 96 / 1440 = 623 exactly; at 96 dpi every 15 twips make one pixel.
        QTest::newRow("window width at 96 dpi") << 9345 << 96.0 << 623;
        QTest::newRow("window height at 96 dpi") << 6450 << 96.0 << 430;
        QTest::newRow("one pixel") << 15 << 96.0 << 1;
        QTest::newRow("under half a pixel rounds down") << 7 << 96.0 << 0;
        QTest::newRow("over half a pixel rounds up") << 8 << 96.0 << 1;
        QTest::newRow("an inch at 120 dpi") << 1440 << 120.0 << 120;
        // 9345 × 144 / 1440 = 934.5, which rounds up to 935.
        QTest::newRow("window width at 144 dpi, a half rounds up") << 9345 << 144.0 << 935;
        QTest::newRow("negative position") << -150 << 96.0 << -10;
        // At 72 dpi the plain result would be 467; the row expects the 96-dpi 623 instead.
        QTest::newRow("window width at 72 dpi: never below the 96-dpi size") << 9345 << 72.0 << 623;
        QTest::newRow("window height at 84 dpi: never below the 96-dpi size") << 6450 << 84.0 << 430;
        QTest::newRow("an inch at 72 dpi: still 96 pixels") << 1440 << 72.0 << 96;
        QTest::newRow("window width at 120 dpi grows") << 9345 << 120.0 << 779;
    }
    void twipsToPixels() {
        QFETCH(int, twips);
        QFETCH(double, dpi);
        QFETCH(int, pixels);
        QCOMPARE(TwipsToPixels(twips, dpi), pixels);
    }

    void rectangleScalesEachSide() {
        // With no dpi given, the 96-dpi values are expected: 840/15 = 56, 240/15 = 16, 3780/15 =
        // 252 and 1935/15 = 129. At 192 dpi each value doubles.
        QCOMPARE(TwipsRect(840, 240, 3780, 1935), QRect(56, 16, 252, 129));
        QCOMPARE(TwipsRect(840, 240, 3780, 1935, 192), QRect(112, 32, 504, 258));
    }
};

QTEST_GUILESS_MAIN(TestTwips)
#include "tst_twips.moc"
