#include <QTest>

#include <cmath>
#include <limits>

#include "core/geometry/transition.h"

using namespace quillmere;

Q_DECLARE_METATYPE(ArithmeticLimit)

class TestTransition : public QObject {
    Q_OBJECT

private slots:
    void shownTexts_data() {
        QTest::addColumn<double>("d1");
        QTest::addColumn<double>("d2");
        QTest::addColumn<double>("l");
        QTest::addColumn<QString>("phi");
        QTest::addColumn<QString>("theta");
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QString>("r2");
        QTest::addColumn<QString>("w");
        QTest::addColumn<QString>("h");
        QTest::newRow("1 2 2, under a half turn") << 1.0 << 2.0 << 2.0 << "14.0" << "87.3" << "2.06" << "4.12" << "5.7" << "2.6";
        QTest::newRow("1 3 1, past a half turn") << 1.0 << 3.0 << 1.0 << "45.0" << "254.6" << "0.71" << "2.12" << "4.2" << "3.4";
        QTest::newRow("1 3 0.5, nearly a full turn") << 1.0 << 3.0 << 0.5 << "63.4" << "322.0" << "0.56" << "1.68" << "3.4" << "3.3";
        QTest::newRow("0 1.6 1.5, no inner radius") << 0.0 << 1.6 << 1.5 << "28.1" << "169.4" << "0.0" << "1.7" << "3.4" << "1.7";
        QTest::newRow("negative length as its magnitude") << 1.0 << 2.0 << -2.0 << "14.0" << "87.3" << "2.06" << "4.12" << "5.7" << "2.6";
        QTest::newRow("negative D1 keeps its sign") << -1.0 << 2.0 << 2.0 << "36.9" << "216.0" << "-0.83" << "1.67" << "3.3" << "2.2";
        // Just above |D2 - D1| / 8192 the cone is nearly flat.
        QTest::newRow("length just above the flat limit") << 1.0 << 3.0 << 2.0 / 8192 * 1.5 << "90.0" << "360.0" << "0.5" << "1.5" << "3.0" << "3.0";
    }
    void shownTexts() {
        QFETCH(double, d1);
        QFETCH(double, d2);
        QFETCH(double, l);
        const TransitionOutcome outcome = ComputeTransition(d1, d2, l);
        QVERIFY(outcome);
        QTEST(QString::fromStdString(outcome->PhiText), "phi");
        QTEST(QString::fromStdString(outcome->ThetaText), "theta");
        QTEST(QString::fromStdString(outcome->R1Text), "r1");
        QTEST(QString::fromStdString(outcome->R2Text), "r2");
        QTEST(QString::fromStdString(outcome->WText), "w");
        QTEST(QString::fromStdString(outcome->HText), "h");
    }

    // Singles are compared bit for bit: the displayed digits hang on them.
    void intermediatesOfTheFirstWorkedRow() {
        const TransitionOutcome r = ComputeTransition(1, 2, 2);
        QVERIFY(r);
        QCOMPARE(r->SinPhi, 0.24253562f);
        QCOMPARE(r->Phi, 0.24497867f);
        QCOMPARE(r->Theta, 1.5238950f);
        QCOMPARE(r->R1Shown, 2.06);
        QCOMPARE(r->R2Shown, 4.12);
        QCOMPARE(r->W, 5.6883335f);  // from the shown 4.12, not 4.1231056
        QCOMPARE(r->H, 2.6296046f);
    }

    void radialStepIsRoundedToSingle() {
        // The single nearest 0.8 makes r2 1.69999998, shown with one decimal.
        const TransitionOutcome r = ComputeTransition(0, 1.6, 1.5);
        QVERIFY(r);
        QCOMPARE(r->R2Shown, 1.7);
        QCOMPARE(r->H, 1.7f);  // D1 = 0: the height is r2 as shown
    }

    void limits_data() {
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<double>("d1");
        QTest::addColumn<double>("d2");
        QTest::addColumn<double>("l");
        QTest::addColumn<ArithmeticLimit>("limit");
        QTest::newRow("NaN length") << 1.0 << 2.0 << nan << ArithmeticLimit::NotANumber;
        QTest::newRow("NaN diameter") << nan << 2.0 << 1.0 << ArithmeticLimit::NotANumber;
        QTest::newRow("diameter difference beyond single") << -1e39 << 1e39 << 1.0 << ArithmeticLimit::DiameterDifferenceTooLarge;
        QTest::newRow("infinite diameter") << 1.0 << inf << 1.0 << ArithmeticLimit::DiameterDifferenceTooLarge;
        QTest::newRow("both diameters infinite") << inf << inf << 1.0 << ArithmeticLimit::DiameterDifferenceTooLarge;
        QTest::newRow("diameters closer than the least single") << 0.0 << 1e-46 << 1.0 << ArithmeticLimit::DiametersTooClose;
        QTest::newRow("equal diameters, zero length") << 2.0 << 2.0 << 0.0 << ArithmeticLimit::DiametersTooClose;
        QTest::newRow("zero length") << 1.0 << 2.0 << 0.0 << ArithmeticLimit::LengthTooShort;
        QTest::newRow("length below difference / 8192") << 1.0 << 3.0 << 2.0 / 8192 * 0.9 << ArithmeticLimit::LengthTooShort;
        QTest::newRow("length 1e45 times the step") << 1.0 << 2.0 << 1e45 << ArithmeticLimit::LengthTooLong;
        QTest::newRow("infinite length") << 1.0 << 2.0 << -inf << ArithmeticLimit::LengthTooLong;
        QTest::newRow("pattern wider than single") << 0.0 << 6e38 << 1e38 << ArithmeticLimit::SizeOutOfRange;
    }
    void limits() {
        QFETCH(double, d1);
        QFETCH(double, d2);
        QFETCH(double, l);
        const TransitionOutcome outcome = ComputeTransition(d1, d2, l);
        QVERIFY(!outcome);
        QTEST(outcome.limit(), "limit");
    }
};

QTEST_APPLESS_MAIN(TestTransition)
#include "tst_transition.moc"
