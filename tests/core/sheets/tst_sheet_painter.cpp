// The sheets as painted on a surface: every fold, chord and trim line one
// dashed stroke of its pattern, the pattern clipped to the frame and the
// labels outside it, the pages' texts character for character, and every
// save restored.

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <functional>

#include "core/geometry/transition.h"
#include "core/sheets/outline_style.h"
#include "core/sheets/sheet_painter.h"
#include "core/sheets/tiled_pattern.h"
#include "recording_surface.h"
#include "row_name.h"

using namespace quillmere;
using quillmere::testing::RecordingSurface;

namespace {

// Surfaces are built and pages painted at this resolution, so one inch is 600 dots. Dash lengths
// given in inches go through Dots to match what the surface records.
constexpr double kDpi = 600;
constexpr Size kLetter{8.5, 11};

// 1 12 10 on Letter, as the exporter prints it: without marks on 6
// sheets, with marks on more, the frame being smaller.
TiledPattern Tiles(bool marks) {
    // The outcome is dereferenced without a check, so these values must give a transition.
    const TransitionOutcome outcome = ComputeTransition(1, 12, 10);
    PatternMarks values;
    // This values text is drawn only on the marked plan's pages; the SheetTexts row "values of the
    // marks" looks for it on page 3.
    values.Values = "D1 1 in";
    // Unit factors, the marks flag, the sheet margin and an empty orientation, so the plan chooses
    // landscape or portrait itself. The marks' values go in only when marks are on.
    return TiledPattern(MakePatternOutline(outcome->Theta, outcome->R1Shown, outcome->R2Shown, 1), kLetter,
                        SheetOptions{1, 1, marks, kSheetMarginInches, std::nullopt},
                        marks ? std::optional<PatternMarks>(values) : std::nullopt);
}

const TiledPattern& SixSheets() {
    // The plan is built once on first use and shared by every test, which paint it through a const
    // reference.
    static const TiledPattern tiles = Tiles(false);
    return tiles;
}

const TiledPattern& MarkedSheets() {
    static const TiledPattern tiles = Tiles(true);
    return tiles;
}

// Scales a copy taken by value. For example, a 0.12 in dash becomes 72 dots.
std::vector<double> Dots(std::vector<double> inches) {
    for (double& length : inches) length *= kDpi;
    return inches;
}

// RecordingSurface::StrokeLine records a line as a path of a start point and one line element. A
// match therefore needs exactly two elements, the start at From and a line to To; points are
// compared exactly.
bool IsSegment(const FigurePath& path, const Line& line) {
    const auto& elements = path.Elements();
    return elements.size() == 2 && elements[0].To == line.From && elements[1].Is == PathElement::Kind::Line &&
           elements[1].To == line.To;
}

// Returns the strokes whose dash pattern equals the given one exactly, in drawing order. Folds,
// trims and chords are told apart only by their dashes.
std::vector<const RecordingSurface::Stroke*> StrokesDashed(const RecordingSurface& surface,
                                                           const std::vector<double>& dashes) {
    std::vector<const RecordingSurface::Stroke*> found;
    for (const auto& stroke : surface.Strokes)
        if (stroke.With.DashDots == dashes) found.push_back(&stroke);
    return found;
}

TEST(SheetPainter, EachDashedLineIsOneStrokeOfItsPattern) {
    const TiledPattern& tiles = MarkedSheets();
    const SheetPlan& plan = tiles.Plan();
    // Page 1 must paint sheet (0, 0), since page 0 is the map; there must also be more than one
    // sheet.
    ASSERT_GT(tiles.PrintedSheets().size(), 1u);
    ASSERT_EQ(tiles.PrintedSheets()[0], std::make_pair(0, 0));
    RecordingSurface surface(kDpi);
    tiles.PaintPage(surface, kDpi, 1);  // row 1, column 1
    // Tile coordinates map onto sheet (0, 0) in paper inches, then to dots. Pattern coordinates
    // first pass through PatternToTiled.
    const Transform tiledToDots = plan.TiledToPaper(0, 0).Then(Transform::Scaling(kDpi, kDpi));
    const Transform patternToDots = plan.PatternToTiled().Then(tiledToDots);

    const auto folds = StrokesDashed(surface, Dots({0.12, 0.06}));
    ASSERT_EQ(folds.size(), 1u);
    // The fold dash is 0.12 in on and 0.06 off. There must be one fold stroke, lying on piece 0's
    // fold.
    EXPECT_TRUE(IsSegment(folds[0]->Path, patternToDots.Map(tiles.Outline().Pieces[0].Fold)));
    EXPECT_EQ(folds[0]->With.Ink, (Colour{0x00, 0x50, 0xd0}));
    // The fold's 0.35 pt width in dots is 0.35 / 72 * 600, about 2.92.
    EXPECT_NEAR(folds[0]->With.WidthDots, 0.35 / 72 * kDpi, 1e-12);

    const std::vector<Line> trims = plan.TrimLines(0, 0);
    const auto trimStrokes = StrokesDashed(surface, Dots({0.16, 0.05, 0.02, 0.05}));
    // One dash-dot stroke for each trim line of sheet (0, 0), in the order TrimLines gives them.
    ASSERT_EQ(trimStrokes.size(), trims.size());
    for (std::size_t k = 0; k < trims.size(); ++k)
        EXPECT_TRUE(IsSegment(trimStrokes[k]->Path, tiledToDots.Map(trims[k])));

    // Marks: one stroke for each chord long enough to draw.
    std::size_t chords = 0;
    // A chord whose line is null is not drawn, so it is not counted.
    for (const OutlineChord& chord : tiles.Outline().Pieces[0].Chords) chords += chord.Line.IsNull() ? 0 : 1;
    EXPECT_EQ(StrokesDashed(surface, Dots({0.02, 0.04})).size(), chords);
}

TEST(SheetPainter, PatternIsClippedToTheFrameAndEverySaveRestored) {
    const TiledPattern& tiles = SixSheets();
    const Rect frameDots = Transform::Scaling(kDpi, kDpi).MapRect(tiles.Plan().Frame);
    for (int page = 0; page < tiles.PageCount(); ++page) {
        RecordingSurface surface(kDpi);
        tiles.PaintPage(surface, kDpi, page);
        // Depth back at 0 and no Restore without a Save, on every page including the map.
        EXPECT_EQ(surface.Depth, 0) << "page " << page;
        EXPECT_FALSE(surface.RestoredUnsaved) << "page " << page;
        if (page == 0) continue;  // the map has no clip
        // The cut line, solid black, is drawn within the frame only.
        int cuts = 0;
        for (const auto& stroke : surface.Strokes) {
            // The cut line is picked out as the solid stroke in the default colour with a width.
            // Its clip must equal the frame in dots.
            if (!(stroke.With.DashDots.empty() && stroke.With.Ink == Colour{} && stroke.With.WidthDots > 0)) continue;
            ++cuts;
            ASSERT_TRUE(stroke.Clip) << "page " << page;
            EXPECT_EQ(*stroke.Clip, frameDots);
        }
        // Exactly one such stroke per sheet: the whole outline is drawn as a single path.
        EXPECT_EQ(cuts, 1) << "page " << page;
    }
}

struct TextRow {
    const char* name;
    int Page;
    const char* Text;
    // Selects the marked plan, whose extra pages carry the scale bar and the marks' values.
    bool Marks = false;
};

class SheetTexts : public ::testing::TestWithParam<TextRow> {};

TEST_P(SheetTexts, AreDrawnWordForWord) {
    const TextRow& row = GetParam();
    RecordingSurface surface(kDpi);
    (row.Marks ? MarkedSheets() : SixSheets()).PaintPage(surface, kDpi, row.Page);
    EXPECT_TRUE(surface.HasText(row.Text)) << row.Text;
    // Every text on the page, not only the one sought, must be set at 8 points.
    for (const auto& text : surface.Texts) EXPECT_EQ(text.Points, 8);
}

// Page 0 is the map and pages 1 to 6 are the sheets in reading order. In the 2-by-3 grid, page 5
// is row 2, column 2.
INSTANTIATE_TEST_SUITE_P(
    SheetPainter, SheetTexts,
    ::testing::Values(
        TextRow{"map title", 0,
                "Layout of the 6 sheets: 2 rows by 3 columns. The number in each is its sheet; the grid shows where "
                "the trimmed sheets meet."},
        TextRow{"map key of the cut line", 0, "cut line, solid black"},
        TextRow{"map key of the fold", 0, "fold line, dashed blue"},
        TextRow{"map key of the trim line", 0, "trim line of the sheets, grey dash and dot"},
        TextRow{"map number of the last sheet", 0, "6"},
        TextRow{"label of the first sheet", 1, "Sheet 1 of 6: row 1 of 2, column 1 of 3."},
        TextRow{"label of the fifth sheet", 5, "Sheet 5 of 6: row 2 of 2, column 2 of 3."},
        TextRow{"how to join the sheets", 1,
                "Trim at the grey dash-dot lines, through the crosses; lay each trimmed edge over the next sheet, "
                "half crosses on whole crosses; glue."},
        TextRow{"scale bar in inches", 2, "4 in", true}, TextRow{"scale bar in millimetres", 2, "100 mm", true},
        TextRow{"values of the marks", 3, "D1 1 in", true}),
    quillmere::testing::RowName<TextRow>);

struct CalibrationRow {
    const char* name;
    double ScaleX, ScaleY;
    const char* Printer;
    const char* Text;
    // An empty Command means there is no program; the browser row uses this.
    const char* Command = "quillmere-pattern";
};

// A program's path as Windows names it, too long to share its line with
// the options on Letter paper.
constexpr const char* kLongProgramPath =
    "\"C:\\Program Files\\Quillmere Rocketry Tools for the Model Builder\\Version 1.0.1\\quillmere-pattern.exe\"";

class CalibrationTexts : public ::testing::TestWithParam<CalibrationRow> {};

TEST_P(CalibrationTexts, AreDrawnLineByLine) {
    const CalibrationRow& row = GetParam();
    RecordingSurface surface(kDpi);
    PaintCalibrationSheet(surface, kDpi, kLetter, row.ScaleX, row.ScaleY, row.Printer, row.Command);
    EXPECT_TRUE(surface.HasText(row.Text)) << row.Text;
    // Painting the calibration sheet must also leave every save restored.
    EXPECT_EQ(surface.Depth, 0);
}

// Bar lengths come from CalibrationBarsFor on Letter: 160 mm across, and 170 mm down with scale-y
// 1.02. 160 mm is 6.3 in and 170 mm is 6.69 in. Printer names with blanks are quoted, and a quoted
// Windows path stays intact.
INSTANTIATE_TEST_SUITE_P(
    SheetPainter, CalibrationTexts,
    ::testing::Values(
        CalibrationRow{"bar across true to scale", 1, 1, "",
                       "The bar across measures 160 mm (6.3 in) on a printer true to scale;"},
        CalibrationRow{"what to do with the bar across", 1, 1, "", "if it measures M mm, use --scale-x with 160 / M."},
        CalibrationRow{"bar down drawn with a factor", 1, 1.02, "",
                       "The bar down, drawn with --scale-y 1.02, measures 170 mm (6.69 in) when that factor is right;"},
        CalibrationRow{"what to do with the bar down drawn with a factor", 1, 1.02, "",
                       "if it measures M mm, use --scale-y with 1.02 \u00d7 170 / M."},
        CalibrationRow{"factors drawn with", 1, 1.02, "", "Drawn with --scale-x 1 --scale-y 1.02."},
        CalibrationRow{"command without a printer", 1, 1, "",
                       "quillmere-pattern --remember-scale --scale-x X --scale-y Y [--printer NAME]"},
        CalibrationRow{"command for the printer", 1, 1, "Office",
                       "quillmere-pattern --remember-scale --scale-x X --scale-y Y --printer Office"},
        CalibrationRow{"a printer's name with blanks in quotes", 1, 1, "Office Laser 2",
                       "quillmere-pattern --remember-scale --scale-x X --scale-y Y --printer \"Office Laser 2\""},
        CalibrationRow{"command of a quoted Windows path on one line", 1, 1, "Office",
                       "\"C:\\Program Files\\Quillmere\\quillmere-pattern.exe\" --remember-scale --scale-x X "
                       "--scale-y Y --printer Office",
                       "\"C:\\Program Files\\Quillmere\\quillmere-pattern.exe\""},
        CalibrationRow{"a path too long to share its line stands alone", 1, 1, "Office", kLongProgramPath,
                       kLongProgramPath},
        CalibrationRow{"the options after a long path on a line of their own", 1, 1, "Office",
                       "--remember-scale --scale-x X --scale-y Y --printer Office", kLongProgramPath},
        CalibrationRow{"no program: the lengths go into the page", 1, 1, "browser",
                       "To use them on every print from this browser, enter both measured lengths in the page and "
                       "press Remember scale.",
                       ""}),
    quillmere::testing::RowName<CalibrationRow>);

// The texts, a line longer with a long path, still end above the bar
// across, 2.4 in down, and start an inch below the paper's edge.
TEST(SheetPainter, CalibrationTextsStayAboveTheBarsWithALongPath) {
    // The long path wraps onto a line of its own, adding a line. The texts must still end above
    // the bar across.
    for (const char* command : {"quillmere-pattern", kLongProgramPath}) {
        RecordingSurface surface(kDpi);
        PaintCalibrationSheet(surface, kDpi, kLetter, 1, 1, "Office", command);
        ASSERT_FALSE(surface.Texts.empty());
        double top = surface.Texts.front().Baseline.Y, bottom = top;
        for (const RecordingSurface::Text& text : surface.Texts) {
            top = std::min(top, text.Baseline.Y);
            bottom = std::max(bottom, text.Baseline.Y);
        }
        const double size = 8.0 / 72 * kDpi;  // the sheet's texts are 8 pt
        // Adds the descent the recording surface measures, 0.2 of the size. At 8 pt the size is
        // about 66.7 dots, so the descent is about 13.3. The sum must stay below 2.4 in, 1440
        // dots.
        EXPECT_LT(bottom + 0.2 * size, 2.4 * kDpi) << command;
        // The topmost baseline sits exactly one inch, 600 dots, down, whichever command is drawn.
        EXPECT_EQ(top, 1.0 * kDpi) << command;
    }
}

// Without a program there is no command to type, only the page's boxes.
TEST(SheetPainter, CalibrationSheetWithoutAProgramNamesNoCommand) {
    RecordingSurface surface(kDpi);
    PaintCalibrationSheet(surface, kDpi, kLetter, 1, 1, "browser", "");
    for (const RecordingSurface::Text& text : surface.Texts) {
        // No text may name the option or a typing prompt, on any line.
        EXPECT_EQ(text.Words.find("--remember-scale"), std::string::npos) << text.Words;
        EXPECT_EQ(text.Words.find("type:"), std::string::npos) << text.Words;
    }
}

TEST(SheetPainter, CalibrationBarsAreWholeCentimetresThatFit) {
    const CalibrationBars bars = CalibrationBarsFor(kLetter, 1, 1.02);
    // Each bar is a whole number of centimetres that fits: 165.1 mm rounds down to 160. The down
    // bar fits its room divided by the factor, so 174.3 mm rounds down to 170.
    EXPECT_EQ(bars.AcrossMm, 160);  // 6.5 in is 165.1 mm
    EXPECT_EQ(bars.DownMm, 170);    // 7 in / 1.02 is 174.3 mm
}

TEST(SheetPainter, ChordTextNamesTheArcAndItsLength) {
    OutlineChord chord;
    chord.Length = 5.6949;
    chord.Outer = false;
    PatternMarks marks;
    marks.Unit = "mm";
    marks.UnitsPerInch = 25.4;
    // 5.6949 in times 25.4 is 144.65046 mm, shown to two decimals. Outer false names the inner
    // arc.
    EXPECT_EQ(ChordText(chord, marks), "the inner arc's ends are 144.65 mm apart");
    // The piece index counts from 0, so index 1 of 3 is labelled as the second.
    EXPECT_EQ(PieceLabel(1, 3), "2 of 3");
}

}  // namespace
