// The remembered printer scales as text: what is read, what is ignored and
// why, and what is written reads back the same.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/scales/printer_scales.h"
#include "row_name.h"
#include "scales/queue_name_fixtures.h"

using namespace quillmere;
using quillmere::testing::SameIgnoringAsciiCase;
using quillmere::testing::SameIgnoringLatinCase;

namespace {

using Scales = std::map<std::string, PrinterScale>;

// One row of the read table: the text given to ParsePrinterScales, the scales it should yield and
// its problem lines in order. The expected scales are a std::map, so they compare in key order
// whatever the order of the lines in the text.
struct ReadRow {
    const char* name;
    std::string Text;
    Scales Read;
    std::vector<std::string> Problems;
};

class ParsePrinterScalesTable : public ::testing::TestWithParam<ReadRow> {};

// Every row compares names by ASCII letters alone, as CUPS does; rows with the other comparison
// are in NameFolding. Both the scales and the problem list must match exactly, so a row with a bad
// line checks that its queue is left out and also how the problem is worded.
TEST_P(ParsePrinterScalesTable, ReadsGoodLinesAndIgnoresBadOnes) {
    const ReadRow& row = GetParam();
    const RememberedScales remembered = ParsePrinterScales(row.Text, SameIgnoringAsciiCase);
    EXPECT_EQ(remembered.Scales, row.Read);
    EXPECT_EQ(remembered.Problems, row.Problems);
}

// The name is all before the last two words, so "Office Laser 1.01" reads as the name Office with
// the factors "Laser" and 1.01, and "Laser" is the one blamed. A queue named twice keeps neither
// line: the scales stay empty, and the problem names the later line and points back to the first.
// Lines count from 1. Factors must lie from 0.5 to 2. Control bytes in a name or a word come out
// escaped in the problem, as ShownText shows them.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParsePrinterScalesTable,
    ::testing::Values(
        ReadRow{"two queues, a comment and blank lines",
                "# remembered\n\nOffice 1.012 0.994\r\n  Hall\t0.98  1.03\n",
                {{"Hall", {0.98, 1.03}}, {"Office", {1.012, 0.994}}},
                {}},
        ReadRow{"not a number",
                "Office abc 1\nHall 1 1",
                {{"Hall", {1, 1}}},
                {"line 1: \"abc\" is not a number, for Office"}},
        ReadRow{"out of range", "Office 1 2.5", {}, {"line 1: the factor 2.5 is not from 0.5 to 2, for Office"}},
        ReadRow{"a missing factor", "Office 1.01", {}, {"line 1: not a queue name and two factors"}},
        ReadRow{"a queue named twice counts neither time",
                "Office 1.01 1\nOffice 1.02 1",
                {},
                {"line 2: Office is named again, after line 1"}},
        ReadRow{"trailing characters are not a number",
                "Office 1.01x 1",
                {},
                {"line 1: \"1.01x\" is not a number, for Office"}},
        // Names of more than one word: all before the last two words.
        ReadRow{"a name with spaces", "Office Laser 2 1.01 0.99", {{"Office Laser 2", {1.01, 0.99}}}, {}},
        ReadRow{"blanks and tabs inside a name are kept as they stand",
                "Office \t Laser  2 1.01 0.99",
                {{"Office \t Laser  2", {1.01, 0.99}}},
                {}},
        ReadRow{"blanks at the ends of the line are not the name's",
                " \tOffice Laser 2 1.01\t0.99 \r",
                {{"Office Laser 2", {1.01, 0.99}}},
                {}},
        ReadRow{"a Windows share name",
                "\\\\print-server\\Hall Copier 0.98 1.02",
                {{"\\\\print-server\\Hall Copier", {0.98, 1.02}}},
                {}},
        ReadRow{"a name in UTF-8", "B\xC3\xBCro Drucker 1.01 1", {{"B\xC3\xBCro Drucker", {1.01, 1}}}, {}},
        ReadRow{"a name with spaces and one factor reads its last word as a factor",
                "Office Laser 1.01",
                {},
                {"line 1: \"Laser\" is not a number, for Office"}},
        ReadRow{"a name with spaces and a bad factor",
                "Office Laser 2 1.01x 1",
                {},
                {"line 1: \"1.01x\" is not a number, for Office Laser 2"}},
        ReadRow{"names that differ only in their inner blanks are two printers",
                "Office Laser 1.01 1\nOffice  Laser 1.02 1",
                {{"Office Laser", {1.01, 1}}, {"Office  Laser", {1.02, 1}}},
                {}},
        ReadRow{"a name with spaces named twice counts neither time",
                "Office Laser 1.01 1\n  Office Laser 1.02 1",
                {},
                {"line 2: Office Laser is named again, after line 1"}},
        ReadRow{"a comment that looks like a line", "# Office Laser 1.01 1", {}, {}},
        ReadRow{"blanks alone are an empty line", " \t \r\n", {}, {}},
        ReadRow{"a name in another case is the same queue, named twice",
                "Office 1.01 1\noFFICE 1.02 1",
                {},
                {"line 2: oFFICE is named again, after line 1"}},
        ReadRow{"control characters of a line are shown escaped",
                "Off\x1b[2Jice\x9b 1.01 x\x07",
                {},
                {"line 1: \"x\\x07\" is not a number, for Off\\x1b[2Jice\\x9b"}}),
    quillmere::testing::RowName<ReadRow>);

// ScaleOfQueue gives {1, 1} for any queue it did not read. "Office Laser" is not found although
// "Office Laser 2" is, because whole names are compared and never a name's start.
TEST(PrinterScales, UnknownQueuesPrintAtOneToOne) {
    const RememberedScales remembered =
        ParsePrinterScales("Office 1.012 0.994\nOffice Laser 2 1.01 0.99\n", SameIgnoringAsciiCase);
    EXPECT_EQ(ScaleOfQueue(remembered, "Office", SameIgnoringAsciiCase), (PrinterScale{1.012, 0.994}));
    EXPECT_EQ(ScaleOfQueue(remembered, "Office Laser 2", SameIgnoringAsciiCase), (PrinterScale{1.01, 0.99}));
    EXPECT_EQ(ScaleOfQueue(remembered, "Hall", SameIgnoringAsciiCase), (PrinterScale{1, 1}));
    EXPECT_EQ(ScaleOfQueue(remembered, "Office Laser", SameIgnoringAsciiCase), (PrinterScale{1, 1}));
}

// Whether two names are one printer is the print system's answer: the
// lines follow whichever comparison the edition gives.
struct NameFoldingRow {
    const char* name;
    // The same comparison goes to the parser, where it finds names given twice, and to every
    // lookup, change and NamesQueue call in the row.
    QueueNameComparison Same;
    std::string Text;
    std::string Queue;
    // nullopt when no line names the queue, or when its lines were all dropped because it was
    // named twice.
    std::optional<PrinterScale> Found;
    std::string ForgottenText;  // the text with the queue forgotten
    std::vector<std::string> Problems;
};

class NameFolding : public ::testing::TestWithParam<NameFoldingRow> {};

// The parse, the lookup, NamesQueue and the forgetting in one row must all agree on which lines
// name the queue.
TEST_P(NameFolding, FindsReplacesAndForgetsAsThePrintSystemCompares) {
    const NameFoldingRow& row = GetParam();
    const RememberedScales remembered = ParsePrinterScales(row.Text, row.Same);
    EXPECT_EQ(RememberedScaleOf(remembered, row.Queue, row.Same), row.Found);
    EXPECT_EQ(remembered.Problems, row.Problems);
    // In these rows, the only problem is the asked queue named twice. A line still names it then,
    // though no scale is remembered, so NamesQueue is expected true whenever a scale is found or a
    // problem is reported.
    EXPECT_EQ(NamesQueue(row.Text, row.Queue, row.Same), row.Found.has_value() || !row.Problems.empty());
    EXPECT_EQ(ChangePrinterScaleText(row.Text, row.Queue, std::nullopt, row.Same), row.ForgottenText);
}

// The two spellings differ only in letter case. The ü is C3 BC and the Ü is C3 9C, so LatinLower
// folds them to one spelling, because 0x9C + 0x20 = 0xBC. SameIgnoringAsciiCase leaves those bytes
// as they are and so keeps the two names apart.
const std::string kBuero = "B\xC3\xBCro Drucker 2";       // Büro Drucker 2
const std::string kBueroUpper = "B\xC3\x9CRO DRUCKER 2";  // BÜRO DRUCKER 2

// The last two rows read the same text with each comparison. To the spooler, the second line names
// the first line's printer again, so both lines drop and forgetting kBuero removes both, leaving
// "". To CUPS, they are two queues, and forgetting kBuero leaves only the upper-case line.
INSTANTIATE_TEST_SUITE_P(
    Names, NameFolding,
    ::testing::Values(NameFoldingRow{"ASCII letters in another case, as CUPS",
                                     SameIgnoringAsciiCase,
                                     "office laser 1.01 0.99\nHall 1 1\n",
                                     "OFFICE Laser",
                                     PrinterScale{1.01, 0.99},
                                     "Hall 1 1\n",
                                     {}},
                      NameFoldingRow{"non-ASCII letters in another case are another queue to CUPS",
                                     SameIgnoringAsciiCase,
                                     kBuero + " 1.01 0.99\n",
                                     kBueroUpper,
                                     std::nullopt,
                                     kBuero + " 1.01 0.99\n",
                                     {}},
                      NameFoldingRow{"non-ASCII letters in another case are one printer to the spooler",
                                     SameIgnoringLatinCase,
                                     kBuero + " 1.01 0.99\nHall 1 1\n",
                                     kBueroUpper,
                                     PrinterScale{1.01, 0.99},
                                     "Hall 1 1\n",
                                     {}},
                      NameFoldingRow{"one printer named twice in other letters counts neither time",
                                     SameIgnoringLatinCase,
                                     kBuero + " 1.01 0.99\n" + kBueroUpper + " 1.02 1\n",
                                     kBuero,
                                     std::nullopt,
                                     "",
                                     {"line 2: " + kBueroUpper + " is named again, after line 1"}},
                      NameFoldingRow{"to CUPS they are two queues",
                                     SameIgnoringAsciiCase,
                                     kBuero + " 1.01 0.99\n" + kBueroUpper + " 1.02 1\n",
                                     kBuero,
                                     PrinterScale{1.01, 0.99},
                                     kBueroUpper + " 1.02 1\n",
                                     {}}),
    quillmere::testing::RowName<NameFoldingRow>);

// Scale set means remember the queue at that scale, nullopt means forget it; After is the whole
// text expected back.
struct ChangeRow {
    const char* name;
    std::string Before;
    std::string Queue;
    std::optional<PrinterScale> Scale;
    std::string After;
};

class ChangePrinterScaleTable : public ::testing::TestWithParam<ChangeRow> {};

// Besides the changed queue, the text must come back byte for byte, comments, blank lines and
// unreadable lines too.
TEST_P(ChangePrinterScaleTable, KeepsEveryLineItDoesNotChange) {
    const ChangeRow& row = GetParam();
    EXPECT_EQ(ChangePrinterScaleText(row.Before, row.Queue, row.Scale, SameIgnoringAsciiCase), row.After);
}

// The header goes first only when the text was empty and a queue is remembered. Forgetting in an
// empty text writes nothing, not even the header.
const std::string kHeader = "# Quillmere's printer scales: queue, factor across the paper, factor along it\n";
// One line of each kind the changer must carry through untouched: a comment, factors with decimal
// commas, a line with a trailing comment, a blank line, a line with one factor, and a queue named
// twice with its lines apart.
const std::string kMixed =
    "# mine\n"
    "Office 1,012 0,994\n"
    "good 1.01 1.01\n"
    "Lab 1.01 0.99 # recalibrated\n"
    "\n"
    "twice 1.1 1.1\n"
    "half 1.2\n"
    "twice 1.2 1.2\n";

// A changed queue keeps its line's place. "twice" named twice gets the new factors on its first
// line, and its second line goes. "Office 1,012 0,994" does not read as factors yet still names
// Office, so remembering Office replaces it in place. A new queue goes after the last line, with
// the line end the text already uses, and a last line without one gets "\n" first. The explicit
// lengths keep the zero byte inside the strings.
INSTANTIATE_TEST_SUITE_P(
    Text, ChangePrinterScaleTable,
    ::testing::Values(
        ChangeRow{"remembered in a new file", "", "good", PrinterScale{1.01, 1}, kHeader + "good 1.01 1\n"},
        ChangeRow{"forgotten in a new file", "", "good", std::nullopt, ""},
        ChangeRow{"a line of its own in place, every other kept", kMixed, "good", PrinterScale{1.02, 0.98},
                  "# mine\nOffice 1,012 0,994\ngood 1.02 0.98\nLab 1.01 0.99 # recalibrated\n\ntwice 1.1 1.1\n"
                  "half 1.2\ntwice 1.2 1.2\n"},
        ChangeRow{"a new queue at the end", kMixed, "Hall", PrinterScale{1, 1}, kMixed + "Hall 1 1\n"},
        ChangeRow{"a queue named twice becomes one line", kMixed, "twice", PrinterScale{1.3, 1.3},
                  "# mine\nOffice 1,012 0,994\ngood 1.01 1.01\nLab 1.01 0.99 # recalibrated\n\ntwice 1.3 1.3\n"
                  "half 1.2\n"},
        ChangeRow{"forgetting a queue named twice removes both", kMixed, "twice", std::nullopt,
                  "# mine\nOffice 1,012 0,994\ngood 1.01 1.01\nLab 1.01 0.99 # recalibrated\n\nhalf 1.2\n"},
        ChangeRow{"an unreadable line of the queue is replaced", kMixed, "Office", PrinterScale{1.012, 0.994},
                  "# mine\nOffice 1.012 0.994\ngood 1.01 1.01\nLab 1.01 0.99 # recalibrated\n\ntwice 1.1 1.1\n"
                  "half 1.2\ntwice 1.2 1.2\n"},
        ChangeRow{"forgotten in another case", "# mine\ngood 1.01 1.01\nHall 1 1\n", "GOOD", std::nullopt,
                  "# mine\nHall 1 1\n"},
        ChangeRow{"remembered in another case takes the new name", "GOOD 1.01 1.01\n", "good", PrinterScale{1, 1},
                  "good 1 1\n"},
        ChangeRow{"a queue not named changes nothing", kMixed, "nowhere", std::nullopt, kMixed},
        ChangeRow{"line ends of a Windows editor kept, and used for the new line", "# mine\r\nHall 1 1\r\n", "good",
                  PrinterScale{1.5, 1}, "# mine\r\nHall 1 1\r\ngood 1.5 1\r\n"},
        ChangeRow{"a last line without its line end gets one", "Hall 1 1", "good", PrinterScale{1, 1},
                  "Hall 1 1\ngood 1 1\n"},
        ChangeRow{"a comment that looks like the queue's line is kept", "# good 1 1\n", "good", std::nullopt,
                  "# good 1 1\n"},
        ChangeRow{"bytes that are not text are kept", std::string("\xff\x00junk\nHall 1 1\n", 15), "Hall", std::nullopt,
                  std::string("\xff\x00junk\n", 7)}),
    quillmere::testing::RowName<ChangeRow>);

// NamesQueue finds a queue on an unreadable line ("Office 1,012 0,994", asked in lower case) and
// on lines that name it twice. "half 1.2" has too few words to give a name, and "mine" appears
// only inside a comment.
TEST(PrinterScales, NamesQueueFindsLinesOfEveryKind) {
    EXPECT_TRUE(NamesQueue(kMixed, "office", SameIgnoringAsciiCase));
    EXPECT_TRUE(NamesQueue(kMixed, "twice", SameIgnoringAsciiCase));
    EXPECT_FALSE(NamesQueue(kMixed, "half", SameIgnoringAsciiCase));
    EXPECT_FALSE(NamesQueue(kMixed, "mine", SameIgnoringAsciiCase));
}

// Problem is "" for text that is accepted, otherwise the reason the test expects.
struct SizeRow {
    const char* name;
    std::string Text;
    std::string Problem;
};

class ScaleTextSize : public ::testing::TestWithParam<SizeRow> {};

TEST_P(ScaleTextSize, RefusesTextThatIsNotOurs) { EXPECT_EQ(ScaleTextProblem(GetParam().Text), GetParam().Problem); }

INSTANTIATE_TEST_SUITE_P(
    Text, ScaleTextSize,
    ::testing::Values(SizeRow{"a few lines", kMixed, ""}, SizeRow{"a line of 1 KiB", std::string(1024, 'a') + "\n", ""},
                      SizeRow{"a line longer than 1 KiB", "Hall 1 1\n" + std::string(1025, 'a'),
                              "line 2 is longer than 1 KiB"},
                      SizeRow{"64 KiB of short lines", std::string(64 * 1024, '\n'), ""},
                      SizeRow{"more than 64 KiB", std::string(64 * 1024 + 1, '\n'), "it is larger than 64 KiB"}),
    quillmere::testing::RowName<SizeRow>);

// Bytes is what is given to ShownText, and Shown the text expected back.
struct ShownRow {
    const char* name;
    std::string Bytes;
    std::string Shown;
};

class ShownBytes : public ::testing::TestWithParam<ShownRow> {};

// Each control byte comes out as \x and two lower-case hex digits, so a terminal showing a name
// can't be made to act on it.
TEST_P(ShownBytes, NeverReachTheTerminalAsControls) { EXPECT_EQ(ShownText(GetParam().Bytes), GetParam().Shown); }

// Tab and well-formed UTF-8 are kept. A C1 control is escaped even when it is well-formed UTF-8,
// both of its bytes. A cut sequence, an overlong form and a lone byte from 0x80 up are escaped
// byte by byte.
INSTANTIATE_TEST_SUITE_P(Text, ShownBytes,
                         ::testing::Values(ShownRow{"plain text", "Office Laser 2", "Office Laser 2"},
                                           ShownRow{"a tab is kept", "Office\tLaser", "Office\tLaser"},
                                           ShownRow{"escape and bell", "\x1b]0;x\x07", "\\x1b]0;x\\x07"},
                                           ShownRow{"a carriage return", "a\rb", "a\\x0db"},
                                           ShownRow{"a zero byte", std::string("a\0b", 3), "a\\x00b"},
                                           ShownRow{"delete", "a\x7f", "a\\x7f"},
                                           ShownRow{"UTF-8 is kept", "B\xC3\xBCro \xE2\x82\xAC \xF0\x9F\x9A\x80",
                                                    "B\xC3\xBCro \xE2\x82\xAC \xF0\x9F\x9A\x80"},
                                           ShownRow{"a C1 control in UTF-8",
                                                    "\xC2\x9B"
                                                    "2J",
                                                    "\\xc2\\x9b2J"},
                                           ShownRow{"a lone 8-bit control",
                                                    "\x9b"
                                                    "2J",
                                                    "\\x9b2J"},
                                           ShownRow{"a cut UTF-8 sequence", "B\xC3", "B\\xc3"},
                                           ShownRow{"an overlong form", "\xC0\xAF", "\\xc0\\xaf"}),
                         quillmere::testing::RowName<ShownRow>);

struct RoundTripRow {
    const char* name;
    Scales Written;
};

class PrinterScalesRoundTrip : public ::testing::TestWithParam<RoundTripRow> {};

// Each name must first pass PrinterNameProblem, because only such names are promised to read back.
// The text written must then parse with no problems to exactly the same map.
TEST_P(PrinterScalesRoundTrip, ReadsBackWhatWasWritten) {
    const Scales& written = GetParam().Written;
    for (const auto& entry : written) EXPECT_EQ(PrinterNameProblem(entry.first), "") << entry.first;
    const RememberedScales back = ParsePrinterScales(PrinterScalesText(written), SameIgnoringAsciiCase);
    EXPECT_EQ(back.Problems, std::vector<std::string>{});
    EXPECT_EQ(back.Scales, written);
}

// The doubles are compared exactly, so 1.0123456789 must be written with digits enough to come
// back unchanged. "Laser 1.5 2" keeps its trailing numbers, because the reader takes only the last
// two words as factors.
INSTANTIATE_TEST_SUITE_P(
    Text, PrinterScalesRoundTrip,
    ::testing::Values(RoundTripRow{"nothing remembered", {}},
                      RoundTripRow{"queue names of one word", {{"Office", {1.0123456789, 0.97}}, {"Hall", {2, 0.5}}}},
                      RoundTripRow{"names with spaces", {{"Office Laser 2", {1.01, 0.99}}, {"Hall", {0.5, 2}}}},
                      RoundTripRow{"a name with a tab and double blanks inside", {{"Office\tLaser  2", {1.2, 0.8}}}},
                      RoundTripRow{"a Windows share name", {{"\\\\print-server\\Hall Copier", {0.98, 1.02}}}},
                      RoundTripRow{"a name that ends in numbers", {{"Laser 1.5 2", {1.5, 2}}}},
                      RoundTripRow{"a name in UTF-8", {{"B\xC3\xBCro Drucker", {1.01, 1}}}}),
    quillmere::testing::RowName<RoundTripRow>);

// Problem is "" for a name that can be stored, otherwise the reason it can't.
struct NameRow {
    const char* name;
    std::string PrinterName;
    std::string Problem;
};

class PrinterNames : public ::testing::TestWithParam<NameRow> {};

TEST_P(PrinterNames, StoreOnlyWhatReadsBack) {
    EXPECT_EQ(PrinterNameProblem(GetParam().PrinterName), GetParam().Problem);
}

// Each refused name would read back as something else. An empty name gives no name. A blank or tab
// at either end is dropped by the reader, which does not count blanks at the ends of a line as the
// name's. A line break would split the line. A leading # would make the line a comment. A # later
// on is kept.
INSTANTIATE_TEST_SUITE_P(
    Text, PrinterNames,
    ::testing::Values(NameRow{"one word", "Office", ""}, NameRow{"words with blanks between", "Office Laser 2", ""},
                      NameRow{"a hash after the first character", "Office#2", ""},
                      NameRow{"empty", "", "a printer needs a name"},
                      NameRow{"a blank before", " Office", "the printer name \" Office\" starts or ends with a blank"},
                      NameRow{"a tab after", "Office\t", "the printer name \"Office\t\" starts or ends with a blank"},
                      NameRow{"a line break", "Office\nHall", "the printer name \"Office\nHall\" holds a line break"},
                      NameRow{"a comment's hash first", "#Office", "the printer name \"#Office\" starts with #"}),
    quillmere::testing::RowName<NameRow>);

}  // namespace

namespace {

// A factor that is nullopt was given for this print, so the text leaves it out and names only the
// factors taken from the remembered scale.
struct RememberedTextRow {
    const char* name;
    std::optional<double> Across;
    std::optional<double> Down;
    const char* Text;
};

class RememberedScaleWords : public ::testing::TestWithParam<RememberedTextRow> {};

// Every row is for the queue Office.
TEST_P(RememberedScaleWords, NameTheFactorsTaken) {
    const RememberedTextRow& row = GetParam();
    EXPECT_EQ(RememberedScaleText("Office", row.Across, row.Down), row.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, RememberedScaleWords,
    ::testing::Values(RememberedTextRow{"both", 1.0101, 0.99415,
                                        "at the remembered scale of Office: 1.0101 across the paper, 0.99415 along it"},
                      RememberedTextRow{"across given, along remembered", std::nullopt, 0.99415,
                                        "at the remembered scale of Office: 0.99415 along the paper"},
                      RememberedTextRow{"along given, across remembered", 1.0101, std::nullopt,
                                        "at the remembered scale of Office: 1.0101 across the paper"}),
    quillmere::testing::RowName<RememberedTextRow>);

// Unlike ScaleOfQueue, RememberedScaleOf gives nullopt for a queue it does not know, never {1, 1}.
// Callers can thus tell a remembered 1:1 scale from no scale.
TEST(RememberedScaleOf, FindsTheQueueWithoutCaseAndNothingElse) {
    const RememberedScales remembered = ParsePrinterScales("Office 1.0101 0.99415\n", SameIgnoringAsciiCase);
    EXPECT_EQ(RememberedScaleOf(remembered, "OFFICE", SameIgnoringAsciiCase), (PrinterScale{1.0101, 0.99415}));
    EXPECT_EQ(RememberedScaleOf(remembered, "Hall", SameIgnoringAsciiCase), std::nullopt);
}

}  // namespace
