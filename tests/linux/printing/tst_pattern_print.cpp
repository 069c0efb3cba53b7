// The Print command's calls on the printer: their order, their arguments and
// the settings that it keeps and puts back, on a recording printer.

#include <QTest>

#include <cmath>

#include "core/geometry/transition.h"
#include "core/printing/pattern_print.h"
#include "recording_printer.h"

using namespace quillmere;
using quillmere::testing::RecordedCircle;
using quillmere::testing::RecordingPrinter;

namespace {

constexpr double kTolerance = 3e-7;  // the figures below carry 7 or 8 digits

// Absolute, not relative: the same bound serves radii near 4 and angles near -2.3, and a
// difference equal to the bound still passes because the test is <=.
bool Near(double actual, double expected) { return std::fabs(actual - expected) <= kTolerance; }

// Builds the failure message. Nine significant digits are enough to tell apart any two floats, and
// an unset Start or End prints as "-".
QString Describe(const CircleArguments& c) {
    auto text = [](const std::optional<float>& v) { return v ? QString::number(*v, 'g', 9) : QStringLiteral("-"); };
    return QStringLiteral("centre (%1, %2) radius %3 start %4 end %5")
        .arg(c.X, 0, 'g', 9).arg(c.Y, 0, 'g', 9).arg(c.Radius, 0, 'g', 9).arg(text(c.Start), text(c.End));
}

// The counter-clockwise sweep from |start| to |end|.
double Sweep(float start, float end) {
    // The sign of an angle only marks a straight edge, so the sweep is taken between magnitudes.
    // For the worked pattern arc, 2.3327439 - 0.8088488 = 1.5238951, which is the sector angle
    // theta.
    double sweep = std::fabs(double(end)) - std::fabs(double(start));
    // An end below the start wraps once round the turn. For the wide case, 3.7922 - 5.6326 =
    // -1.8404, plus 6.2832 gives about 4.443, close to 254.6 degrees.
    return sweep < 0 ? sweep + 2 * 3.14159265 : sweep;
}

}  // namespace

// Runs PrintPattern against a RecordingPrinter. The printer logs every setting read or written and
// every Circle call, along with the fill colour and fill style in force at that call.
class PatternPrintTest : public QObject {
    Q_OBJECT

private slots:
    // With radii 2.06 and 4.12, the calls are the pattern arc, the tab, the inner arc and a white
    // disc.
    void WorkedExampleCalls() {
        RecordingPrinter printer;
        // The centre's x comes out as half this width, 5.25. Its y is the outer radius plus 0.1,
        // so 4.12 + 0.1 = 4.22.
        printer.scaleWidth = 10.5f;
        QVERIFY(PrintPattern(printer, 1.523895f, "2.06", "4.12"));

        QCOMPARE(printer.circles.size(), size_t(4));
        struct Expected { double x, y, radius, start, end; };
        // The first two rows are the outer arcs at radius r2, with negative angles. The third is
        // the inner arc at r1, with positive angles, spanning from the pattern's start to the
        // tab's end.
        const Expected expected[] = {
            {5.25, 4.22, 4.12, -0.8088488, -2.3327439},
            {5.25, 4.22, 4.12, -2.3327439, -2.4134741},
            {5.25, 4.22, 2.06, 0.8088488, 2.4134741},
        };
        // Only the three arcs are checked here. They pass no colour and no aspect, and they are
        // drawn with a transparent fill.
        for (int i = 0; i < 3; ++i) {
            const CircleArguments& c = printer.circles[size_t(i)].Arguments;
            const QByteArray what = QStringLiteral("call %1: %2").arg(i + 1).arg(Describe(c)).toUtf8();
            QVERIFY2(Near(c.X, expected[i].x) && Near(c.Y, expected[i].y), what);
            QVERIFY2(Near(c.Radius, expected[i].radius), what);
            QVERIFY2(c.Start && Near(*c.Start, expected[i].start), what);
            QVERIFY2(c.End && Near(*c.End, expected[i].end), what);
            QVERIFY2(!c.Color && !c.Aspect, what);
            QCOMPARE(printer.circles[size_t(i)].FillStyleInForce, kFillStyleTransparent);
        }
        // The disc is 0.01 smaller than r1 (2.06 to 2.05). It is a whole circle with white passed
        // as its colour, drawn while a solid white fill is in force.
        const RecordedCircle& disc = printer.circles[3];
        QVERIFY2(Near(disc.Arguments.Radius, 2.05), qPrintable(Describe(disc.Arguments)));
        QCOMPARE(disc.Arguments.Color, std::optional<std::uint32_t>(kColorWhite));
        QVERIFY(!disc.Arguments.Start && !disc.Arguments.End && !disc.Arguments.Aspect);
        QCOMPARE(disc.FillColorInForce, kColorWhite);
        QCOMPARE(disc.FillStyleInForce, kFillStyleSolid);
        // The tab angle behind the figures.
        QVERIFY(Near(Sweep(*printer.circles[1].Arguments.Start, *printer.circles[1].Arguments.End), 0.0807303));
    }

    // The four settings are read before anything is changed. They are written back only after
    // EndDoc, with the recording printer's own values, 1, 1, black and 1.
    void StepsInOrder() {
        RecordingPrinter printer;
        PrintPattern(printer, 1.523895f, "2.06", "4.12");
        const QStringList expected = {
            "ScaleMode?", "Orientation?", "FillColor?", "FillStyle?",
            "ScaleMode=5", "Orientation=2", "ScaleWidth?",
            "Circle", "Circle", "Circle",
            "FillColor=ffffff", "FillStyle=0", "Circle",
            "EndDoc",
            "ScaleMode=1", "Orientation=1", "FillColor=000000", "FillStyle=1",
        };
        // The whole log is compared, so any extra, missing or reordered call fails the test.
        QCOMPARE(printer.log, expected);
    }

    // Each drawn figure covers its whole angle, whatever the sector angle:
    // the pattern sweeps theta, the tab alpha, the inner arc theta + alpha,
    // and the arcs start at q - theta/2 with a straight edge.
    void WholePatternForEverySectorAngle_data() {
        // The radii are given as texts, as PrintPattern takes them.
        QTest::addColumn<float>("theta");
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QString>("r2");
        QTest::newRow("worked example, 87.3 degrees") << 1.523895f << "2.06" << "4.12";
        // These two rows sit on either side of pi, where pi/2 - theta/2 passes zero. Just over pi,
        // the start becomes a tiny negative angle and has to wrap round to just under 2 pi.
        QTest::newRow("just under half a turn") << 3.14159f << "1.0" << "2.0";
        QTest::newRow("just over half a turn") << 3.1416f << "1.0" << "2.0";
        // The angle and the two radius texts come from the transition computation itself, so the
        // radii are its rounded texts.
        const TransitionOutcome wide = ComputeTransition(1, 3, 1);
        QTest::newRow("D1 1, D2 3, L 1: 254.6 degrees")
            << wide->Theta << QString::fromStdString(wide->R1Text) << QString::fromStdString(wide->R2Text);
        // Here the tab is atan(0.5 / 20.05) = 0.0249, so theta + alpha = 6.2249 stays below a full
        // turn and the inner arc keeps its ends.
        QTest::newRow("almost a full turn") << 6.2f << "10.0" << "10.05";
    }
    void WholePatternForEverySectorAngle() {
        QFETCH(float, theta);
        QFETCH(QString, r1);
        QFETCH(QString, r2);
        RecordingPrinter printer;
        PrintPattern(printer, theta, r1.toStdString(), r2.toStdString());
        QCOMPARE(printer.circles.size(), size_t(4));
        const CircleArguments& pattern = printer.circles[0].Arguments;
        const CircleArguments& tab = printer.circles[1].Arguments;
        const CircleArguments& inner = printer.circles[2].Arguments;
        // The expected tab sweep depends only on the two radii. For 2.06 and 4.12, atan(0.5 /
        // 6.18) = 0.0807, the figure checked in the worked example.
        const double alpha = std::atan(0.5 / (r1.toDouble() + r2.toDouble()));
        const double halfTurn = 3.14159265;

        // Straight edges at both ends of pattern and tab, none on the inner arc.
        QVERIFY(std::signbit(*pattern.Start) && std::signbit(*pattern.End));
        // signbit is used rather than < 0, so a start of -0.0 still counts as an angle with a
        // straight edge.
        QVERIFY(std::signbit(*tab.Start) && std::signbit(*tab.End));
        QVERIFY(!std::signbit(*inner.Start) && !std::signbit(*inner.End));
        // Every magnitude lies within one turn, allowing 1e-6 for float rounding.
        for (const CircleArguments* c : {&pattern, &tab, &inner}) {
            QVERIFY2(std::fabs(*c->Start) <= 2 * halfTurn + 1e-6 && std::fabs(*c->End) <= 2 * halfTurn + 1e-6,
                     qPrintable(Describe(*c)));
        }
        QVERIFY2(std::fabs(Sweep(*pattern.Start, *pattern.End) - theta) < 2e-6, qPrintable(Describe(pattern)));
        QVERIFY2(std::fabs(Sweep(*tab.Start, *tab.End) - alpha) < 2e-6, qPrintable(Describe(tab)));
        QVERIFY2(std::fabs(Sweep(*inner.Start, *inner.End) - (theta + alpha)) < 2e-6, qPrintable(Describe(inner)));
        // The tab begins exactly where the pattern ends, bit for bit and including the sign.
        QCOMPARE(*tab.Start, *pattern.End);
        // The inner arc shares its end angles with the outer arcs. Only the sign differs, so the
        // magnitudes are compared.
        QCOMPARE(std::fabs(*inner.Start), std::fabs(*pattern.Start));
        QCOMPARE(std::fabs(*inner.End), std::fabs(*tab.End));
        // The pattern is symmetric about the vertical: its middle points up.
        double middle = std::fabs(*pattern.Start) + theta / 2;
        // A start that was wrapped pushes the middle past 2 pi. Just over half a turn, 6.28318 +
        // 1.5708 is brought back to 1.5708.
        if (middle > 2 * halfTurn) middle -= 2 * halfTurn;
        QVERIFY2(std::fabs(middle - halfTurn / 2) < 2e-6, qPrintable(Describe(pattern)));
    }

    // At 254.6 degrees, pi/2 - theta/2 falls below zero, so every end angle goes through the wrap.
    void WideSectorAngles() {
        const TransitionOutcome wide = ComputeTransition(1, 3, 1);
        // The texts are rounded to two decimals, and the printed radii are read from them.
        QCOMPARE(wide->R1Text, std::string("0.71"));
        QCOMPARE(wide->R2Text, std::string("2.12"));
        RecordingPrinter printer;
        PrintPattern(printer, wide->Theta, "0.71", "2.12");
        // q - theta/2 is -0.6506 below the horizontal, drawn as 5.6326.
        auto near4 = [](float actual, double expected) { return std::fabs(actual - expected) < 1e-4; };
        QVERIFY(near4(*printer.circles[0].Arguments.Start, -5.6326));
        QVERIFY(near4(*printer.circles[0].Arguments.End, -3.7922));
        // The tab ends at 3.7922 + atan(0.5 / (0.71 + 2.12)) = 3.7922 + 0.1749 = 3.9671.
        QVERIFY(near4(*printer.circles[1].Arguments.End, -3.9671));
        // The inner arc repeats the outer magnitudes, but positive, so it is drawn with no
        // straight edges.
        QVERIFY(near4(*printer.circles[2].Arguments.Start, 5.6326));
        QVERIFY(near4(*printer.circles[2].Arguments.End, 3.9671));
    }

    // Tab and pattern together past a full turn: the inner arc goes all round.
    void InnerArcOfMoreThanATurn() {
        const TransitionOutcome flat = ComputeTransition(1, 3, 0.1);
        RecordingPrinter printer;
        PrintPattern(printer, flat->Theta, flat->R1Text, flat->R2Text);
        // This confirms the inputs really do carry the inner arc past a full turn, so the check
        // below tests what the name says.
        QVERIFY(double(flat->Theta) + std::atan(0.5 / (flat->R1Shown + flat->R2Shown)) > 2 * 3.14159265);
        QCOMPARE(printer.circles.size(), size_t(4));
        // Such an arc is passed with no start or end, which draws a whole circle.
        QVERIFY(!printer.circles[2].Arguments.Start && !printer.circles[2].Arguments.End);
        QCOMPARE(printer.circles[2].FillStyleInForce, kFillStyleTransparent);
    }

    // Only r1 varies, with r2 fixed at 3.0. The flags say whether an inner arc and a disc follow
    // the two outer arcs.
    void InnerArcAndDiscThresholds_data() {
        QTest::addColumn<QString>("r1");
        QTest::addColumn<bool>("innerArc");
        QTest::addColumn<bool>("disc");
        QTest::addColumn<double>("discRadius");
        // With no inner radius, only the pattern and the tab are drawn, both with straight edges
        // to the centre.
        QTest::newRow("0.0: two pie slices") << "0.0" << false << false << 0.0;
        // The text is read and then narrowed to float, where 1e-50 underflows to zero and counts
        // as no radius.
        QTest::newRow("1e-50 is zero in single precision") << "1e-50" << false << false << 0.0;
        QTest::newRow("0.01: inner arc, no disc") << "0.01" << true << false << 0.0;
        QTest::newRow("0.02: inner arc, no disc") << "0.02" << true << false << 0.0;
        // This text narrows to the same float as "0.02", so it behaves exactly like that row.
        QTest::newRow("0.01999999999 reads as the single 0.02") << "0.01999999999" << true << false << 0.0;
        // The disc is again 0.01 less than r1.
        QTest::newRow("0.03: disc of 0.02") << "0.03" << true << true << 0.02;
        QTest::newRow("negative: no inner arc") << "-0.5" << false << false << 0.0;
    }
    void InnerArcAndDiscThresholds() {
        QFETCH(QString, r1);
        QFETCH(bool, innerArc);
        QFETCH(bool, disc);
        QFETCH(double, discRadius);
        RecordingPrinter printer;
        PrintPattern(printer, 1.0f, r1.toStdString(), "3.0");
        // Each bool adds 0 or 1 to the two outer arcs.
        QCOMPARE(printer.circles.size(), size_t(2 + innerArc + disc));
        // The expected radius is the text read in double and then narrowed, the same way
        // PrintPattern's argument is expected to be formed.
        if (innerArc) QCOMPARE(printer.circles[2].Arguments.Radius, float(r1.toDouble()));
        if (disc) {
            QVERIFY2(Near(printer.circles[3].Arguments.Radius, discRadius), qPrintable(Describe(printer.circles[3].Arguments)));
        }
        // Given the recording printer's starting style of 1, solid fill is only ever set for the
        // disc.
        QCOMPARE(printer.log.contains("FillStyle=0"), disc);
    }

    // The radii are the displayed texts read back, not recomputed values.
    void RadiiReadFromTheTexts_data() {
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QString>("r2");
        QTest::addColumn<float>("innerRadius");
        QTest::addColumn<float>("outerRadius");
        QTest::newRow("plain") << "2.06" << "4.12" << 2.06f << 4.12f;
        // Reading stops at the first character that is not part of a number.
        QTest::newRow("trailing text ignored") << "2.5 in" << "5x" << 2.5f << 5.0f;
        QTest::newRow("no number reads as 0") << "" << "abc" << 0.0f << 0.0f;
        // 0.1 is added in double precision: in single it would land one ulp high.
        QTest::newRow("gap added in double") << "0.0" << "0.02" << 0.0f << 0.02f;
    }
    void RadiiReadFromTheTexts() {
        QFETCH(QString, r1);
        QFETCH(QString, r2);
        QFETCH(float, innerRadius);
        QFETCH(float, outerRadius);
        RecordingPrinter printer;
        PrintPattern(printer, 1.0f, r1.toStdString(), r2.toStdString());
        // The first call is the pattern arc, drawn at the outer radius r2.
        QCOMPARE(printer.circles[0].Arguments.Radius, outerRadius);
        // Even for r2 = 0, the y must equal float(0.1) exactly.
        QVERIFY(printer.circles[0].Arguments.Y == float(double(outerRadius) + 0.1));  // bit for bit
        // A zero inner radius draws no inner arc, so there is no third call to check.
        if (innerRadius > 0) QCOMPARE(printer.circles[2].Arguments.Radius, innerRadius);
    }

    // Runs once with EndDoc succeeding and once with it failing.
    void SettingsPutBackAfterEveryPrint_data() {
        QTest::addColumn<bool>("printerFails");
        QTest::newRow("printed") << false;
        QTest::newRow("printer failed") << true;
    }
    void SettingsPutBackAfterEveryPrint() {
        QFETCH(bool, printerFails);
        RecordingPrinter printer;
        // These settings are not the ones Print uses, so putting them back is visible in the
        // checks.
        printer.scaleMode = kScaleModePixels;
        printer.orientation = kOrientationPortrait;
        printer.fillColor = 0x123456;
        printer.fillStyle = kFillStyleCross;
        if (printerFails) printer.endDocOutcome = PrintOutcome::Failed("there is no default printer");

        const PrintOutcome first = PrintPattern(printer, 1.523895f, "2.06", "4.12");
        const QStringList firstLog = printer.log;
        printer.log.clear();
        // The same printer prints twice. If the first print put back anything other than what it
        // read, the second print's reads, and so its log, would differ.
        const PrintOutcome second = PrintPattern(printer, 1.523895f, "2.06", "4.12");

        QCOMPARE(bool(first), !printerFails);
        // Reason is empty when printing succeeds, and on failure it is the printer's own text.
        QCOMPARE(first.Reason, printerFails ? std::string("there is no default printer") : std::string());
        QCOMPARE(second.State, first.State);
        QCOMPARE(printer.log, firstLog);  // the same calls, the same settings read
        QCOMPARE(printer.scaleMode, kScaleModePixels);
        QCOMPARE(printer.orientation, kOrientationPortrait);
        QCOMPARE(printer.fillColor, std::uint32_t(0x123456));
        QCOMPARE(printer.fillStyle, kFillStyleCross);
        // The circles are not cleared between prints, so entries 4 to 7 belong to the second
        // print. They must match the first print to nine digits.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(Describe(printer.circles[size_t(i + 4)].Arguments), Describe(printer.circles[size_t(i)].Arguments));
        }
    }
};

QTEST_GUILESS_MAIN(PatternPrintTest)
#include "tst_pattern_print.moc"
