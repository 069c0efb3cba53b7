#include <QTest>

#include "core/geometry/numeric_check.h"

using namespace quillmere;

class TestNumericCheck : public QObject {
    Q_OBJECT

private slots:
    void isNumericText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("numeric");
        QTest::newRow("integer") << QByteArray("12") << true;
        QTest::newRow("signed decimal") << QByteArray("-1.5") << true;
        QTest::newRow("plus and bare fraction") << QByteArray("+.5") << true;
        QTest::newRow("trailing period") << QByteArray("5.") << true;
        QTest::newRow("blanks around") << QByteArray(" \t3 ") << true;
        QTest::newRow("exponent E") << QByteArray("1E-3") << true;
        QTest::newRow("exponent d") << QByteArray("2d4") << true;
        QTest::newRow("hex") << QByteArray("&HFF") << true;
        QTest::newRow("octal lower case") << QByteArray("&o17") << true;
        QTest::newRow("hex of 32 bits") << QByteArray("&HFFFFFFFF") << true;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("blanks only") << QByteArray("   ") << false;
        QTest::newRow("period only") << QByteArray(".") << false;
        QTest::newRow("sign only") << QByteArray("-") << false;
        QTest::newRow("letters after the number") << QByteArray("12abc") << false;
        QTest::newRow("blank between digits") << QByteArray("1 2") << false;
        QTest::newRow("grouping comma") << QByteArray("1,000") << false;
        QTest::newRow("dollar sign") << QByteArray("$5") << false;
        QTest::newRow("two periods") << QByteArray("1.2.3") << false;
        QTest::newRow("exponent without digits") << QByteArray("1e") << false;
        QTest::newRow("hex without digits") << QByteArray("&H") << false;
        QTest::newRow("octal digit 8") << QByteArray("&O8") << false;
        QTest::newRow("hex past 32 bits") << QByteArray("&H100000000") << false;
        QTest::newRow("sign before hex") << QByteArray("-&H5") << false;
    }
    void isNumericText() {
        QFETCH(QByteArray, text);
        QTEST(IsNumericText(text.toStdString()), "numeric");
    }
};

QTEST_APPLESS_MAIN(TestNumericCheck)
#include "tst_numeric_check.moc"
