// The printer drawn on a drawing surface: each circle call as the path it
// strokes in dots, in every scale mode, its fill, the page's width, the
// settings it keeps, and what a target that fails is told; the Print
// command's pattern on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/printing/circle_outline.h"
#include "core/printing/hatch_lines.h"
#include "core/printing/pattern_print.h"
#include "core/printing/surface_printer.h"
#include "row_name.h"
#include "sheets/recording_surface.h"

using namespace quillmere;
using quillmere::testing::RecordingSurface;

namespace {

// Both axes of the target page use this resolution, so 1 in is 100 dots in every hand-worked
// position below unless a row overrides the vertical one.
constexpr double kDpi = 100;
// Letter at 100 dpi, margins left 0.5 in, top 0.25, right 0.75, bottom 1;
// laid wide, the same margins turned with the paper.
const Rect kPortraitDots{{50, 25}, {725, 975}};
// The corner is at (25, 75) and the extent is 975 by 725, so inch positions on a landscape page
// land 25 dots further left and 50 further down than on portrait.
const Rect kLandscapeDots{{25, 75}, {975, 725}};

// A target whose page is given, that fails at a chosen step, and that keeps
// each document's drawing.
class RecordingTarget final : public PrintTarget {
public:
    // Picks which call reports failure: Prepare before any page exists, Begin after the page is
    // known but before a surface exists, and End after the drawing is done.
    enum class Failing { Nothing, Prepare, Begin, End };

    // Every request is recorded before any failure is applied, so tests can count how many times
    // and in which orientation a printer asked for its page.
    std::optional<TargetPage> PreparePage(bool landscape, std::string& why) override {
        asked.push_back(landscape);
        // The comma expression sets the reason and returns no page in one statement; EndDoc is
        // expected to hand this same text back.
        if (failing == Failing::Prepare) return why = "there is no default printer", std::nullopt;
        // Copies the page as the test configured it, so a test's Stretch or DotsPerInchY reaches
        // the printer; only PrintableDots is chosen by orientation.
        TargetPage page = this->page;
        page.PrintableDots = landscape ? landscapeDots : portraitDots;
        return page;
    }
    DrawingSurface* Begin(std::string& why) override {
        // This fails before a surface is made and before begun is counted, so a failing Begin
        // shows as begun 0 in the failure rows.
        if (failing == Failing::Begin) return why = "the printer could not start the job", nullptr;
        // Each document gets a fresh surface, which replaces the last one; tests therefore only
        // inspect the latest document's drawing. The surface is built with the horizontal
        // resolution.
        surface = std::make_unique<RecordingSurface>(page.DotsPerInchX);
        ++begun;
        return surface.get();
    }
    PrintOutcome End() override {
        // Counted before the failure check, so a failing End still shows as ended 1.
        ++ended;
        if (failing == Failing::End) return PrintOutcome::Failed("the printer could not finish the job");
        // The queue name and job id are checked by KeepsItsSettingsAcrossDocuments to show that
        // EndDoc passes the target's outcome through.
        return {PrintOutcome::Result::Printed, "Office", 7, {}};
    }

    // Both resolutions are 100 and the last two members start defaulted; PreparePage fills
    // PrintableDots for each request.
    TargetPage page{kDpi, kDpi, {}, {}};
    Rect portraitDots = kPortraitDots;
    Rect landscapeDots = kLandscapeDots;
    Failing failing = Failing::Nothing;
    std::vector<bool> asked;  // the orientation of each page asked for
    int begun = 0;
    int ended = 0;
    std::unique_ptr<RecordingSurface> surface;  // the last document's
};

// Arguments left out stay nullopt, so the printer's own defaults apply: a full circle, an equal
// height and width, and the black hairline pen.
CircleArguments CircleAt(float x, float y, float radius, std::optional<float> start = {}, std::optional<float> end = {},
                         std::optional<float> aspect = {}, std::optional<Colour> color = {}) {
    CircleArguments circle;
    circle.X = x;
    circle.Y = y;
    circle.Radius = radius;
    circle.Start = start;
    circle.End = end;
    circle.Aspect = aspect;
    circle.Color = color;
    return circle;
}

// The path of the circle call, worked out in dots by hand.
FigurePath Expected(Point centre, double radiusX, double radiusY, std::optional<float> start = {},
                    std::optional<float> end = {}) {
    // Builds the expected path with the same outline builder from hand-worked dots, so a mismatch
    // points at the conversion from units to dots and not at curve fitting.
    return MakeCircleOutline(centre, radiusX, radiusY, start, end).Path;
}

// Checks each axis separately, so the tolerance is a square box around the point, not a distance.
bool Near(Point a, Point b, double tolerance) {
    return std::fabs(a.X - b.X) <= tolerance && std::fabs(a.Y - b.Y) <= tolerance;
}

// Within a float's rounding of the calls' numbers, in dots, unless told.
::testing::AssertionResult SamePath(const FigurePath& actual, const FigurePath& expected, double tolerance = 1e-5) {
    // Elements are compared by index, so the kinds, their order and the starting point must all
    // match, not just the shape.
    const std::vector<PathElement>& a = actual.Elements();
    const std::vector<PathElement>& e = expected.Elements();
    if (a.size() != e.size()) return ::testing::AssertionFailure() << a.size() << " elements, not " << e.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Control points are compared only for cubic elements; for any other kind only the end
        // point counts.
        const bool cubic = e[i].Is == PathElement::Kind::Cubic;
        if (a[i].Is != e[i].Is || !Near(a[i].To, e[i].To, tolerance) ||
            (cubic &&
             (!Near(a[i].Control1, e[i].Control1, tolerance) || !Near(a[i].Control2, e[i].Control2, tolerance))))
            return ::testing::AssertionFailure() << "element " << i << " is at (" << a[i].To.X << ", " << a[i].To.Y
                                                 << "), not (" << e[i].To.X << ", " << e[i].To.Y << ")";
    }
    // The failure message shows only the end points, even when it was a control point that
    // differed.
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameLines(const std::vector<Line>& actual, const std::vector<Line>& expected) {
    // The lines must match in order and direction, with a fixed 1e-9 tolerance that allows only
    // floating-point noise.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " lines, not " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (!Near(actual[i].From, expected[i].From, 1e-9) || !Near(actual[i].To, expected[i].To, 1e-9))
            return ::testing::AssertionFailure()
                   << "line " << i << " from (" << actual[i].From.X << ", " << actual[i].From.Y << ") to ("
                   << actual[i].To.X << ", " << actual[i].To.Y << ")";
    return ::testing::AssertionSuccess();
}

// Black at width 0; outlines drawn without their own colour are expected to use this pen.
const Pen kBlackHairline{{0, 0, 0}, 0, {}};

}  // namespace

// One circle call in each mode: its centre and radii in the printable area's
// dots, from its corner.
struct CircleRow {
    const char* name;
    // Set by SetScaleMode before drawing. A row with 0, a value no mode uses, checks that it falls
    // back to twips.
    std::int16_t Mode;
    std::int16_t Orientation;
    // Only the vertical resolution varies; the pixels row lowers it to 50 and still expects the
    // call's numbers as plain dots.
    double DotsPerInchY;
    CircleArguments Call;
    // Includes the printable area's corner: for the twips row, 1440 twips is 1 in, or 100 dots, so
    // the centre is (50 + 100, 25 + 100) = (150, 125).
    Point CentreDots;
    // The two radii differ only where an aspect or the characters mode makes an ellipse.
    double RadiusXDots, RadiusYDots;
    friend void PrintTo(const CircleRow& row, std::ostream* os) { *os << row.name; }
};

class SurfacePrinterCircles : public ::testing::TestWithParam<CircleRow> {};

TEST_P(SurfacePrinterCircles, StrokeTheirOutlineInDots) {
    const CircleRow& row = GetParam();
    RecordingTarget target;
    target.page.DotsPerInchY = row.DotsPerInchY;
    SurfacePrinter printer(target);
    printer.SetScaleMode(row.Mode);
    printer.SetOrientation(row.Orientation);
    // The page is asked for lazily, so this call takes the orientation set just before it.
    printer.Circle(row.Call);
    // The outcome is tested as a bool; true means the document printed.
    ASSERT_TRUE(printer.EndDoc());
    ASSERT_EQ(target.surface->Strokes.size(), 1u);
    const RecordingSurface::Stroke& stroke = target.surface->Strokes[0];
    const Pen blue{{0, 0, 255}, 0, {}};
    // A colour in the call gives a width-0 pen in that colour; no colour gives the black hairline.
    EXPECT_EQ(stroke.With, row.Call.Color ? blue : kBlackHairline);
    EXPECT_TRUE(SamePath(stroke.Path,
                         Expected(row.CentreDots, row.RadiusXDots, row.RadiusYDots, row.Call.Start, row.Call.End)));
    EXPECT_TRUE(target.surface->Fills.empty());  // transparent, the default
}

// Rows worked by hand: (72, 144) pt is (1, 2) in, giving (150, 225) with a 36 pt, 50-dot radius;
// characters scale x by 120 and y by 240 twips, so a radius of 6 is 50 dots across and 100 down.
INSTANTIATE_TEST_SUITE_P(
    SurfacePrinter, SurfacePrinterCircles,
    ::testing::Values(
        CircleRow{"twips the default",
                  kScaleModeTwips,
                  kOrientationPortrait,
                  kDpi,
                  CircleAt(1440, 1440, 1440),
                  {150, 125},
                  100,
                  100},
        CircleRow{"points", kScaleModePoints, kOrientationPortrait, kDpi, CircleAt(72, 144, 36), {150, 225}, 50, 50},
        CircleRow{"pixels are the page's dots across and down",
                  kScaleModePixels,
                  kOrientationPortrait,
                  50,
                  CircleAt(100, 50, 30),
                  {150, 75},
                  30,
                  30},
        CircleRow{"characters 120 twips across and 240 down",
                  kScaleModeCharacters,
                  kOrientationPortrait,
                  kDpi,
                  CircleAt(12, 6, 6),
                  {150, 125},
                  50,
                  100},
        CircleRow{"inches", kScaleModeInches, kOrientationPortrait, kDpi, CircleAt(3, 3, 2), {350, 325}, 200, 200},
        CircleRow{"inches from the corner of a landscape page",
                  kScaleModeInches,
                  kOrientationLandscape,
                  kDpi,
                  CircleAt(1, 1, 1),
                  {125, 175},
                  100,
                  100},
        CircleRow{"millimetres",
                  kScaleModeMillimetres,
                  kOrientationPortrait,
                  kDpi,
                  CircleAt(25.4f, 50.8f, 12.7f),
                  {150, 225},
                  50,
                  50},
        CircleRow{"centimetres landscape",
                  kScaleModeCentimetres,
                  kOrientationLandscape,
                  kDpi,
                  CircleAt(2.54f, 5.08f, 2.54f),
                  {125, 275},
                  100,
                  100},
        CircleRow{"a mode it does not know is twips",
                  0,
                  kOrientationPortrait,
                  kDpi,
                  CircleAt(1440, 1440, 720),
                  {150, 125},
                  50,
                  50},
        CircleRow{"an aspect below 1 shortens the height",
                  kScaleModeInches,
                  kOrientationPortrait,
                  kDpi,
                  CircleAt(3, 3, 2, {}, {}, 0.5f),
                  {350, 325},
                  200,
                  100},
        CircleRow{"an aspect above 1 narrows the width",
                  kScaleModeInches,
                  kOrientationPortrait,
                  kDpi,
                  CircleAt(3, 3, 2, {}, {}, 4.0f),
                  {350, 325},
                  50,
                  200},
        CircleRow{"a negative aspect is the same ellipse",
                  kScaleModeInches,
                  kOrientationPortrait,
                  kDpi,
                  CircleAt(3, 3, 2, {}, {}, -4.0f),
                  {350, 325},
                  50,
                  200},
        CircleRow{"a negative radius is the same circle",
                  kScaleModeInches,
                  kOrientationPortrait,
                  kDpi,
                  CircleAt(3, 3, -2),
                  {350, 325},
                  200,
                  200},
        CircleRow{"a pie slice in its colour",
                  kScaleModeInches,
                  kOrientationPortrait,
                  kDpi,
                  CircleAt(3, 3, 2, -0.5f, -1.5f, {}, Colour{0, 0, 255}),
                  {350, 325},
                  200,
                  200},
        CircleRow{"an arc",
                  kScaleModeInches,
                  kOrientationPortrait,
                  kDpi,
                  CircleAt(3, 3, 2, 5.5f, 0.5f),
                  {350, 325},
                  200,
                  200}),
    quillmere::testing::RowName<CircleRow>);

TEST(SurfacePrinter, StretchesTheWholeFigure) {
    RecordingTarget target;
    // Twice as wide about x = 300, as a printer's remembered scale stretches.
    target.page.Stretch =
        Transform::Translation(-300, 0).Then(Transform::Scaling(2, 1)).Then(Transform::Translation(300, 0));
    SurfacePrinter printer(target);
    printer.SetScaleMode(kScaleModeInches);
    printer.Circle(CircleAt(3, 3, 1, 0.25f, -2.0f));
    ASSERT_TRUE(printer.EndDoc());
    ASSERT_EQ(target.surface->Strokes.size(), 1u);
    // The circle's centre at (350, 325) maps to 300 + 2 × 50 = 400, and its 100-dot radius becomes
    // 200 across and stays 100 down; the arc's angles are kept.
    EXPECT_TRUE(SamePath(target.surface->Strokes[0].Path, Expected({400, 325}, 200, 100, 0.25f, -2.0f)));
    EXPECT_EQ(target.surface->Strokes[0].With, kBlackHairline);  // the stretch leaves it one dot wide
}

TEST(SurfacePrinter, AnAngleThatIsNotANumberDrawsNothing) {
    RecordingTarget target;
    SurfacePrinter printer(target);
    // With a solid fill set, a figure that was only half skipped would show up as a fill.
    printer.SetFillStyle(kFillStyleSolid);
    // A NaN start angle makes the whole call draw nothing, neither the outline nor the fill.
    printer.Circle(CircleAt(1440, 1440, 720, NAN, 1.0f));
    ASSERT_TRUE(printer.EndDoc());
    EXPECT_TRUE(target.surface->Strokes.empty());
    EXPECT_TRUE(target.surface->Fills.empty());
}

// The fill of a circle of 1 in (100 dots) about (150, 125) dots.
struct FillRow {
    const char* name;
    std::int16_t Style;
    bool Closed;
    bool Solid;
    std::vector<Point> HatchDirections;  // of the lines, each way once
    std::size_t HatchLines;
    friend void PrintTo(const FillRow& row, std::ostream* os) { *os << row.name; }
};

class SurfacePrinterFills : public ::testing::TestWithParam<FillRow> {};

TEST_P(SurfacePrinterFills, CoverClosedFiguresOnly) {
    const FillRow& row = GetParam();
    RecordingTarget target;
    SurfacePrinter printer(target);
    printer.SetScaleMode(kScaleModeInches);
    printer.SetFillStyle(row.Style);
    printer.SetFillColor({0, 255, 0});
    // One inch about (1, 1) in, which is (150, 125) dots with a 100-dot radius, as the FillRow
    // comment states.
    CircleArguments call = CircleAt(1, 1, 1);
    // Positive start and end angles make an open arc, which no style fills or hatches.
    if (!row.Closed) call.Start = 0.5f, call.End = 2.5f;
    printer.Circle(call);
    ASSERT_TRUE(printer.EndDoc());
    const RecordingSurface& surface = *target.surface;

    // The outline last, over its fill, in the pen's own colour.
    ASSERT_FALSE(surface.Strokes.empty());
    // Everything drawn before the outline's stroke counts as hatching in the loop below.
    EXPECT_EQ(surface.Strokes.back().With, kBlackHairline);
    const FigurePath& outline = surface.Strokes.back().Path;
    if (row.Solid) {
        ASSERT_EQ(surface.Fills.size(), 1u);
        EXPECT_EQ(surface.Fills[0].With, (Colour{0, 255, 0}));
        // The fill must follow the outline's own path, within the default tolerance.
        EXPECT_TRUE(SamePath(surface.Fills[0].Path, outline));
        // No strokes come before the fill, so the solid fill lies under the outline and under any
        // hatching.
        EXPECT_EQ(surface.Fills[0].StrokesBefore, 0u);
    } else {
        EXPECT_TRUE(surface.Fills.empty());
    }
    std::vector<Point> directions;
    // Stops one short, which leaves out the outline; with only the outline drawn, the loop does
    // nothing.
    for (std::size_t i = 0; i + 1 < surface.Strokes.size(); ++i) {
        const RecordingSurface::Stroke& hatch = surface.Strokes[i];
        // Hatch lines take the fill colour at width 0, not the outline's pen.
        EXPECT_EQ(hatch.With, (Pen{{0, 255, 0}, 0, {}}));
        ASSERT_EQ(hatch.Path.Elements().size(), 2u);
        const Point from = hatch.Path.Elements()[0].To, to = hatch.Path.Elements()[1].To;
        // From the circle to the circle, as near as its chords come.
        for (Point end : {from, to}) EXPECT_NEAR(std::hypot(end.X - 150, end.Y - 125), 100, 0.25);
        // Each way once, whichever end the line starts from.
        const double length = std::hypot(to.X - from.X, to.Y - from.Y);
        // Rounded to hundredths, so a diagonal's unit vector compares equal to kDiagonal.
        Point direction{std::round((to.X - from.X) / length * 100) / 100,
                        std::round((to.Y - from.Y) / length * 100) / 100};
        // Turned to point right, or down when vertical, so a line counts once whichever end it was
        // drawn from.
        if (direction.X < 0 || (direction.X == 0 && direction.Y < 0)) direction = direction * -1;
        direction = direction + Point{0, 0};  // no -0
        // On the page's 8-dot grid: y, x, x + y or x - y a multiple of 8.
        const double across = direction.Y == 0   ? from.Y
                              : direction.X == 0 ? from.X
                              : direction.Y < 0  ? from.X + from.Y
                                                 : from.X - from.Y;
        EXPECT_NEAR(across / 8, std::round(across / 8), 1e-9);
        // Directions are kept in the order first seen, so the rows also fix which set of a cross
        // is drawn first.
        if (std::find(directions.begin(), directions.end(), direction) == directions.end())
            directions.push_back(direction);
    }
    EXPECT_EQ(directions, row.HatchDirections);
    EXPECT_EQ(surface.Strokes.size() - 1, row.HatchLines);
}

// sqrt(0.5) ≈ 0.7071, rounded to 0.71 the same way the test rounds each line's direction.
const double kDiagonal = std::round(std::sqrt(0.5) * 100) / 100;

// Diagonal counts: x + y lies in 275 ± 141.4, which gives 136…416 in steps of 8, or 36 lines; x −
// y lies in 25 ± 141.4, which gives −112…160, or 35; each cross adds up its two sets.
INSTANTIATE_TEST_SUITE_P(
    SurfacePrinter, SurfacePrinterFills,
    ::testing::Values(
        FillRow{"transparent leaves it", kFillStyleTransparent, true, false, {}, 0},
        FillRow{"solid covers it in the fill colour", kFillStyleSolid, true, true, {}, 0},
        FillRow{"an open arc fills nothing", kFillStyleSolid, false, false, {}, 0},
        FillRow{"a hatched arc neither", kFillStyleCross, false, false, {}, 0},
        FillRow{"a style it does not know fills nothing", 9, true, false, {}, 0},
        FillRow{"horizontal lines", kFillStyleHorizontalLines, true, false, {{1, 0}}, 25},
        FillRow{"vertical lines", kFillStyleVerticalLines, true, false, {{0, 1}}, 25},
        FillRow{
            "upward diagonals rise to the right", kFillStyleUpwardDiagonal, true, false, {{kDiagonal, -kDiagonal}}, 36},
        FillRow{"downward diagonals fall to the right",
                kFillStyleDownwardDiagonal,
                true,
                false,
                {{kDiagonal, kDiagonal}},
                35},
        FillRow{"a cross", kFillStyleCross, true, false, {{1, 0}, {0, 1}}, 50},
        FillRow{"a diagonal cross",
                kFillStyleDiagonalCross,
                true,
                false,
                {{kDiagonal, -kDiagonal}, {kDiagonal, kDiagonal}},
                71}),
    quillmere::testing::RowName<FillRow>);

TEST(HatchLines, LieOnTheDotGridInsideTheFigureAndTheBox) {
    FigurePath square({3, 3});
    square.LineTo({21, 3});
    square.LineTo({21, 21});
    square.LineTo({3, 21});
    square.Close();
    const Rect page{{0, 0}, {100, 100}};
    // Only y = 8 and 16 fall inside 3..21, and each line runs the square's full width.
    EXPECT_TRUE(SameLines(HatchLines(square, Hatch::Horizontal, 8, page), {{{3, 8}, {21, 8}}, {{3, 16}, {21, 16}}}));
    // A box only 12 dots tall cuts the vertical lines at y = 12; they run from the box's edge up
    // to the square's top.
    EXPECT_TRUE(SameLines(HatchLines(square, Hatch::Vertical, 8, Rect{{0, 0}, {100, 12}}),
                          {{{8, 12}, {8, 3}}, {{16, 12}, {16, 3}}}));
    // Where x + y is 8, 16, ... 40, rising to the right; x + y = 8 cuts the
    // corner at (3, 3).
    const std::vector<Line> rising = HatchLines(square, Hatch::UpwardDiagonal, 8, page);
    // The values x + y = 8, 16, 24, 32 and 40 lie within 6..42; the first is x + y = 8 and the
    // fourth is x + y = 32.
    ASSERT_EQ(rising.size(), 5u);
    EXPECT_TRUE(SameLines({rising[0], rising[3]}, {{{3, 5}, {5, 3}}, {{11, 21}, {21, 11}}}));
    // A hole inside a figure is not hatched: odd-even.
    FigurePath framed = square;
    framed.MoveTo({6, 6});
    framed.LineTo({18, 6});
    framed.LineTo({18, 18});
    framed.LineTo({6, 18});
    framed.Close();
    EXPECT_TRUE(SameLines(HatchLines(framed, Hatch::Horizontal, 8, page),
                          {{{3, 8}, {6, 8}}, {{18, 8}, {21, 8}}, {{3, 16}, {6, 16}}, {{18, 16}, {21, 16}}}));
    // A spacing of 0 gives no lines.
    EXPECT_TRUE(HatchLines(square, Hatch::Cross, 0, page).empty());
    // A box that misses the figure gives none either.
    EXPECT_TRUE(HatchLines(square, Hatch::Cross, 8, Rect{{50, 50}, {10, 10}}).empty());
}

// The width of the printable area in the mode's units.
struct WidthRow {
    const char* name;
    std::int16_t Mode;
    std::int16_t Orientation;
    // Only the portrait width is changed, so landscape rows keep 975 dots.
    double PrintableWidthDots;
    float Width;
    friend void PrintTo(const WidthRow& row, std::ostream* os) { *os << row.name; }
};

class SurfacePrinterWidths : public ::testing::TestWithParam<WidthRow> {};

TEST_P(SurfacePrinterWidths, AreThePrintableAreasInUnits) {
    const WidthRow& row = GetParam();
    RecordingTarget target;
    target.portraitDots.Extent.Width = row.PrintableWidthDots;
    SurfacePrinter printer(target);
    printer.SetScaleMode(row.Mode);
    printer.SetOrientation(row.Orientation);
    // For example, 725 dots is 7.25 in, which is 10440 twips, 522 points, 87 characters of 120
    // twips, or 184.15 mm; landscape's 975 dots is 14040 twips or 24.765 cm.
    EXPECT_FLOAT_EQ(printer.ScaleWidth(), row.Width);
}

// A width beyond the float range is expected to read as FLT_MAX, not infinity, and a NaN width as
// 0.
INSTANTIATE_TEST_SUITE_P(
    SurfacePrinter, SurfacePrinterWidths,
    ::testing::Values(WidthRow{"twips portrait", kScaleModeTwips, kOrientationPortrait, 725, 10440},
                      WidthRow{"twips landscape", kScaleModeTwips, kOrientationLandscape, 725, 14040},
                      WidthRow{"points", kScaleModePoints, kOrientationPortrait, 725, 522},
                      WidthRow{"pixels", kScaleModePixels, kOrientationLandscape, 725, 975},
                      WidthRow{"characters", kScaleModeCharacters, kOrientationPortrait, 725, 87},
                      WidthRow{"inches portrait", kScaleModeInches, kOrientationPortrait, 725, 7.25f},
                      WidthRow{"inches landscape", kScaleModeInches, kOrientationLandscape, 725, 9.75f},
                      WidthRow{"millimetres", kScaleModeMillimetres, kOrientationPortrait, 725, 184.15f},
                      WidthRow{"centimetres landscape", kScaleModeCentimetres, kOrientationLandscape, 725, 24.765f},
                      WidthRow{"too wide for single precision reads as the largest", kScaleModeTwips,
                               kOrientationPortrait, 1e40, FLT_MAX},
                      WidthRow{"a width that is not a number reads as 0", kScaleModeTwips, kOrientationPortrait, NAN,
                               0}),
    quillmere::testing::RowName<WidthRow>);

TEST(SurfacePrinter, OrientationCountsUntilTheDocumentStarts) {
    RecordingTarget target;
    SurfacePrinter printer(target);
    printer.SetScaleMode(kScaleModeInches);
    // Reading the width asks for the page before any drawing starts.
    EXPECT_FLOAT_EQ(printer.ScaleWidth(), 7.25f);
    EXPECT_FLOAT_EQ(printer.ScaleWidth(), 7.25f);  // the same page
    printer.SetOrientation(kOrientationLandscape);
    // A change of orientation before drawing asks for a page again.
    EXPECT_FLOAT_EQ(printer.ScaleWidth(), 9.75f);
    // Drawing starts the document with the landscape page already held, without another request.
    printer.Circle(CircleAt(1, 1, 1));
    printer.SetOrientation(kOrientationPortrait);
    EXPECT_FLOAT_EQ(printer.ScaleWidth(), 9.75f);  // started: the document's page stays
    EXPECT_TRUE(printer.EndDoc());
    // One request per orientation read before drawing; the drawing and the late change add none.
    EXPECT_EQ(target.asked, (std::vector<bool>{false, true}));
}

TEST(SurfacePrinter, KeepsItsSettingsAcrossDocumentsAndAsksForEachPage) {
    RecordingTarget target;
    SurfacePrinter printer(target);
    // The defaults: twips, portrait, a black fill colour and a transparent fill.
    EXPECT_EQ(printer.ScaleMode(), kScaleModeTwips);
    EXPECT_EQ(printer.Orientation(), kOrientationPortrait);
    EXPECT_EQ(printer.FillColor(), kColorBlack);
    EXPECT_EQ(printer.FillStyle(), kFillStyleTransparent);
    printer.SetScaleMode(kScaleModeMillimetres);
    printer.SetOrientation(kOrientationLandscape);
    printer.SetFillColor({0x12, 0x34, 0x56});
    printer.SetFillStyle(kFillStyleSolid);
    for (int document = 0; document < 2; ++document) {
        printer.Circle(CircleAt(25.4f, 25.4f, 25.4f));
        const PrintOutcome outcome = printer.EndDoc();
        EXPECT_EQ(outcome.State, PrintOutcome::Result::Printed);
        EXPECT_EQ(outcome.Queue, "Office");
        EXPECT_EQ(outcome.JobId, 7);
        ASSERT_EQ(target.surface->Fills.size(), 1u);
        EXPECT_EQ(target.surface->Fills[0].With, (Colour{0x12, 0x34, 0x56}));
        // 25.4 mm is 1 in, so on landscape the circle is at (25 + 100, 75 + 100) with a radius of
        // 100.
        EXPECT_TRUE(SamePath(target.surface->Strokes[0].Path, Expected({125, 175}, 100, 100)));
    }
    EXPECT_EQ(printer.ScaleMode(), kScaleModeMillimetres);
    EXPECT_EQ(printer.Orientation(), kOrientationLandscape);
    EXPECT_EQ(printer.FillColor(), (Colour{0x12, 0x34, 0x56}));
    EXPECT_EQ(printer.FillStyle(), kFillStyleSolid);
    // Each document asks for its own page and begins and ends its own job.
    EXPECT_EQ(target.asked, (std::vector<bool>{true, true}));
    EXPECT_EQ(target.begun, 2);
    EXPECT_EQ(target.ended, 2);
}

TEST(SurfacePrinter, AnEmptyDocumentStillPrintsItsBlankPage) {
    RecordingTarget target;
    SurfacePrinter printer(target);
    // Ending with nothing drawn still begins and ends a job, leaving one blank page.
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_EQ(target.begun, 1);
    EXPECT_EQ(target.ended, 1);
    ASSERT_TRUE(target.surface);
    EXPECT_TRUE(target.surface->Strokes.empty());
}

TEST(SurfacePrinter, EndsADocumentLeftOpen) {
    RecordingTarget target;
    {
        SurfacePrinter printer(target);
        // Drawing begins the document, and destroying the printer without EndDoc still ends the
        // job.
        printer.Circle(CircleAt(1440, 1440, 1440));
    }
    EXPECT_EQ(target.ended, 1);
    RecordingTarget unused;
    { SurfacePrinter printer(unused); }
    // A printer that never drew begins no job when it is destroyed.
    EXPECT_EQ(unused.begun, 0);
}

// Whatever step fails, the document says why, nothing more is asked of the
// target, and the next document tries afresh.
struct FailureRow {
    const char* name;
    RecordingTarget::Failing Step;
    const char* Reason;
    int Begun, Ended;
    // What ScaleWidth reads before drawing: 0 with no page, and 7.25 in once a page has been
    // given.
    float Width;
    friend void PrintTo(const FailureRow& row, std::ostream* os) { *os << row.name; }
};

class SurfacePrinterFailures : public ::testing::TestWithParam<FailureRow> {};

TEST_P(SurfacePrinterFailures, AreReportedByEndDoc) {
    const FailureRow& row = GetParam();
    RecordingTarget target;
    target.failing = row.Step;
    SurfacePrinter printer(target);
    printer.SetScaleMode(kScaleModeInches);
    EXPECT_FLOAT_EQ(printer.ScaleWidth(), row.Width);
    printer.Circle(CircleAt(1, 1, 1));
    printer.Circle(CircleAt(2, 1, 1));
    const PrintOutcome outcome = printer.EndDoc();
    EXPECT_EQ(outcome.State, PrintOutcome::Result::NotPrinted);
    EXPECT_EQ(outcome.Reason, row.Reason);
    // One request in all, so neither circle drawn after the failure asks for the page again.
    EXPECT_EQ(target.asked.size(), 1u);
    // Begin is counted only when it succeeds, and End is called only after a successful Begin.
    EXPECT_EQ(target.begun, row.Begun);
    EXPECT_EQ(target.ended, row.Ended);

    target.failing = RecordingTarget::Failing::Nothing;
    // Clearing the failure lets the next document ask for its own page and print.
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_EQ(target.asked.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(SurfacePrinter, SurfacePrinterFailures,
                         ::testing::Values(FailureRow{"no page", RecordingTarget::Failing::Prepare,
                                                      "there is no default printer", 0, 0, 0},
                                           FailureRow{"cannot start", RecordingTarget::Failing::Begin,
                                                      "the printer could not start the job", 0, 0, 7.25f},
                                           FailureRow{"cannot finish", RecordingTarget::Failing::End,
                                                      "the printer could not finish the job", 1, 1, 7.25f}),
                         quillmere::testing::RowName<FailureRow>);

// The worked example of tst_pattern_print on a landscape page 10.5 in wide:
// its four calls as figures about (5.25, 4.22) in from the page's corner.
TEST(SurfacePrinter, PrintsThePatternOfTheWorkedExample) {
    RecordingTarget target;
    // The area is 1050 dots, or 10.5 in, wide, so the horizontal centre is half of that from the
    // corner.
    target.landscapeDots = {{30, 20}, {1050, 800}};
    SurfacePrinter printer(target);
    EXPECT_TRUE(PrintPattern(printer, ReadShownPattern(1.523895f, "2.06", "4.12")));
    // The pattern is printed on one landscape page, whatever orientation the printer was set to.
    EXPECT_EQ(target.asked, (std::vector<bool>{true}));
    ASSERT_TRUE(target.surface);
    const RecordingSurface& page = *target.surface;
    ASSERT_EQ(page.Strokes.size(), 4u);
    const Point centre{30 + 525, 20 + 422};
    // Within a float's rounding of the figures, in dots.
    constexpr double kDots = 3e-5;
    // The 412-dot radius is r2 of 4.12 in; the 206-dot radius below is r1 of 2.06 in.
    EXPECT_TRUE(SamePath(page.Strokes[0].Path, Expected(centre, 412, 412, -0.8088488f, -2.3327439f), kDots));
    EXPECT_TRUE(SamePath(page.Strokes[1].Path, Expected(centre, 412, 412, -2.3327439f, -2.4134741f), kDots));
    EXPECT_TRUE(SamePath(page.Strokes[2].Path, Expected(centre, 206, 206, 0.8088488f, 2.4134741f), kDots));
    // The white disc, filled white before its outline.
    EXPECT_TRUE(SamePath(page.Strokes[3].Path, Expected(centre, 205, 205), kDots));
    EXPECT_EQ(page.Strokes[3].With, (Pen{{255, 255, 255}, 0, {}}));
    ASSERT_EQ(page.Fills.size(), 1u);
    EXPECT_EQ(page.Fills[0].With, (Colour{255, 255, 255}));
    // The fill comes after the three arcs and before the disc's outline.
    EXPECT_EQ(page.Fills[0].StrokesBefore, 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(page.Strokes[std::size_t(i)].With, kBlackHairline);
    // The settings read as before.
    EXPECT_EQ(printer.ScaleMode(), kScaleModeTwips);
    EXPECT_EQ(printer.Orientation(), kOrientationPortrait);
    EXPECT_EQ(printer.FillStyle(), kFillStyleTransparent);
    EXPECT_EQ(printer.FillColor(), kColorBlack);
}

namespace {

// The printer's factors stretch the page about the middle of the printable
// area's top, the pattern's gap below it: that point stays, the rest moves
// away from it by the factors.
TEST(StretchAbout, KeepsTheAnchorAndStretchesByTheFactors) {
    // The stretch is about x = 36 + 720 / 2 = 396 and y = 18 + 0.1 × 72 = 25.2.
    const Rect printable{{36, 18}, {720, 576}};
    const Transform stretch = StretchAbout(printable, 72, 0.1, PrinterScale{1.02, 0.98});
    const Point anchor{396, 25.2};
    const Point kept = stretch.Map(anchor);
    EXPECT_NEAR(kept.X, anchor.X, 1e-9);
    EXPECT_NEAR(kept.Y, anchor.Y, 1e-9);
    // A point 100 dots right of the anchor and 100 below moves to 102 right and 98 below, by the
    // factors 1.02 and 0.98.
    const Point moved = stretch.Map(anchor + Point{100, 100});
    EXPECT_NEAR(moved.X, anchor.X + 102, 1e-9);
    EXPECT_NEAR(moved.Y, anchor.Y + 98, 1e-9);
}

}  // namespace
