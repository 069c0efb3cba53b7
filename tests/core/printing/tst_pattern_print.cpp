// The Print command's calls on the printer: their order, their arguments and
// the settings that it keeps and puts back, on a recording printer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/geometry/transition.h"
#include "core/printing/pattern_print.h"
#include "recording_printer.h"
#include "row_name.h"

using namespace quillmere;
using quillmere::testing::RecordedCircle;
using quillmere::testing::RecordingPrinter;

namespace {

// Besides the rounding of the quoted figures, this covers the float arguments the printer records.
// For values between 4 and 8, such as 4.12 or 5.25, a float's half step is 2^-22 ≈ 2.4e-7.
constexpr double kTolerance = 3e-7;  // the figures below carry 7 or 8 digits

// The difference is absolute, not relative, and a difference equal to the tolerance still counts
// as near.
bool Near(double actual, double expected) { return std::fabs(actual - expected) <= kTolerance; }

std::string Number(double value) {
    char text[40];
    // Nine significant digits are enough to tell any two floats apart, so a failing trace shows
    // the recorded value exactly.
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

std::string Describe(const CircleArguments& c) {
    // An absent start or end prints as "-". Comparing two Describe strings therefore also compares
    // which optional arguments were passed.
    auto text = [](const std::optional<float>& v) { return v ? Number(*v) : std::string("-"); };
    return "centre (" + Number(c.X) + ", " + Number(c.Y) + ") radius " + Number(c.Radius) + " start " + text(c.Start) +
           " end " + text(c.End);
}

// The counter-clockwise sweep from |start| to |end|.
double Sweep(float start, float end) {
    // A negative angle marks a straight edge to the centre, so signs are dropped before
    // subtracting. A negative difference means the arc passes angle 0, and a turn is added. For
    // example, starting at -5.6326 and ending at -3.7922 gives 3.7922 - 5.6326 = -1.8404, plus
    // 6.2832 = 4.4428 rad, about 254.6 degrees.
    double sweep = std::fabs(double(end)) - std::fabs(double(start));
    return sweep < 0 ? sweep + 2 * 3.14159265 : sweep;
}

}  // namespace

TEST(PatternPrint, WorkedExampleCalls) {
    RecordingPrinter printer;
    // The centre's x of 5.25 is half this width. The y of 4.22 is the outer radius 4.12 plus 0.1.
    // The pattern starts at π/2 - 1.523895/2 = 0.8088488 and ends 1.523895 later at 2.3327439. The
    // tab runs from there to 2.4134741, a sweep of atan(0.5 / 6.18) = 0.0807303.
    printer.scaleWidth = 10.5f;
    EXPECT_TRUE(PrintPattern(printer, ReadShownPattern(1.523895f, "2.06", "4.12")));

    // The size is asserted first because circles[3] is indexed below.
    ASSERT_EQ(printer.circles.size(), size_t(4));
    struct Expected {
        double x, y, radius, start, end;
    };
    const Expected expected[] = {
        {5.25, 4.22, 4.12, -0.8088488, -2.3327439},
        {5.25, 4.22, 4.12, -2.3327439, -2.4134741},
        {5.25, 4.22, 2.06, 0.8088488, 2.4134741},
    };
    for (int i = 0; i < 3; ++i) {
        const CircleArguments& c = printer.circles[size_t(i)].Arguments;
        SCOPED_TRACE("call " + std::to_string(i + 1) + ": " + Describe(c));
        EXPECT_TRUE(Near(c.X, expected[i].x) && Near(c.Y, expected[i].y));
        EXPECT_TRUE(Near(c.Radius, expected[i].radius));
        EXPECT_TRUE(c.Start && Near(*c.Start, expected[i].start));
        EXPECT_TRUE(c.End && Near(*c.End, expected[i].end));
        EXPECT_TRUE(!c.Color && !c.Aspect);
        EXPECT_EQ(printer.circles[size_t(i)].FillStyleInForce, kFillStyleTransparent);
    }
    // The fourth call is a full white disc with no start or end, of radius 2.06 - 0.01 = 2.05.
    // White is passed as its colour and is also the fill colour in force, with a solid fill.
    const RecordedCircle& disc = printer.circles[3];
    EXPECT_TRUE(Near(disc.Arguments.Radius, 2.05)) << Describe(disc.Arguments);
    EXPECT_EQ(disc.Arguments.Color, std::optional<Colour>(kColorWhite));
    EXPECT_TRUE(!disc.Arguments.Start && !disc.Arguments.End && !disc.Arguments.Aspect);
    EXPECT_EQ(disc.FillColorInForce, kColorWhite);
    EXPECT_EQ(disc.FillStyleInForce, kFillStyleSolid);
    // The tab angle behind the figures.
    EXPECT_TRUE(Near(Sweep(*printer.circles[1].Arguments.Start, *printer.circles[1].Arguments.End), 0.0807303));
}

TEST(PatternPrint, StepsInOrder) {
    RecordingPrinter printer;
    PrintPattern(printer, ReadShownPattern(1.523895f, "2.06", "4.12"));
    // Reads end in "?" and writes in "=". All four settings are read before any is changed.
    // ScaleWidth is read only after scale mode and orientation are set, so the centre is worked
    // out in the new units. The fill is changed only just before the disc. After EndDoc, the four
    // writes put back the values read at the start.
    const std::vector<std::string> expected = {
        "ScaleMode?",  "Orientation?", "FillColor?",  "FillStyle?",    "ScaleMode=5",      "Orientation=2",
        "ScaleWidth?", "Circle",       "Circle",      "Circle",        "FillColor=ffffff", "FillStyle=0",
        "Circle",      "EndDoc",       "ScaleMode=1", "Orientation=1", "FillColor=000000", "FillStyle=1",
    };
    EXPECT_EQ(printer.log, expected);
}

// Each drawn figure covers its whole angle, whatever the sector angle: the
// pattern sweeps theta, the tab alpha, the inner arc theta + alpha, and the
// arcs start at q - theta/2 with a straight edge.
struct SectorRow {
    const char* name;
    float Theta;
    std::string R1;
    std::string R2;
};

class WholePatternForEverySectorAngle : public ::testing::TestWithParam<SectorRow> {};

// The rows straddle half a turn, since π lies between 3.14159 and 3.1416. They reach 6.2 rad,
// about 355 degrees. The 1 3 1 row takes its angle and texts from ComputeTransition itself.
std::vector<SectorRow> SectorRows() {
    const TransitionOutcome wide = ComputeTransition(1, 3, 1);
    return {
        {"worked example, 87.3 degrees", 1.523895f, "2.06", "4.12"},
        {"just under half a turn", 3.14159f, "1.0", "2.0"},
        {"just over half a turn", 3.1416f, "1.0", "2.0"},
        {"D1 1, D2 3, L 1: 254.6 degrees", wide->Theta, wide->R1Text, wide->R2Text},
        {"almost a full turn", 6.2f, "10.0", "10.05"},
    };
}

TEST_P(WholePatternForEverySectorAngle, DrawsEachFigureWhole) {
    const SectorRow& row = GetParam();
    const float theta = row.Theta;
    RecordingPrinter printer;
    PrintPattern(printer, ReadShownPattern(theta, row.R1, row.R2));
    ASSERT_EQ(printer.circles.size(), size_t(4));
    const CircleArguments& pattern = printer.circles[0].Arguments;
    const CircleArguments& tab = printer.circles[1].Arguments;
    const CircleArguments& inner = printer.circles[2].Arguments;
    // The tab wedge is recomputed in double from the radius texts. For "2.06" and "4.12" it is
    // atan(0.5 / 6.18) ≈ 0.0807.
    const double alpha = std::atan(0.5 / (std::stod(row.R1) + std::stod(row.R2)));
    const double halfTurn = 3.14159265;

    // Straight edges at both ends of pattern and tab, none on the inner arc.
    EXPECT_TRUE(std::signbit(*pattern.Start) && std::signbit(*pattern.End));
    // The tab is drawn as a wedge, with edges to the centre at both ends. The inner arc is drawn
    // as a bare arc.
    EXPECT_TRUE(std::signbit(*tab.Start) && std::signbit(*tab.End));
    EXPECT_TRUE(!std::signbit(*inner.Start) && !std::signbit(*inner.End));
    // Every start and end must lie within one turn in magnitude. Angles that would pass 2π reach
    // the printer already wrapped.
    for (const CircleArguments* c : {&pattern, &tab, &inner}) {
        EXPECT_TRUE(std::fabs(*c->Start) <= 2 * halfTurn + 1e-6 && std::fabs(*c->End) <= 2 * halfTurn + 1e-6)
            << Describe(*c);
    }
    EXPECT_LT(std::fabs(Sweep(*pattern.Start, *pattern.End) - theta), 2e-6) << Describe(pattern);
    EXPECT_LT(std::fabs(Sweep(*tab.Start, *tab.End) - alpha), 2e-6) << Describe(tab);
    EXPECT_LT(std::fabs(Sweep(*inner.Start, *inner.End) - (theta + alpha)), 2e-6) << Describe(inner);
    // The tab starts bit for bit where the pattern ends, sign included. The inner arc matches the
    // pattern's start and the tab's end only in magnitude, since its angles carry no straight-edge
    // sign.
    EXPECT_EQ(*tab.Start, *pattern.End);
    EXPECT_EQ(std::fabs(*inner.Start), std::fabs(*pattern.Start));
    EXPECT_EQ(std::fabs(*inner.End), std::fabs(*tab.End));
    // The pattern is symmetric about the vertical: its middle points up.
    double middle = std::fabs(*pattern.Start) + theta / 2;
    // After wrapping, the middle can pass a turn. For 1 3 1: 5.6326 + 4.4428 / 2 = 7.8540, less
    // 2π, is 1.5708, which is π/2.
    if (middle > 2 * halfTurn) middle -= 2 * halfTurn;
    EXPECT_LT(std::fabs(middle - halfTurn / 2), 2e-6) << Describe(pattern);
}

INSTANTIATE_TEST_SUITE_P(PatternPrint, WholePatternForEverySectorAngle, ::testing::ValuesIn(SectorRows()),
                         quillmere::testing::RowName<SectorRow>);

TEST(PatternPrint, WideSectorAngles) {
    const TransitionOutcome wide = ComputeTransition(1, 3, 1);
    EXPECT_EQ(wide->R1Text, std::string("0.71"));
    EXPECT_EQ(wide->R2Text, std::string("2.12"));
    RecordingPrinter printer;
    PrintPattern(printer, ReadShownPattern(wide->Theta, "0.71", "2.12"));
    // q - theta/2 is -0.6506 below the horizontal, drawn as 5.6326.
    auto near4 = [](float actual, double expected) { return std::fabs(actual - expected) < 1e-4; };
    // The pattern's start -0.6506 wraps to 5.6326. Its end, 5.6326 + 4.4428 = 10.0754, wraps to
    // 3.7922, below the start. The tab adds atan(0.5 / 2.83) = 0.1749 to reach 3.9671. The inner
    // arc carries the same magnitudes, positive.
    EXPECT_TRUE(near4(*printer.circles[0].Arguments.Start, -5.6326));
    EXPECT_TRUE(near4(*printer.circles[0].Arguments.End, -3.7922));
    EXPECT_TRUE(near4(*printer.circles[1].Arguments.End, -3.9671));
    EXPECT_TRUE(near4(*printer.circles[2].Arguments.Start, 5.6326));
    EXPECT_TRUE(near4(*printer.circles[2].Arguments.End, 3.9671));
}

// Tab and pattern together past a full turn: the inner arc goes all round.
TEST(PatternPrint, InnerArcOfMoreThanATurn) {
    const TransitionOutcome flat = ComputeTransition(1, 3, 0.1);
    RecordingPrinter printer;
    PrintPattern(printer, ReadShownPattern(flat->Theta, flat->R1Text, flat->R2Text));
    // This checks the premise, that theta plus the wedge passes a full turn, so the test cannot
    // pass on a narrower sector.
    EXPECT_GT(double(flat->Theta) + std::atan(0.5 / (flat->R1Shown + flat->R2Shown)), 2 * 3.14159265);
    ASSERT_EQ(printer.circles.size(), size_t(4));
    // Past a full turn, the inner arc is a whole circle with no start or end, drawn while the fill
    // is still transparent.
    EXPECT_TRUE(!printer.circles[2].Arguments.Start && !printer.circles[2].Arguments.End);
    EXPECT_EQ(printer.circles[2].FillStyleInForce, kFillStyleTransparent);
}

// R1 is the inner-radius text read back. InnerArc and Disc say which of the last two circles is
// expected, and DiscRadius gives the disc's size.
struct ThresholdRow {
    const char* name;
    std::string R1;
    bool InnerArc;
    bool Disc;
    double DiscRadius;
};

class InnerArcAndDiscThresholds : public ::testing::TestWithParam<ThresholdRow> {};

TEST_P(InnerArcAndDiscThresholds, DrawsWhatTheInnerRadiusAllows) {
    const ThresholdRow& row = GetParam();
    RecordingPrinter printer;
    PrintPattern(printer, ReadShownPattern(1.0f, row.R1, "3.0"));
    // The bools add 0 or 1 to the two circles always drawn, the pattern and the tab. An r1 that
    // reads as 0 or below in single precision draws neither extra circle: 0.0, 1e-50, which
    // underflows to 0, and -0.5. An r1 of 0.01 or 0.02 adds the inner arc only. 0.03 also adds a
    // disc of 0.02.
    ASSERT_EQ(printer.circles.size(), size_t(2 + row.InnerArc + row.Disc));
    if (row.InnerArc) {
        // The comparison is exact, since the radius is the float read from the text.
        EXPECT_EQ(printer.circles[2].Arguments.Radius, float(std::stod(row.R1)));
    }
    if (row.Disc) {
        EXPECT_TRUE(Near(printer.circles[3].Arguments.Radius, row.DiscRadius))
            << Describe(printer.circles[3].Arguments);
    }
    // Solid fill is set only on the way to the disc, so finding FillStyle=0 in the log shows
    // whether the disc path ran.
    const bool solidFill = std::find(printer.log.begin(), printer.log.end(), "FillStyle=0") != printer.log.end();
    EXPECT_EQ(solidFill, row.Disc);
}

INSTANTIATE_TEST_SUITE_P(
    PatternPrint, InnerArcAndDiscThresholds,
    ::testing::Values(ThresholdRow{"0.0: two pie slices", "0.0", false, false, 0.0},
                      ThresholdRow{"1e-50 is zero in single precision", "1e-50", false, false, 0.0},
                      ThresholdRow{"0.01: inner arc, no disc", "0.01", true, false, 0.0},
                      ThresholdRow{"0.02: inner arc, no disc", "0.02", true, false, 0.0},
                      ThresholdRow{"0.01999999999 reads as the single 0.02", "0.01999999999", true, false, 0.0},
                      ThresholdRow{"0.03: disc of 0.02", "0.03", true, true, 0.02},
                      ThresholdRow{"negative: no inner arc", "-0.5", false, false, 0.0}),
    quillmere::testing::RowName<ThresholdRow>);

// The radii are the displayed texts read back, not recomputed values.
struct RadiiRow {
    // R1 and R2 are texts as shown. InnerRadius and OuterRadius are the floats they must read as:
    // the leading number, with trailing text ignored and 0 when there is none.
    const char* name;
    std::string R1;
    std::string R2;
    float InnerRadius;
    float OuterRadius;
};

class RadiiReadFromTheTexts : public ::testing::TestWithParam<RadiiRow> {};

TEST_P(RadiiReadFromTheTexts, DrawsTheReadRadii) {
    const RadiiRow& row = GetParam();
    RecordingPrinter printer;
    PrintPattern(printer, ReadShownPattern(1.0f, row.R1, row.R2));
    EXPECT_EQ(printer.circles[0].Arguments.Radius, row.OuterRadius);
    // The centre sits 0.1 below the outer radius from the top. For 4.12 the centre's y is 4.22.
    EXPECT_TRUE(printer.circles[0].Arguments.Y == float(double(row.OuterRadius) + 0.1));  // bit for bit
    // The inner arc is checked only for a positive r1, since otherwise only two circles are drawn.
    if (row.InnerRadius > 0) {
        EXPECT_EQ(printer.circles[2].Arguments.Radius, row.InnerRadius);
    }
}

INSTANTIATE_TEST_SUITE_P(PatternPrint, RadiiReadFromTheTexts,
                         ::testing::Values(RadiiRow{"plain", "2.06", "4.12", 2.06f, 4.12f},
                                           RadiiRow{"trailing text ignored", "2.5 in", "5x", 2.5f, 5.0f},
                                           RadiiRow{"no number reads as 0", "", "abc", 0.0f, 0.0f},
                                           // 0.1 is added in double precision: in single it would land one ulp high.
                                           RadiiRow{"gap added in double", "0.0", "0.02", 0.0f, 0.02f}),
                         quillmere::testing::RowName<RadiiRow>);

struct FailureRow {
    const char* name;
    bool PrinterFails;
};

class SettingsPutBackAfterEveryPrint : public ::testing::TestWithParam<FailureRow> {};

TEST_P(SettingsPutBackAfterEveryPrint, ReadsAsBefore) {
    const bool printerFails = GetParam().PrinterFails;
    RecordingPrinter printer;
    // The printer starts from settings that are not the defaults, so putting back anything other
    // than what was read would show.
    printer.scaleMode = kScaleModePixels;
    printer.orientation = kOrientationPortrait;
    printer.fillColor = {0x12, 0x34, 0x56};
    printer.fillStyle = kFillStyleCross;
    // The failing row makes EndDoc report a failure, so settings must be put back on that path
    // too.
    if (printerFails) printer.endDocOutcome = PrintOutcome::Failed("there is no default printer");

    const PrintOutcome first = PrintPattern(printer, ReadShownPattern(1.523895f, "2.06", "4.12"));
    const std::vector<std::string> firstLog = printer.log;
    printer.log.clear();
    // A second print must read the same settings and make the same calls as the first. This shows
    // the first print left the printer as it found it, even when EndDoc failed.
    const PrintOutcome second = PrintPattern(printer, ReadShownPattern(1.523895f, "2.06", "4.12"));

    EXPECT_EQ(bool(first), !printerFails);
    // Reason is empty on success, and on failure carries the printer's own message.
    EXPECT_EQ(first.Reason, printerFails ? std::string("there is no default printer") : std::string());
    EXPECT_EQ(second.State, first.State);
    EXPECT_EQ(printer.log, firstLog);  // the same calls, the same settings read
    EXPECT_EQ(printer.scaleMode, kScaleModePixels);
    EXPECT_EQ(printer.orientation, kOrientationPortrait);
    EXPECT_EQ(printer.fillColor, (Colour{0x12, 0x34, 0x56}));
    EXPECT_EQ(printer.fillStyle, kFillStyleCross);
    // Four circles per print. The second print's four must describe the same as the first's.
    ASSERT_EQ(printer.circles.size(), size_t(8));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Describe(printer.circles[size_t(i + 4)].Arguments), Describe(printer.circles[size_t(i)].Arguments));
}

INSTANTIATE_TEST_SUITE_P(PatternPrint, SettingsPutBackAfterEveryPrint,
                         ::testing::Values(FailureRow{"printed", false}, FailureRow{"printer failed", true}),
                         quillmere::testing::RowName<FailureRow>);
