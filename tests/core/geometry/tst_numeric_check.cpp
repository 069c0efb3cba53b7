/*
 * Tests two yes-or-no checks on typed text. IsNumericText accepts a text only if all of it, bar
 * blanks at either end, is one number in the reader's syntax. IsNumericEntry also refuses a number
 * that would be read as saturated beyond the double range. Each check is driven by its own row
 * table, run as one test per row.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "core/geometry/numeric_check.h"
#include "row_name.h"

namespace quillmere {
namespace {

struct NumericRow {
    const char* name;
    std::string_view text;
    bool numeric;
    friend void PrintTo(const NumericRow& row, std::ostream* os) { *os << row.name; }
};

// Unlike ParseLeadingNumber, which stops at the first character it cannot use, these rows need the
// whole text to be a number. So "12abc" and "1 2" are refused, as are an exponent letter with no
// digits, &H with no digits, an octal 8, a sign before &H and hex past 32 bits.
const NumericRow kNumericRows[] = {
    {"integer", "12", true},
    {"signed decimal", "-1.5", true},
    {"plus and bare fraction", "+.5", true},
    {"trailing period", "5.", true},
    {"blanks around", " \t3 ", true},
    {"exponent E", "1E-3", true},
    {"exponent d", "2d4", true},
    {"hex", "&HFF", true},
    {"octal lower case", "&o17", true},
    {"hex of 32 bits", "&HFFFFFFFF", true},
    {"empty", "", false},
    {"blanks only", "   ", false},
    {"period only", ".", false},
    {"sign only", "-", false},
    {"letters after the number", "12abc", false},
    {"blank between digits", "1 2", false},
    {"grouping comma", "1,000", false},
    {"dollar sign", "$5", false},
    {"two periods", "1.2.3", false},
    {"exponent without digits", "1e", false},
    {"hex without digits", "&H", false},
    {"octal digit 8", "&O8", false},
    {"hex past 32 bits", "&H100000000", false},
    {"sign before hex", "-&H5", false},
};

class IsNumericTextTable : public ::testing::TestWithParam<NumericRow> {};

TEST_P(IsNumericTextTable, Decides) {
    const NumericRow& row = GetParam();
    EXPECT_EQ(IsNumericText(row.text), row.numeric);
}

INSTANTIATE_TEST_SUITE_P(Rows, IsNumericTextTable, ::testing::ValuesIn(kNumericRows), testing::RowName<NumericRow>);

// A 401-digit integer, beyond DBL_MAX (about 1.8e308) with no exponent at all.
const std::string kFourHundredAndOneDigits = "1" + std::string(400, '0');

// Calculate's entries: numbers that a double holds. Past its range the
// reader saturates, and 1e400 and 2e400 would be the same diameter.
const NumericRow kEntryRows[] = {
    {"ordinary number", "12.5", true},
    {"the largest double", "1.7976931348623157e308", true},
    {"the largest double negative", "-1.7976931348623157E308", true},
    {"below the least double reads as 0", "1e-400", true},
    {"beyond the double range", "1e400", false},
    {"twice beyond", "2e400", false},
    {"negative beyond", "-1e400", false},
    {"beyond with the D exponent", "2D999", false},
    {"beyond with blanks around", " 1e400 ", false},
    {"beyond in its digits alone", kFourHundredAndOneDigits, false},
    {"not a number at all", "12abc", false},
    {"hex is within range", "&HFFFFFFFF", true},
};

class IsNumericEntryTable : public ::testing::TestWithParam<NumericRow> {};

// A text below the least double passes, since it reads as 0 rather than saturating; any text that
// fails IsNumericText fails here too.
TEST_P(IsNumericEntryTable, Decides) {
    const NumericRow& row = GetParam();
    EXPECT_EQ(IsNumericEntry(row.text), row.numeric);
}

INSTANTIATE_TEST_SUITE_P(Rows, IsNumericEntryTable, ::testing::ValuesIn(kEntryRows), testing::RowName<NumericRow>);

}  // namespace
}  // namespace quillmere
