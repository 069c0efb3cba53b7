#include <QTest>
#include <set>

#include "core/geometry/calculation.h"
#include "core/geometry/limit_message.h"

using namespace quillmere;

Q_DECLARE_METATYPE(quillmere::CalculationFailure)
Q_DECLARE_METATYPE(quillmere::ArithmeticLimit)

// What Calculate decides from the three entries, without a window.
class TestCalculation : public QObject {
    Q_OBJECT

private slots:
    void failures_data() {
        QTest::addColumn<QByteArray>("d1");
        QTest::addColumn<QByteArray>("d2");
        QTest::addColumn<QByteArray>("l");
        QTest::addColumn<CalculationFailure>("failure");
        QTest::addColumn<bool>("swapped");
        QTest::newRow("worked row") << QByteArray("1") << QByteArray("2") << QByteArray("2")
                                    << CalculationFailure::None << false;
        QTest::newRow("empty L") << QByteArray("1") << QByteArray("2") << QByteArray("")
                                 << CalculationFailure::NotNumeric << false;
        QTest::newRow("grouping comma refused") << QByteArray("1,000") << QByteArray("1") << QByteArray("2")
                                                << CalculationFailure::NotNumeric << false;
        QTest::newRow("dollar sign refused") << QByteArray("$5") << QByteArray("1") << QByteArray("2")
                                             << CalculationFailure::NotNumeric << false;
        QTest::newRow("equal as numbers") << QByteArray("2") << QByteArray("2.0") << QByteArray("1")
                                          << CalculationFailure::EqualDiameters << false;
        QTest::newRow("limit after a swap") << QByteArray("3") << QByteArray("1") << QByteArray("0")
                                            << CalculationFailure::Limit << true;
        QTest::newRow("zero D1 computes") << QByteArray("0") << QByteArray("1") << QByteArray("2")
                                          << CalculationFailure::None << false;
    }
    void failures() {
        QFETCH(QByteArray, d1);
        QFETCH(QByteArray, d2);
        QFETCH(QByteArray, l);
        QFETCH(CalculationFailure, failure);
        QFETCH(bool, swapped);
        const Calculation plan = PlanCalculation(d1.toStdString(), d2.toStdString(), l.toStdString());
        QCOMPARE(plan.failure, failure);
        QCOMPARE(plan.swapDiameters, swapped);
        QCOMPARE(plan.outcome.has_value(), failure == CalculationFailure::None || failure == CalculationFailure::Limit);
        QCOMPARE(plan.message.empty(), failure == CalculationFailure::None);
    }

    // Each kind of limit that entries can reach, with the limit they reach.
    void limits_data() {
        QTest::addColumn<QByteArray>("d1");
        QTest::addColumn<QByteArray>("d2");
        QTest::addColumn<QByteArray>("l");
        QTest::addColumn<ArithmeticLimit>("limit");
        QTest::newRow("L = 0") << QByteArray("1") << QByteArray("2") << QByteArray("0")
                               << ArithmeticLimit::LengthTooShort;
        QTest::newRow("L just under |D2 - D1| / 8192") << QByteArray("1") << QByteArray("2")
                                                       << QByteArray("0.0001") << ArithmeticLimit::LengthTooShort;
        QTest::newRow("equal after the swap") << QByteArray("1.0000000000000002") << QByteArray("1")
                                              << QByteArray("1") << ArithmeticLimit::DiametersTooClose;
        QTest::newRow("difference beyond single range") << QByteArray("0") << QByteArray("1E39") << QByteArray("1")
                                                        << ArithmeticLimit::DiameterDifferenceTooLarge;
        QTest::newRow("L of 1E300") << QByteArray("1") << QByteArray("2") << QByteArray("1E300")
                                    << ArithmeticLimit::LengthTooLong;
        QTest::newRow("pattern beyond single range") << QByteArray("1") << QByteArray("10") << QByteArray("1E39")
                                                     << ArithmeticLimit::SizeOutOfRange;
    }
    void limits() {
        QFETCH(QByteArray, d1);
        QFETCH(QByteArray, d2);
        QFETCH(QByteArray, l);
        QFETCH(ArithmeticLimit, limit);
        const Calculation plan = PlanCalculation(d1.toStdString(), d2.toStdString(), l.toStdString());
        QCOMPARE(plan.failure, CalculationFailure::Limit);
        QCOMPARE(plan.outcome->limit(), limit);
        QVERIFY(!plan.message.empty());
    }

    void lengthTooShortNamesTheShortestLength_data() {
        QTest::addColumn<double>("d1");
        QTest::addColumn<double>("d2");
        QTest::addColumn<QByteArray>("shortest");
        QTest::newRow("1 and 2") << 1.0 << 2.0 << QByteArray("larger than 0.0001220703125.");
        QTest::newRow("1 and 3") << 1.0 << 3.0 << QByteArray("larger than 0.000244140625.");
        QTest::newRow("order does not matter") << 3.0 << 1.0 << QByteArray("larger than 0.000244140625.");
        QTest::newRow("8192 apart") << 0.0 << 8192.0 << QByteArray("larger than 1.");
    }
    void lengthTooShortNamesTheShortestLength() {
        QFETCH(double, d1);
        QFETCH(double, d2);
        QFETCH(QByteArray, shortest);
        const std::string message = LimitMessage(ArithmeticLimit::LengthTooShort, d1, d2);
        QVERIFY2(message.find(shortest.toStdString()) != std::string::npos, message.c_str());
    }

    void eachLimitHasItsOwnWording() {
        std::set<std::string> wordings;
        for (ArithmeticLimit limit :
             {ArithmeticLimit::NotANumber, ArithmeticLimit::DiameterDifferenceTooLarge,
              ArithmeticLimit::DiametersTooClose, ArithmeticLimit::LengthTooShort, ArithmeticLimit::LengthTooLong,
              ArithmeticLimit::RadiusOutOfRange, ArithmeticLimit::SizeOutOfRange}) {
            wordings.insert(LimitMessage(limit, 1, 2));
        }
        QCOMPARE(wordings.size(), std::size_t{7});
    }

    void sizeSentenceFollowsTheNote() {
        const TransitionOutcome outcome = ComputeTransition(1, 2, 2);
        QVERIFY(outcome);
        const std::string note = NoteWithSize(*outcome);
        QCOMPARE(QByteArray::fromStdString(note),
                 QByteArray("Note:  Transition prints on the default printer in landscape orientation.  "
                            "Approximate transition size is 5.7\"W X 2.6\"H (plus tab)."));
    }
};

QTEST_GUILESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
