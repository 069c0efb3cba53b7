// What Calculate and Print show on Form1's controls, over a recording view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/forms/form1_commands.h"
#include "core/forms/form1_design.h"
#include "core/forms/form1_texts.h"
#include "recording_form_view.h"
#include "row_name.h"

namespace quillmere {
namespace {

using testing::RecordingFormView;

// The Label8 caption as a std::string, so that rows can append a size sentence to it with +.
const std::string kNoteText(kNote);
// These are the exact prompts of the error box, compared whole, so any change in wording has to be
// made here as well.
const std::string kNotNumeric = "Please enter values for all input values (D1, D2, and L)";
const std::string kEqual = "D1 and D2 can not be equal!";

// A print service that answers as the row says, and remembers what it got.
class FakePrintService final : public PatternPrintService {
public:
    // Every field the tests read is recorded before the question is asked, so even a declined
    // tiling leaves the pattern and pieces readable; the outcome comes back only when there is no
    // question or askToTile answers true.
    std::optional<PrintOutcome> Print(const ShownPattern& pattern, std::optional<int> pieces,
                                      const TilingQuestion& askToTile) override {
        ++calls;
        theta = pattern.Theta;
        r1Text = pattern.R1Text;
        r2Text = pattern.R2Text;
        r1 = pattern.R1;
        r2 = pattern.R2;
        printedPieces = pieces;
        // An empty question skips askToTile, so rows that leave it empty never see a question box
        // from the service.
        if (!question.empty() && !askToTile(question)) return std::nullopt;
        return outcome;
    }

    // This is returned when printing goes ahead; tests set it before cmdPrint_Click, and otherwise
    // it stays as constructed.
    PrintOutcome outcome;
    std::optional<int> printedPieces;  // what Print was given
    std::string question;              // asked before printing, when not empty
    // Counts entries into Print, so a 0 shows that the command stopped before reaching the
    // service.
    int calls = 0;
    float theta = 0;
    std::string r1Text, r2Text;
    float r1 = 0, r2 = 0;
};

// One window under test: a recording view built from Form1's design table, a fake print service,
// and the commands wired to both.
struct Window {
    RecordingFormView view{Form1Design()};
    FakePrintService printing;
    // Members are initialised in declaration order, so view and printing already exist when
    // commands is constructed from them; moving this member above them would hand it unconstructed
    // objects.
    Form1Commands commands{view, printing};

    // Types all three texts and then presses Calculate, the same path a user takes, so entries
    // that a swap rewrites can be read back from the boxes afterwards.
    void Calculate(const std::string& d1, const std::string& d2, const std::string& l) {
        view.Type(Form1Names::txtD1, d1);
        view.Type(Form1Names::txtD2, d2);
        view.Type(Form1Names::txtL, l);
        commands.Command1_Click();
    }
    // The order is phi, theta, r1, r2, matching ResultRow::results.
    std::vector<std::string> Results() const {
        return {view.Text(Form1Names::lblSi), view.Text(Form1Names::lblTheta), view.Text(Form1Names::lblr1),
                view.Text(Form1Names::lblr2)};
    }
    // What a failed Calculate must leave behind: all four results blank, Label8 back to the bare
    // note with no size sentence, and Print disabled.
    void ExpectReset() const {
        EXPECT_EQ(Results(), (std::vector<std::string>{"", "", "", ""}));
        EXPECT_EQ(view.Text(Form1Names::Label8), kNoteText);
        EXPECT_FALSE(view.IsEnabled(Form1Names::cmdPrint));
    }
    // The ASSERT on the count returns from this helper before boxes[0] is read when no box, or
    // more than one, was shown.
    void ExpectOneErrorBox(const std::string& message) const {
        ASSERT_EQ(view.boxes.size(), 1u);
        EXPECT_EQ(view.boxes[0].Prompt, message);
        EXPECT_EQ(view.boxes[0].Style, kMessageBoxExclamation);
        EXPECT_EQ(view.boxes[0].Title, "Error");
        EXPECT_FALSE(view.boxes[0].Question);
    }
};

struct ResultRow {
    const char* name;
    const char *d1, *d2, *l;
    // The texts expected in the D1 and D2 boxes after the run; they differ from the entries when
    // the diameters were swapped.
    const char *d1After, *d2After;
    std::vector<std::string> results;  // phi, theta, r1, r2
    // The sentence Calculate appends to the note in Label8.
    const char* size;                  // the size sentence
};

class CalculateShowsResults : public ::testing::TestWithParam<ResultRow> {};

// A good row shows no box, rewrites the diameter boxes only as far as a swap needs, leaves L
// exactly as typed, fills the four results and enables Print.
TEST_P(CalculateShowsResults, FillsTheFieldsAndEnablesPrint) {
    const ResultRow& row = GetParam();
    Window window;
    window.Calculate(row.d1, row.d2, row.l);
    EXPECT_TRUE(window.view.boxes.empty());
    EXPECT_EQ(window.view.Text(Form1Names::txtD1), row.d1After);
    EXPECT_EQ(window.view.Text(Form1Names::txtD2), row.d2After);
    EXPECT_EQ(window.view.Text(Form1Names::txtL), row.l);
    EXPECT_EQ(window.Results(), row.results);
    // The size sentence follows the note directly; Label8's caption ends in a blank and the
    // sentence begins with one.
    EXPECT_EQ(window.view.Text(Form1Names::Label8), kNoteText + row.size);
    EXPECT_TRUE(window.view.IsEnabled(Form1Names::cmdPrint));
}

// The outputs of 1, 2, 2, shared by the rows for negative L and for blanks, which reduce to the
// same numbers.
const std::string kSize122 = " Approximate transition size is 5.7\"W X 2.6\"H (plus tab).";
const std::vector<std::string> kResults122 = {"14.0", "87.3", "2.06", "4.12"};

// 3, 1, 0.5 leaves 1 and 3 in the boxes; L of -2 computes as 2 but stays shown as "-2"; " 1 " with
// blanks is read, yet no swap happens, so the blanks stay as typed.
INSTANTIATE_TEST_SUITE_P(
    Rows, CalculateShowsResults,
    ::testing::Values(ResultRow{"worked_row_1_2_2", "1", "2", "2", "1", "2", kResults122, kSize122.c_str()},
                      ResultRow{"3_1_0_5_swaps_the_diameters",
                                "3",
                                "1",
                                "0.5",
                                "1",
                                "3",
                                {"63.4", "322.0", "0.56", "1.68"},
                                " Approximate transition size is 3.4\"W X 3.3\"H (plus tab)."},
                      ResultRow{"negative_L_as_its_magnitude", "1", "2", "-2", "1", "2", kResults122, kSize122.c_str()},
                      ResultRow{"blanks_around_the_numbers", " 1 ", "2 ", " 2", " 1 ", "2 ", kResults122,
                                kSize122.c_str()}),
    testing::RowName<ResultRow>);

struct SwapRow {
    const char* name;
    const char *d1, *d2, *d1After, *d2After;
};

class SwapRewritesTheBoxes : public ::testing::TestWithParam<SwapRow> {};

// L is fixed at 1, since only the diameter boxes are checked here.
TEST_P(SwapRewritesTheBoxes, D1TakesD2AsTypedAndD2TheGeneralForm) {
    const SwapRow& row = GetParam();
    Window window;
    window.Calculate(row.d1, row.d2, "1");
    EXPECT_TRUE(window.view.boxes.empty());
    EXPECT_EQ(window.view.Text(Form1Names::txtD1), row.d1After);
    EXPECT_EQ(window.view.Text(Form1Names::txtD2), row.d2After);
}

// When a swap happens, D1 takes D2's text unchanged, blanks included, and D2 shows D1 in general
// form: "3.50" becomes "3.5" and "1E1" becomes "10"; entries already in order are not rewritten.
INSTANTIATE_TEST_SUITE_P(Rows, SwapRewritesTheBoxes,
                         ::testing::Values(SwapRow{"D2_in_the_general_form", "3.50", "2", "2", "3.5"},
                                           SwapRow{"exponent_in_the_general_form", "1E1", "2", "2", "10"},
                                           SwapRow{"blanks_kept_in_D1_as_typed", "3", " 2 ", " 2 ", "3"},
                                           SwapRow{"in_order_nothing_moves", "2", "3.50", "2", "3.50"}),
                         testing::RowName<SwapRow>);

struct MessageRow {
    const char* name;
    const char *d1, *d2, *l;
    const char *d1After, *d2After;  // null: as typed
    std::string message;
};

class WrongEntriesGiveAMessage : public ::testing::TestWithParam<MessageRow> {};

TEST_P(WrongEntriesGiveAMessage, OneErrorBoxAndTheResultsCleared) {
    const MessageRow& row = GetParam();
    Window window;
    // A first good run fills the results and enables Print, so the reset checked below is visible.
    window.Calculate("1", "2", "2");  // results to clear
    // Drops any boxes from the first run so that ExpectOneErrorBox counts only the wrong entry's
    // box.
    window.view.boxes.clear();
    window.Calculate(row.d1, row.d2, row.l);
    window.ExpectOneErrorBox(row.message);
    window.ExpectReset();
    // A null After field means the box keeps the entry as typed.
    EXPECT_EQ(window.view.Text(Form1Names::txtD1), row.d1After ? row.d1After : row.d1);
    EXPECT_EQ(window.view.Text(Form1Names::txtD2), row.d2After ? row.d2After : row.d2);
    EXPECT_EQ(window.view.Text(Form1Names::txtL), row.l);
    // Theta keeps the last success; Print, its reader, is disabled.
    EXPECT_EQ(window.commands.Theta(), 1.523895f);
}

// Rows append the shortest length, |D2 − D1| / 8192; for 1 and 2 that is 1 / 8192 =
// 0.0001220703125.
const std::string kTooShort =
    "L is too short for these diameters: the transition would be flat. L must be larger than "
    "|D2 \u2212 D1| / 8192, that is larger than ";

// The number check comes before equality (2, 2 and an empty L give the not-numeric message); a D1
// out of range is refused before any swap, so the boxes stay as typed; 3, 1, 0.0002 is swapped
// first, then refused because 2 / 8192 = 0.000244140625 exceeds 0.0002.
INSTANTIATE_TEST_SUITE_P(
    Rows, WrongEntriesGiveAMessage,
    ::testing::Values(
        MessageRow{"D1_empty", "", "2", "2", nullptr, nullptr, kNotNumeric},
        MessageRow{"D2_empty", "1", "", "2", nullptr, nullptr, kNotNumeric},
        MessageRow{"L_empty", "1", "2", "", nullptr, nullptr, kNotNumeric},
        MessageRow{"letters_after_the_number", "12abc", "2", "2", nullptr, nullptr, kNotNumeric},
        MessageRow{"blank_between_digits", "1 2", "2", "2", nullptr, nullptr, kNotNumeric},
        MessageRow{"grouping_comma", "1,000", "1", "2", nullptr, nullptr, kNotNumeric},
        MessageRow{"dollar_sign", "$5", "1", "2", nullptr, nullptr, kNotNumeric},
        MessageRow{"diameters_beyond_the_double_range", "1e400", "2e400", "1", nullptr, nullptr, kNotNumeric},
        MessageRow{"D1_beyond_the_double_range_before_a_swap", "1e400", "1", "1", nullptr, nullptr, kNotNumeric},
        MessageRow{"L_beyond_the_double_range", "1", "2", "1e400", nullptr, nullptr, kNotNumeric},
        MessageRow{"equal_diameters", "2", "2.0", "1", nullptr, nullptr, kEqual},
        MessageRow{"equal_diameters_other_forms", "1E1", "10", "1", nullptr, nullptr, kEqual},
        MessageRow{"equal_diameters_and_an_empty_L_the_number_check_first", "2", "2", "", nullptr, nullptr,
                   kNotNumeric},
        MessageRow{"L_is_0", "1", "2", "0", nullptr, nullptr, kTooShort + "0.0001220703125. Enter a longer L."},
        MessageRow{"L_far_below_the_diameter_difference_after_a_swap", "3", "1", "0.0002", "1", "3",
                   kTooShort + "0.000244140625. Enter a longer L."},
        MessageRow{"diameters_equal_only_past_the_15th_digit", "1.0000000000000002", "1", "1", "1", "1",
                   "D1 and D2 are too close to each other to make a cone. Enter two diameters that differ more."},
        MessageRow{"diameters_differing_beyond_the_single_range", "0", "1E39", "1", nullptr, nullptr,
                   "D1 and D2 differ by too much to compute. Enter diameters that differ by less than 6E+38."},
        MessageRow{"L_beyond_the_double_range_of_the_slope", "1", "2", "1E300", nullptr, nullptr,
                   "L is too long for these diameters: the cone is too slender to compute. Enter a shorter L, or "
                   "diameters that differ more."}),
    testing::RowName<MessageRow>);

// Before any Calculate, the stored angle is 0.
TEST(Form1Commands, StartsWithThetaZero) {
    Window window;
    EXPECT_EQ(window.commands.Theta(), 0.0f);
}

// Calculate runs twice on the same entries; Label8 must hold the note with one size sentence, so
// it is rebuilt from the note each time rather than appended to.
TEST(Form1Commands, CalculateStoresThetaAndTwoRunsLeaveOneSizeSentence) {
    Window window;
    window.Calculate("1", "2", "2");
    window.commands.Command1_Click();
    EXPECT_EQ(window.commands.Theta(), 1.523895f);
    EXPECT_EQ(window.view.Text(Form1Names::Label8), kNoteText + kSize122);
}

// Print reads the radii from the fields as shown, theta as stored.
TEST(Form1Commands, PrintHandsOnWhatTheWindowShows) {
    Window window;
    window.Calculate("1", "2", "2");
    // Writes over the r1 result after Calculate, to show that Print reads the field as it stands
    // now.
    window.view.Type(Form1Names::lblr1, "3.5 typed over");
    window.commands.cmdPrint_Click();
    EXPECT_EQ(window.printing.calls, 1);
    // The angle comes from the value stored by Calculate, not from the lblTheta text.
    EXPECT_EQ(window.printing.theta, 1.523895f);
    EXPECT_EQ(window.printing.r1Text, "3.5 typed over");
    EXPECT_EQ(window.printing.r2Text, "4.12");
    // R1 is the leading number of the typed text, 3.5, with the rest of the text ignored; R1Text
    // keeps the text whole.
    EXPECT_EQ(window.printing.r1, 3.5f);
    EXPECT_EQ(window.printing.r2, 4.12f);
    // No piece count means the pattern is printed whole.
    EXPECT_EQ(window.printing.printedPieces, std::nullopt);  // whole
}

struct PrintRow {
    const char* name;
    PrintOutcome outcome;
    std::vector<testing::ShownBox> boxes;
};

class PrintSaysWhatBecameOfThePattern : public ::testing::TestWithParam<PrintRow> {};

// Whatever the service answers, Print leaves every text as it was and keeps itself enabled; only
// the boxes differ.
TEST_P(PrintSaysWhatBecameOfThePattern, AndLeavesTheWindowAsItWas) {
    const PrintRow& row = GetParam();
    Window window;
    window.Calculate("1", "2", "2");
    // A copy of every control's text, compared after Print.
    const auto textsBefore = window.view.texts;
    window.printing.outcome = row.outcome;
    window.commands.cmdPrint_Click();
    ASSERT_EQ(window.view.boxes.size(), row.boxes.size());
    for (std::size_t i = 0; i < row.boxes.size(); ++i) {
        EXPECT_EQ(window.view.boxes[i].Prompt, row.boxes[i].Prompt);
        EXPECT_EQ(window.view.boxes[i].Style, row.boxes[i].Style);
        EXPECT_EQ(window.view.boxes[i].Title, row.boxes[i].Title);
    }
    EXPECT_EQ(window.view.texts, textsBefore);
    EXPECT_TRUE(window.view.IsEnabled(Form1Names::cmdPrint));
}

// Printed shows no box; Waiting shows an information box titled with the application's title,
// naming the printer and job; Failed shows an error box with the reason followed by a period.
INSTANTIATE_TEST_SUITE_P(
    Rows, PrintSaysWhatBecameOfThePattern,
    ::testing::Values(PrintRow{"printed_says_nothing", {PrintOutcome::Result::Printed, "Office", 12, ""}, {}},
                      PrintRow{
                          "waiting_in_a_paused_queue",
                          {PrintOutcome::Result::Waiting, "Office", 7, "paused"},
                          {{"The pattern was sent to the printer Office as job 7. The printer is paused: the pattern "
                            "prints when the printer is resumed.",
                            kMessageBoxInformation, "Quillmere", false}}},
                      PrintRow{"refused",
                               PrintOutcome::Failed("the printer Office is not accepting jobs"),
                               {{"The pattern was not printed: the printer Office is not accepting jobs.",
                                 kMessageBoxExclamation, "Error", false}}},
                      PrintRow{"no_default_printer",
                               PrintOutcome::Failed("there is no default printer"),
                               {{"The pattern was not printed: there is no default printer.", kMessageBoxExclamation,
                                 "Error", false}}}),
    testing::RowName<PrintRow>);

// A tiled print is asked first, titled with the application's title; no
// prints nothing and says nothing.
TEST(Form1Commands, TilingQuestionAnsweredNoPrintsNothing) {
    // Both answers are run, each on a fresh window.
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        Window window;
        window.Calculate("1", "2", "2");
        window.printing.question = "Print it on 5 pages?";
        // A failing outcome makes a yes add an error box after the question, so the box count
        // tells whether printing went ahead.
        window.printing.outcome = PrintOutcome::Failed("the printer Office is not accepting jobs");
        window.view.answer = yes;
        window.commands.cmdPrint_Click();
        ASSERT_GE(window.view.boxes.size(), 1u);
        EXPECT_TRUE(window.view.boxes[0].Question);
        EXPECT_EQ(window.view.boxes[0].Prompt, "Print it on 5 pages?");
        EXPECT_EQ(window.view.boxes[0].Title, "Quillmere");
        // A yes gives the question plus the error box; a no gives the question alone.
        EXPECT_EQ(window.view.boxes.size(), yes ? 2u : 1u);
    }
}

// 1, 2, 0.01: theta 359.9 degrees, and the tab would lie over the start.
// Print asks whether to print the pieces, titled with the application's
// title: yes prints them, no prints nothing and says nothing more.
TEST(Form1Commands, TabOverTheStartAsksForPieces) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        Window window;
        // With 1, 2, 0.01 theta is shown as 359.9.
        window.Calculate("1", "2", "0.01");
        ASSERT_EQ(window.view.Text(Form1Names::lblTheta), "359.9");
        window.view.answer = yes;
        window.commands.cmdPrint_Click();
        // There is one box for either answer: with yes the outcome is left as constructed, and the
        // test expects it to add no box after the question.
        ASSERT_EQ(window.view.boxes.size(), 1u);
        EXPECT_TRUE(window.view.boxes[0].Question);
        EXPECT_EQ(window.view.boxes[0].Prompt,
                  "The glue tab would lie over the start of the pattern. Print the pattern in 2 pieces instead, "
                  "each with its own glue tab?");
        EXPECT_EQ(window.view.boxes[0].Title, "Quillmere");
        EXPECT_EQ(window.printing.calls, yes ? 1 : 0);
        // A yes asks the service for 2 pieces, never for a whole pattern.
        EXPECT_EQ(window.printing.printedPieces, yes ? std::optional<int>(2) : std::nullopt);  // never whole
    }
}

// Radii shown as 0.0 draw a dot: nothing is printed, and the window says
// why in the words the exporter uses. Radii below 0 (a negative D1) draw,
// and go to the printer.
struct UndrawnRow {
    const char* name;
    const char *d1, *d2, *l;
    // The radii texts that Calculate must show, checked before Print so that a row with a changed
    // calculation fails early.
    const char *r1, *r2;  // as shown
    bool printed;
};

class PrintRefusesWhatDrawsNothing : public ::testing::TestWithParam<UndrawnRow> {};

// Print goes by the shown radii: a refusal never reaches the service and shows one error box, and
// either way the texts and Print's enabled state stay unchanged.
TEST_P(PrintRefusesWhatDrawsNothing, AndSaysSo) {
    const UndrawnRow& row = GetParam();
    Window window;
    window.Calculate(row.d1, row.d2, row.l);
    ASSERT_EQ(window.view.Text(Form1Names::lblr1), row.r1);
    ASSERT_EQ(window.view.Text(Form1Names::lblr2), row.r2);
    const auto textsBefore = window.view.texts;
    window.commands.cmdPrint_Click();
    EXPECT_EQ(window.printing.calls, row.printed ? 1 : 0);
    if (row.printed) {
        EXPECT_TRUE(window.view.boxes.empty());
    } else {
        // The sentence quotes r2 exactly as the window shows it.
        window.ExpectOneErrorBox(
            "The pattern was not printed: the pattern is too small to draw: its outer radius r2 is " +
            std::string(row.r2) + " in.");
    }
    EXPECT_EQ(window.view.texts, textsBefore);
    EXPECT_TRUE(window.view.IsEnabled(Form1Names::cmdPrint));
}

// A refusal follows r2: r1 of -0.0 under an r2 of 0.0 is refused, an r2 of 0.01 prints, and
// negative radii from -2 and -1 print.
INSTANTIATE_TEST_SUITE_P(
    Rows, PrintRefusesWhatDrawsNothing,
    ::testing::Values(UndrawnRow{"both_radii_shown_as_0", "0.001", "0.002", "0.001", "0.0", "0.0", false},
                      UndrawnRow{"r2_shown_as_0_r1_below_it", "-0.004", "0.004", "0.004", "-0.0", "0.0", false},
                      UndrawnRow{"r2_shown_as_0_01_draws", "0.001", "0.02", "0.01", "0.0", "0.01", true},
                      UndrawnRow{"radii_below_0_draw", "-2", "-1", "1", "-2.24", "-1.12", true}),
    testing::RowName<UndrawnRow>);

TEST(Form1Texts, PrintOutcomeSentences) {
    EXPECT_EQ(PrintWaitingMessage("Office Laser 2", 41),
              "The pattern was sent to the printer Office Laser 2 as job 41. The printer is paused: the pattern "
              "prints when the printer is resumed.");
    // With job 0, the "as job" clause is left out of the sentence.
    EXPECT_EQ(PrintWaitingMessage("Office Laser 2", 0),
              "The pattern was sent to the printer Office Laser 2. The printer is paused: the pattern prints when "
              "the printer is resumed.");
    EXPECT_EQ(NotPrintedMessage("the print server cannot be reached"),
              "The pattern was not printed: the print server cannot be reached.");
}

}  // namespace
}  // namespace quillmere
