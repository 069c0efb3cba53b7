// The remembered printer scales as text: what is read, what is ignored and
// why, and what is written reads back the same.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/printing/printer_scales.h"
#include "row_name.h"

using namespace quillmere;

namespace {

using Scales = std::map<std::string, PrinterScale>;

// Text is the whole remembered file. Read is the expected queue-to-scale map, and Problems the
// messages, each naming its line.
struct ReadRow {
    const char* name;
    std::string Text;
    Scales Read;
    std::vector<std::string> Problems;
};

class ParsePrinterScalesTable : public ::testing::TestWithParam<ReadRow> {};

TEST_P(ParsePrinterScalesTable, ReadsGoodLinesAndIgnoresBadOnes) {
    const ReadRow& row = GetParam();
    // Good lines are kept and each bad line is skipped with a problem. Blank and '#' lines are
    // skipped silently, and "\r" counts as a blank. The name is everything before the last two
    // blank-separated words, trimmed at the ends with its inner blanks kept. The rows accept
    // factors from 0.5 to 2, both ends included. A name given twice drops both entries.
    const RememberedScales remembered = ParsePrinterScales(row.Text);
    EXPECT_EQ(remembered.Scales, row.Read);
    EXPECT_EQ(remembered.Problems, row.Problems);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParsePrinterScalesTable,
    ::testing::Values(
        ReadRow{"two queues, a comment and blank lines",
                "# remembered\n\nOffice 1.012 0.994\r\n  Hall\t0.98  1.03\n",
                {{"Hall", {0.98, 1.03}}, {"Office", {1.012, 0.994}}},
                {}},
        ReadRow{"not a number", "Office abc 1\nHall 1 1", {{"Hall", {1, 1}}},
                {"line 1: \"abc\" is not a number, for Office"}},
        ReadRow{"out of range", "Office 1 2.5", {}, {"line 1: the factor 2.5 is not from 0.5 to 2, for Office"}},
        ReadRow{"a missing factor", "Office 1.01", {}, {"line 1: not a queue name and two factors"}},
        ReadRow{"a queue named twice counts neither time", "Office 1.01 1\nOffice 1.02 1", {},
                {"line 2: Office is named again, after line 1"}},
        ReadRow{"trailing characters are not a number", "Office 1.01x 1", {},
                {"line 1: \"1.01x\" is not a number, for Office"}},
        // Names of more than one word: all before the last two words.
        ReadRow{"a name with spaces", "Office Laser 2 1.01 0.99", {{"Office Laser 2", {1.01, 0.99}}}, {}},
        ReadRow{"blanks and tabs inside a name are kept as they stand", "Office \t Laser  2 1.01 0.99",
                {{"Office \t Laser  2", {1.01, 0.99}}}, {}},
        ReadRow{"blanks at the ends of the line are not the name's", " \tOffice Laser 2 1.01\t0.99 \r",
                {{"Office Laser 2", {1.01, 0.99}}}, {}},
        ReadRow{"a Windows share name", "\\\\print-server\\Hall Copier 0.98 1.02",
                {{"\\\\print-server\\Hall Copier", {0.98, 1.02}}}, {}},
        ReadRow{"a name in UTF-8", "B\xC3\xBCro Drucker 1.01 1", {{"B\xC3\xBCro Drucker", {1.01, 1}}}, {}},
        ReadRow{"a name with spaces and one factor reads its last word as a factor", "Office Laser 1.01", {},
                {"line 1: \"Laser\" is not a number, for Office"}},
        ReadRow{"a name with spaces and a bad factor", "Office Laser 2 1.01x 1", {},
                {"line 1: \"1.01x\" is not a number, for Office Laser 2"}},
        ReadRow{"names that differ only in their inner blanks are two printers",
                "Office Laser 1.01 1\nOffice  Laser 1.02 1", {{"Office Laser", {1.01, 1}}, {"Office  Laser", {1.02, 1}}},
                {}},
        ReadRow{"a name with spaces named twice counts neither time", "Office Laser 1.01 1\n  Office Laser 1.02 1",
                {}, {"line 2: Office Laser is named again, after line 1"}},
        ReadRow{"a comment that looks like a line", "# Office Laser 1.01 1", {}, {}},
        ReadRow{"blanks alone are an empty line", " \t \r\n", {}, {}}),
    quillmere::testing::RowName<ReadRow>);

TEST(PrinterScales, UnknownQueuesPrintAtOneToOne) {
    const RememberedScales remembered = ParsePrinterScales("Office 1.012 0.994\nOffice Laser 2 1.01 0.99\n");
    // Lookup is by the exact name. "Office Laser" does not match "Office Laser 2", and unknown
    // queues get a scale of 1 by 1.
    EXPECT_EQ(ScaleOfQueue(remembered, "Office"), (PrinterScale{1.012, 0.994}));
    EXPECT_EQ(ScaleOfQueue(remembered, "Office Laser 2"), (PrinterScale{1.01, 0.99}));
    EXPECT_EQ(ScaleOfQueue(remembered, "Hall"), (PrinterScale{1, 1}));
    EXPECT_EQ(ScaleOfQueue(remembered, "Office Laser"), (PrinterScale{1, 1}));
}

struct RoundTripRow {
    const char* name;
    Scales Written;
};

class PrinterScalesRoundTrip : public ::testing::TestWithParam<RoundTripRow> {};

TEST_P(PrinterScalesRoundTrip, ReadsBackWhatWasWritten) {
    const Scales& written = GetParam().Written;
    // Each name is first confirmed writable, where an empty problem means none. The written text
    // must then parse with no problems to an equal map. For this to hold, a factor such as
    // 1.0123456789 must read back equal. A name ending in numbers, "Laser 1.5 2", must survive
    // because only the last two words are factors.
    for (const auto& entry : written) EXPECT_EQ(PrinterNameProblem(entry.first), "") << entry.first;
    const RememberedScales back = ParsePrinterScales(PrinterScalesText(written));
    EXPECT_EQ(back.Problems, std::vector<std::string>{});
    EXPECT_EQ(back.Scales, written);
}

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

struct NameRow {
    const char* name;
    std::string PrinterName;
    std::string Problem;
};

class PrinterNames : public ::testing::TestWithParam<NameRow> {};

// Each refused name is one the parser would read back differently. Empty gives no name. A blank or
// tab at either end would be trimmed. A line break would split the line. A leading '#' would make
// it a comment. A '#' later in the name is allowed.
TEST_P(PrinterNames, StoreOnlyWhatReadsBack) {
    EXPECT_EQ(PrinterNameProblem(GetParam().PrinterName), GetParam().Problem);
}

INSTANTIATE_TEST_SUITE_P(
    Text, PrinterNames,
    ::testing::Values(NameRow{"one word", "Office", ""},
                      NameRow{"words with blanks between", "Office Laser 2", ""},
                      NameRow{"a hash after the first character", "Office#2", ""},
                      NameRow{"empty", "", "a printer needs a name"},
                      NameRow{"a blank before", " Office", "the printer name \" Office\" starts or ends with a blank"},
                      NameRow{"a tab after", "Office\t", "the printer name \"Office\t\" starts or ends with a blank"},
                      NameRow{"a line break", "Office\nHall", "the printer name \"Office\nHall\" holds a line break"},
                      NameRow{"a comment's hash first", "#Office", "the printer name \"#Office\" starts with #"}),
    quillmere::testing::RowName<NameRow>);

}  // namespace
