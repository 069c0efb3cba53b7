// Whether the window's one-page pattern fits the printable area (the box of
// the sector and its tab, centred across, its outer arc 0.1 in below the
// top), and what the user is told when it does not.

#include <gtest/gtest.h>

#include <string>

#include "core/geometry/transition.h"
#include "core/printing/pattern_fit.h"
#include "row_name.h"

using namespace quillmere;

namespace {

// D1, D2 and Length are fed to ComputeTransition. Width and Height are the printable area in
// inches, and Fits is the expected verdict.
struct FitRow {
    const char* name;
    double D1;
    double D2;
    double Length;
    double Width;
    double Height;
    bool Fits;
};

class PatternFit : public ::testing::TestWithParam<FitRow> {};

TEST_P(PatternFit, FitsThePrintableArea) {
    const FitRow& row = GetParam();
    const TransitionOutcome outcome = ComputeTransition(row.D1, row.D2, row.Length);
    // ASSERT rather than EXPECT, since the outcome is dereferenced on the next line and must not
    // be read after a failed transition.
    ASSERT_TRUE(outcome);
    // The fit is judged from the shown radii narrowed to float, not from exact ones. The pattern
    // is centred across, so the wider side decides the width. The tab's side reaches 3.08 in from
    // the middle, needing 2 × 3.08 = 6.16 in: a 6.2 in page fits and 5.9 in does not. In height, 1
    // 2 2 needs 2.85 in, so 2.9 fits and 2.8 does not.
    EXPECT_EQ(PatternFitsPrintableArea(outcome->Theta, float(outcome->R1Shown), float(outcome->R2Shown), row.Width,
                                       row.Height),
              row.Fits);
}

// Letter in landscape inside hardware margins of 0.25 in, 0.75 in, 0.5 in and
// 0.5 in: 10.25 x 7.25 in.
INSTANTIATE_TEST_SUITE_P(PrintableArea, PatternFit,
                         ::testing::Values(FitRow{"worked example", 1, 2, 2, 10.25, 7.25, true},
                                           FitRow{"wider than half a turn, 1 3 1", 1, 3, 1, 10.25, 7.25, true},
                                           FitRow{"26.7 x 17.4 in, 4 16 8", 4, 16, 8, 10.25, 7.25, false},
                                           // 1 2 2 reaches 2.85 in below the top: the centre lies
                                           // 4.22 in down, the ends of the inner arc 1.37 in above it.
                                           FitRow{"1 2 2 on a page 2.9 in high", 1, 2, 2, 10.25, 2.9, true},
                                           FitRow{"1 2 2 on a page 2.8 in high", 1, 2, 2, 10.25, 2.8, false},
                                           // The tab's side reaches 3.08 in from the middle, the other 2.84 in.
                                           FitRow{"1 2 2 on a page 5.9 in wide", 1, 2, 2, 5.9, 7.25, false},
                                           FitRow{"1 2 2 on a page 6.2 in wide", 1, 2, 2, 6.2, 7.25, true}),
                         quillmere::testing::RowName<FitRow>);

// D1, D2 and L feed ComputeTransition. Over says whether the glue tab would lie over the pattern's
// start.
struct TabRow {
    const char* name;
    double D1, D2, L;
    bool Over;
};

class TabOverStart : public ::testing::TestWithParam<TabRow> {};

// Print's tab is a wedge of atan(0.5 / (r1 + r2)) beside the sector: over
// the start once theta and the wedge pass a full turn.
TEST_P(TabOverStart, FromTheShownRadii) {
    const TabRow& row = GetParam();
    const TransitionOutcome outcome = ComputeTransition(row.D1, row.D2, row.L);
    ASSERT_TRUE(outcome);
    // Theta and the wedge are summed against a full turn. 1 2 0.2 gives 334.3 + 17.2 = 351.5
    // degrees, not over. 1 2 0.15 gives 344.8 + 17.8 = 362.6 degrees, over.
    EXPECT_EQ(
        PatternTabOverStart(outcome->Theta, static_cast<float>(outcome->R1Shown), static_cast<float>(outcome->R2Shown)),
        row.Over);
}

INSTANTIATE_TEST_SUITE_P(Rows, TabOverStart,
                         ::testing::Values(TabRow{"worked example, 1 2 2", 1, 2, 2, false},
                                           TabRow{"theta 359.9, 1 2 0.01", 1, 2, 0.01, true},
                                           TabRow{"theta 344.8 and a wedge of 17.8, 1 2 0.15", 1, 2, 0.15, true},
                                           TabRow{"theta 334.3 and a wedge of 17.2, 1 2 0.2", 1, 2, 0.2, false}),
                         quillmere::testing::RowName<TabRow>);

TEST(PiecesQuestion, NamesThePieces) {
    // Only the piece count varies in the sentence, and only 2 is checked.
    EXPECT_EQ(PiecesQuestionText(2),
              "The glue tab would lie over the start of the pattern. Print the pattern in 2 "
              "pieces instead, each with its own glue tab?");
}

// Paper is the paper's name as given and Sheets the tile count. WithMap adds a page that maps the
// tiles before them. Question is the whole expected text.
struct QuestionRow {
    const char* name;
    const char* Paper;
    std::size_t Sheets;
    SheetOrientation Orientation;
    bool WithMap;
    const char* Question;
};

class TilingQuestion : public ::testing::TestWithParam<QuestionRow> {};

TEST_P(TilingQuestion, SaysSheetsAndPages) {
    const QuestionRow& row = GetParam();
    // With a map the page count is one more than the sheets: 4 gives 5, 1 gives 2 and 500 gives
    // 501. Without a map the two counts are equal. "sheet" and "page" turn singular at 1, while
    // "maps them" stays plural. A UTF-8 paper name is copied byte for byte.
    EXPECT_EQ(TilingQuestionText(row.Paper, row.Sheets, row.Orientation, row.WithMap), std::string(row.Question));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TilingQuestion,
    ::testing::Values(
        QuestionRow{"four landscape sheets of Letter after a map, five pages", "Letter", 4, SheetOrientation::Landscape,
                    true,
                    "The pattern does not fit on one sheet of Letter paper. It needs 4 sheets of Letter paper in "
                    "landscape orientation, tiled, after a page that maps them. Print it on 5 pages?"},
        QuestionRow{"two portrait sheets of A4 without a map, two pages", "A4", 2, SheetOrientation::Portrait, false,
                    "The pattern does not fit on one sheet of A4 paper. It needs 2 sheets of A4 paper in portrait "
                    "orientation, tiled. Print it on 2 pages?"},
        QuestionRow{"one sheet after a map: 1 sheet, 2 pages", "Letter", 1, SheetOrientation::Portrait, true,
                    "The pattern does not fit on one sheet of Letter paper. It needs 1 sheet of Letter paper in "
                    "portrait orientation, tiled, after a page that maps them. Print it on 2 pages?"},
        QuestionRow{"one sheet without a map: 1 sheet, 1 page", "A4", 1, SheetOrientation::Landscape, false,
                    "The pattern does not fit on one sheet of A4 paper. It needs 1 sheet of A4 paper in landscape "
                    "orientation, tiled. Print it on 1 page?"},
        QuestionRow{"500 portrait sheets of Legal after a map, 501 pages", "Legal", 500, SheetOrientation::Portrait,
                    true,
                    "The pattern does not fit on one sheet of Legal paper. It needs 500 sheets of Legal paper in "
                    "portrait orientation, tiled, after a page that maps them. Print it on 501 pages?"},
        QuestionRow{"a paper name in UTF-8 stands as given", "Hagaki \xE2\x80\x94 100 \xC3\x97 148 mm", 3,
                    SheetOrientation::Landscape, false,
                    "The pattern does not fit on one sheet of Hagaki \xE2\x80\x94 100 \xC3\x97 148 mm paper. It "
                    "needs 3 sheets of Hagaki \xE2\x80\x94 100 \xC3\x97 148 mm paper in landscape orientation, "
                    "tiled. Print it on 3 pages?"}),
    quillmere::testing::RowName<QuestionRow>);

// Said holds text already produced when the rows are built, so the test body only compares
// strings.
struct RefusalRow {
    const char* name;
    std::string Said;
    const char* Expected;
};

class TilingRefusal : public ::testing::TestWithParam<RefusalRow> {};

// The rows show PaperNameInTexts returning a non-empty name unchanged and putting "the printer's"
// in place of an empty one.
TEST_P(TilingRefusal, SaysWhy) { EXPECT_EQ(GetParam().Said, std::string(GetParam().Expected)); }

INSTANTIATE_TEST_SUITE_P(
    Texts, TilingRefusal,
    ::testing::Values(
        RefusalRow{"paper too small to tile on, Letter", PaperTooSmallToTileText("Letter"),
                   "the pattern does not fit one sheet of Letter paper, and that paper is too small to tile it on"},
        RefusalRow{"paper too small to tile on, A6", PaperTooSmallToTileText("A6"),
                   "the pattern does not fit one sheet of A6 paper, and that paper is too small to tile it on"},
        RefusalRow{"more than the most sheets, 500", TooManySheetsText(500),
                   "the pattern would need more than 500 sheets"},
        RefusalRow{"more than the most sheets, 12", TooManySheetsText(12),
                   "the pattern would need more than 12 sheets"},
        RefusalRow{"a paper the printer names, as named", PaperNameInTexts("A4"), "A4"},
        RefusalRow{"a paper the printer does not name, the printer's", PaperNameInTexts(""), "the printer's"}),
    quillmere::testing::RowName<RefusalRow>);

}  // namespace
