// Whether Print prints a pattern on one page, asks before tiling it, or
// refuses, and with which words: the whole pattern and a pattern in pieces,
// papers too small to tile on, and plans of more sheets than are printed.

#include <gtest/gtest.h>

#include "core/geometry/transition.h"
#include "core/printing/pattern_fit.h"
#include "core/sheets/tiling_decision.h"
#include "row_name.h"

using namespace quillmere;

namespace {

constexpr Size kLetter{8.5, 11};
// Landscape inside margins of a quarter inch.
constexpr Size kLetterPrintable{10.5, 8};

struct DecisionRow {
    const char* name;
    double D1, D2, L;
    std::optional<int> Pieces;  // nothing for the whole pattern
    Size Paper;
    TilingDecision::Kind Is;
    // The whole text, or empty where the question's count is checked
    // against the tiles themselves.
    const char* Text;
    // Ask and Fits: the sheets printed, or -1 for none tiled.
    int Sheets;
};

class DecisionTable : public ::testing::TestWithParam<DecisionRow> {};

TilingRequest RequestFor(const DecisionRow& row) {
    const TransitionOutcome outcome = ComputeTransition(row.D1, row.D2, row.L);
    TilingRequest request;
    if (!outcome) {
        ADD_FAILURE() << "no transition of " << row.D1 << ", " << row.D2 << ", " << row.L;
        return request;
    }
    request.Theta = outcome->Theta;
    request.R1 = float(outcome->R1Shown);
    request.R2 = float(outcome->R2Shown);
    request.Pieces = row.Pieces;
    request.PrintableInches =
        row.Paper == kLetter ? kLetterPrintable : Size{row.Paper.Height - 0.5, row.Paper.Width - 0.5};
    request.PaperName = row.Paper == kLetter ? "Letter" : "Label";
    request.PortraitPaperInches = row.Paper;
    return request;
}

TEST_P(DecisionTable, PrintsAsksOrRefuses) {
    const DecisionRow& row = GetParam();
    const TilingDecision decision = DecideTiling(RequestFor(row));
    ASSERT_EQ(decision.Is, row.Is) << decision.Text;
    if (row.Is == TilingDecision::Kind::Refuse) {
        EXPECT_EQ(decision.Text, row.Text);
        EXPECT_FALSE(decision.Tiles);
        return;
    }
    if (row.Sheets < 0) {
        EXPECT_FALSE(decision.Tiles);
        EXPECT_TRUE(decision.Text.empty());
        return;
    }
    ASSERT_TRUE(decision.Tiles);
    EXPECT_EQ(int(decision.Tiles->PrintedSheets().size()), row.Sheets);
    if (row.Is == TilingDecision::Kind::Ask && *row.Text) {
        EXPECT_EQ(decision.Text, row.Text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tiling, DecisionTable,
    ::testing::Values(
        DecisionRow{"small pattern prints on one page as always", 1, 2, 2, std::nullopt, kLetter,
                    TilingDecision::Kind::Fits, "", -1},
        DecisionRow{"large pattern asks with its sheets and the map", 1, 12, 10, std::nullopt, kLetter,
                    TilingDecision::Kind::Ask,
                    "The pattern does not fit on one sheet of Letter paper. It needs 6 sheets of Letter paper in "
                    "landscape orientation, tiled, after a page that maps them. Print it on 7 pages?",
                    6},
        DecisionRow{"small pattern in pieces prints its one sheet unasked", 1, 2, 2, 2, kLetter,
                    TilingDecision::Kind::Fits, "", 1},
        // Radii below 0: the one page would lose the centre above its top.
        DecisionRow{"whole pattern off the one page but on one sheet prints that sheet unasked", -2, -1, 1,
                    std::nullopt, kLetter, TilingDecision::Kind::Fits, "", 1},
        DecisionRow{"paper too small to tile on", 1, 12, 10, std::nullopt, Size{2.5, 4}, TilingDecision::Kind::Refuse,
                    "the pattern does not fit one sheet of Label paper, and that paper is too small to tile it on", 0},
        DecisionRow{"more rows and columns than the most sheets", 1, 6000, 3000, std::nullopt, kLetter,
                    TilingDecision::Kind::Refuse, "the pattern would need more than 500 sheets", 0},
        DecisionRow{"more printed sheets than the most", 1, 300, 1, std::nullopt, kLetter, TilingDecision::Kind::Refuse,
                    "the pattern would need more than 500 sheets", 0}),
    quillmere::testing::RowName<DecisionRow>);

// A thin ring nearly a full turn, 200 in across: its plan has more than the
// most sheets, most of them without any of the ring, and fewer than the
// most are printed. Print asks, as the exporter prints it.
TEST(Tiling, CapsThePrintedSheetsNotThoseOfThePlan) {
    const DecisionRow row{"ring", 190, 200, 0.5, std::nullopt, kLetter, TilingDecision::Kind::Ask, "", 0};
    const TilingDecision decision = DecideTiling(RequestFor(row));
    ASSERT_EQ(decision.Is, TilingDecision::Kind::Ask) << decision.Text;
    ASSERT_TRUE(decision.Tiles);
    EXPECT_GT(decision.Tiles->Plan().SheetCount(), kMostSheets);
    const std::size_t printed = decision.Tiles->PrintedSheets().size();
    EXPECT_LE(printed, std::size_t(kMostSheets));
    EXPECT_EQ(decision.Text,
              TilingQuestionText(
                  "Letter", printed,
                  decision.Tiles->Plan().Landscape ? SheetOrientation::Landscape : SheetOrientation::Portrait, true));
}

// A pattern in pieces that asks names as many sheets as are printed.
TEST(Tiling, QuestionNamesThePrintedSheets) {
    const DecisionRow row{"pieces", 1, 12, 10, 3, kLetter, TilingDecision::Kind::Ask, "", 0};
    const TilingDecision decision = DecideTiling(RequestFor(row));
    ASSERT_TRUE(decision.Tiles);
    const std::size_t printed = decision.Tiles->PrintedSheets().size();
    EXPECT_GT(printed, 1u);
    EXPECT_EQ(decision.Text,
              TilingQuestionText(
                  "Letter", printed,
                  decision.Tiles->Plan().Landscape ? SheetOrientation::Landscape : SheetOrientation::Portrait, true));
    EXPECT_EQ(decision.Tiles->Outline().PieceCount(), 3);
}

}  // namespace

// The one-page print is stretched by the printer's factors, which belong to
// the paper: on the landscape page ScaleY runs across and ScaleX down. A
// pattern that fits the printable area only unstretched would be cut off at
// its edge, and is tiled instead: here on one sheet, printed unasked.
TEST(Tiling, OnePageFitsAtThePrintersScale) {
    DecisionRow row{"worked example", 1, 2, 2, std::nullopt, kLetter, TilingDecision::Kind::Fits, "", -1};
    TilingRequest request = RequestFor(row);
    const auto fits = [&](double width, double height) {
        return PatternFitsPrintableArea(request.Theta, request.R1, request.R2, width, height);
    };
    // The least of a side that the pattern fits, the other side ample.
    const auto least = [](auto fitsWith) {
        double low = 0, high = 20;
        while (high - low > 1e-9) (fitsWith((low + high) / 2) ? high : low) = (low + high) / 2;
        return high;
    };
    const double width = least([&](double w) { return fits(w, 20); });
    const double height = least([&](double h) { return fits(20, h); });
    ASSERT_TRUE(fits(width, height));

    struct Case {
        const char* name;
        double ScaleX, ScaleY;
        double Width, Height;
        bool OnePage;  // else its one tiled sheet
    } cases[] = {
        {"true to scale, a little room", 1, 1, width * 1.01, height * 1.01, true},
        {"along the paper: across the page, past the room across", 1, 1.03, width * 1.01, 20, false},
        {"along the paper: across the page, where the room across is ample", 1, 1.03, 20, height * 1.01, true},
        {"across the paper: down the page, past the room down", 1.03, 1, 20, height * 1.01, false},
        {"across the paper: down the page, where the room down is ample", 1.03, 1, width * 1.01, 20, true},
        {"shrunk into less room", 0.97, 0.97, width * 0.99, height * 0.99, true},
        {"true to scale in less room", 1, 1, width * 0.99, height * 0.99, false},
    };
    for (const Case& c : cases) {
        request.Options.ScaleX = c.ScaleX;
        request.Options.ScaleY = c.ScaleY;
        request.PrintableInches = {c.Width, c.Height};
        const TilingDecision decision = DecideTiling(request);
        EXPECT_EQ(decision.Is, TilingDecision::Kind::Fits) << c.name;
        EXPECT_EQ(!decision.Tiles, c.OnePage) << c.name;
        if (decision.Tiles) {
            EXPECT_EQ(decision.Tiles->PrintedSheets().size(), 1u) << c.name;
        }
    }
}

// What Print does with each decision: which of the one page, the tiles and
// the question it takes, and the outcome it gives back.
TEST(Tiling, PrintAsDecidedTakesTheDecisionsWay) {
    const auto tiles =
        DecideTiling(RequestFor({"tiles", 1, 12, 10, std::nullopt, kLetter, TilingDecision::Kind::Ask, "", 0})).Tiles;
    ASSERT_TRUE(tiles);
    struct Case {
        const char* name;
        TilingDecision decision;
        bool answer;
        const char* printed;  // "page", "tiles", or "" for none
        bool asked;
        std::optional<std::string> failure;  // nothing when no outcome at all
    } cases[] = {
        {"refusal prints nothing and says why",
         {TilingDecision::Kind::Refuse, "too small", nullptr},
         true,
         "",
         false,
         "too small"},
        {"question declined prints nothing",
         {TilingDecision::Kind::Ask, "Tile it?", tiles},
         false,
         "",
         true,
         std::nullopt},
        {"question accepted prints the tiles", {TilingDecision::Kind::Ask, "Tile it?", tiles}, true, "tiles", true, ""},
        {"one page as always, unasked", {TilingDecision::Kind::Fits, "", nullptr}, false, "page", false, ""},
        {"pieces on one sheet, unasked", {TilingDecision::Kind::Fits, "", tiles}, false, "tiles", false, ""},
    };
    for (const Case& c : cases) {
        std::string printed;
        bool asked = false;
        const std::optional<PrintOutcome> outcome = PrintAsDecided(
            c.decision,
            [&](const std::string& question) {
                asked = true;
                EXPECT_EQ(question, c.decision.Text) << c.name;
                return c.answer;
            },
            [&] {
                printed = "page";
                return PrintOutcome{};
            },
            [&](const TiledPattern& drawn) {
                printed = "tiles";
                EXPECT_EQ(&drawn, tiles.get()) << c.name;
                return PrintOutcome{};
            });
        EXPECT_EQ(printed, c.printed) << c.name;
        EXPECT_EQ(asked, c.asked) << c.name;
        ASSERT_EQ(outcome.has_value(), c.failure.has_value()) << c.name;
        if (outcome) {
            EXPECT_EQ(outcome->Reason, *c.failure) << c.name;
        }
    }
}
