#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>

#include "core/geometry/number_text.h"
#include "rounded_to_15_digits.h"

using namespace quillmere;

Q_DECLARE_METATYPE(FixedPattern)
Q_DECLARE_METATYPE(ValuePrecision)

using quillmere::testing::RoundedTo15Digits;

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void parseLeadingNumber_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << QByteArray("") << 0.0;
        QTest::newRow("no number") << QByteArray("abc") << 0.0;
        QTest::newRow("lone sign") << QByteArray("-") << 0.0;
        QTest::newRow("lone period") << QByteArray(".") << 0.0;
        QTest::newRow("stops at a letter") << QByteArray("12abc") << 12.0;
        QTest::newRow("stops at a comma") << QByteArray("1,000") << 1.0;
        QTest::newRow("dollar sign is no number") << QByteArray("$5") << 0.0;
        QTest::newRow("second period ends it") << QByteArray("1.5.3") << 1.5;
        QTest::newRow("blanks between digits") << QByteArray("1 2 3") << 123.0;
        QTest::newRow("tabs and line feeds") << QByteArray("\t-\n1 .\t5") << -1.5;
        QTest::newRow("carriage return ends it") << QByteArray("1\r2") << 1.0;
        QTest::newRow("plus sign") << QByteArray("+7") << 7.0;
        QTest::newRow("bare fraction") << QByteArray("-.5") << -0.5;
        QTest::newRow("exponent E") << QByteArray("1.5E3") << 1500.0;
        QTest::newRow("exponent d with sign") << QByteArray("25d-1") << 2.5;
        QTest::newRow("exponent with blanks") << QByteArray("2 e 1") << 20.0;
        QTest::newRow("exponent without digits") << QByteArray("3e+") << 3.0;
        QTest::newRow("blank after the exponent sign") << QByteArray("1e+ 5") << 1e5;
        QTest::newRow("blank after the number") << QByteArray("5 3") << 53.0;
        QTest::newRow("blank after the period") << QByteArray(". 5") << 0.5;
        QTest::newRow("two signs") << QByteArray("+-5") << 0.0;
        QTest::newRow("infinity is no number") << QByteArray("-inf") << 0.0;
        QTest::newRow("NaN is no number") << QByteArray("nan") << 0.0;
        QTest::newRow("nearest double") << QByteArray("0.1") << 0.1;
        QTest::newRow("beyond the double range") << QByteArray("1e400") << DBL_MAX;
        QTest::newRow("negative beyond range") << QByteArray("-12e999999999999") << -DBL_MAX;
        QTest::newRow("below the least double") << QByteArray("0.0001e-400") << 0.0;
        QTest::newRow("hex up to 16 bits is 16-bit") << QByteArray("&HFFFF") << -1.0;
        QTest::newRow("hex 7FFF") << QByteArray("&h7fff") << 32767.0;
        QTest::newRow("hex 8000 is negative") << QByteArray("&H8000") << -32768.0;
        QTest::newRow("hex past 16 bits") << QByteArray("&H10000") << 65536.0;
        QTest::newRow("hex 32 bits") << QByteArray("&HFFFFFFFF") << -1.0;
        QTest::newRow("hex ends before 33 bits") << QByteArray("&H123456789") << 305419896.0;
        QTest::newRow("hex stops at non-digit") << QByteArray("&H1G") << 1.0;
        QTest::newRow("octal") << QByteArray("&O17") << 15.0;
        QTest::newRow("octal 16 bits") << QByteArray("&o177777") << -1.0;
        QTest::newRow("octal stops at 8") << QByteArray("&O78") << 7.0;
        QTest::newRow("ampersand alone") << QByteArray("&") << 0.0;
        QTest::newRow("unknown base") << QByteArray("&B101") << 0.0;
    }
    void parseLeadingNumber() {
        QFETCH(QByteArray, text);
        QTEST(ParseLeadingNumber(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))), "value");
    }

    void formatFixed_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<FixedPattern>("pattern");
        QTest::addColumn<ValuePrecision>("precision");
        QTest::addColumn<QString>("text");
        const auto one = FixedPattern::OneDecimal;
        const auto two = FixedPattern::UpToTwoDecimals;
        const auto dbl = ValuePrecision::Double;
        const auto sgl = ValuePrecision::Single;
        QTest::newRow("half up") << 2.25 << one << dbl << "2.3";
        QTest::newRow("half away from zero") << -2.25 << one << dbl << "-2.3";
        QTest::newRow("0.15 on its decimal form") << 0.15 << one << dbl << "0.2";
        QTest::newRow("single 4.85 on its decimal form") << double(4.85f) << one << sgl << "4.9";
        QTest::newRow("single 4.85 read as double") << double(4.85f) << one << dbl << "4.8";
        QTest::newRow("below half") << 0.04999 << one << dbl << "0.0";
        QTest::newRow("carry into a new digit") << 999.96 << one << dbl << "1000.0";
        QTest::newRow("negative shown as zero") << -0.004 << two << dbl << "-0.0";
        QTest::newRow("negative zero has no sign") << -0.0 << one << dbl << "0.0";
        QTest::newRow("zero") << 0.0 << two << dbl << "0.0";
        QTest::newRow("second decimal dropped") << 2.5 << two << dbl << "2.5";
        QTest::newRow("second decimal kept") << 2.05 << two << dbl << "2.05";
        QTest::newRow("whole number keeps one decimal") << 2.0 << two << dbl << "2.0";
        QTest::newRow("rounded to two") << 4.1231056 << two << dbl << "4.12";
        QTest::newRow("tiny rounds up from the first digit") << 0.05 << one << dbl << "0.1";
        QTest::newRow("far below the last place") << 1e-30 << one << dbl << "0.0";
        QTest::newRow("large without exponent") << 1e20 << one << dbl << "100000000000000000000.0";
        QTest::newRow("digits past 15 are zeros") << 123456789012345678.0 << one << dbl << "123456789012346000.0";
        QTest::newRow("single keeps 7 digits") << double(1234567.9f) << one << sgl << "1234568.0";
        QTest::newRow("infinity as the largest double")
            << std::numeric_limits<double>::infinity() << one << dbl
            << QString("179769313486232") + QString(294, '0') + ".0";
        QTest::newRow("NaN as zero") << std::numeric_limits<double>::quiet_NaN() << one << dbl << "0.0";
    }
    void formatFixed() {
        QFETCH(double, value);
        QFETCH(FixedPattern, pattern);
        QFETCH(ValuePrecision, precision);
        QTEST(QString::fromStdString(FormatFixed(value, pattern, precision)), "text");
    }

    void numberToText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("typed 3.50") << 3.5 << "3.5";
        QTest::newRow("typed 1E1") << 10.0 << "10";
        QTest::newRow("one third") << 1.0 / 3 << "0.333333333333333";
        QTest::newRow("negative below one") << -0.25 << "-0.25";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("15 digits fixed") << 999999999999999.0 << "999999999999999";
        QTest::newRow("rounds up into exponent form") << 999999999999999.9 << "1E+15";
        QTest::newRow("1e15") << 1e15 << "1E+15";
        QTest::newRow("large mantissa") << -1.5e300 << "-1.5E+300";
        QTest::newRow("0.0001 stays fixed") << 0.0001 << "0.0001";
        QTest::newRow("below 0.0001") << 0.00005 << "5E-05";
        QTest::newRow("tiny") << 1.25e-300 << "1.25E-300";
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
        QTest::newRow("infinity as the largest double") << -std::numeric_limits<double>::infinity() << "-1.79769313486232E+308";
    }
    void numberToText() {
        QFETCH(double, value);
        QTEST(QString::fromStdString(NumberToText(value)), "text");
    }

    void numberToTextReadsBack_data() {
        QTest::addColumn<double>("value");
        for (const double v : {3.5, 1.0 / 3, -2.0 / 3, 1e15, 123456.789012345678, 1e-5, 4.9e-324, DBL_MAX, -DBL_MAX,
                               0.1 + 0.2, 1e-4, 99999.99999999999}) {
            QTest::newRow(qPrintable(QString::number(v, 'g', 17))) << v;
        }
    }
    void numberToTextReadsBack() {
        QFETCH(double, value);
        QCOMPARE(ParseLeadingNumber(NumberToText(value)), RoundedTo15Digits(value));
    }
};

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
