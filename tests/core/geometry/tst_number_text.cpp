/*
 * Checks three number routines against tables of expected results: ParseLeadingNumber, which reads
 * the number at the start of a text; FormatFixed, which shows a value with a fixed decimal pattern
 * at double or single precision; and NumberToText, which shows a value in at most 15 significant
 * digits. Each table is a constant array of rows that a value-parameterised suite runs as one test
 * per row, and each row's PrintTo reports it by name. A last test ties two of them together: the
 * text from NumberToText reads back through ParseLeadingNumber as the value rounded to 15 digits.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include "core/geometry/number_text.h"
#include "rounded_to_15_digits.h"
#include "row_name.h"

namespace quillmere {
namespace {

using testing::RoundedTo15Digits;

// Values are compared exactly: the shown digits are decided by the last bit.

struct ParseRow {
    const char* name;
    std::string_view text;
    // The expected double, compared with ==. Several rows expect 0.0 for a text that begins with
    // no number at all.
    double value;
    // GoogleTest calls PrintTo when it prints a parameter, so a failing row is reported by its
    // name rather than by its raw bytes.
    friend void PrintTo(const ParseRow& row, std::ostream* os) { *os << row.name; }
};

// Blanks, tabs and line feeds are skipped anywhere, even inside the exponent. A carriage return,
// comma, letter, second sign or second period ends the number, and D works as an exponent letter
// like E. With &H or &O, a value of at most 16 bits is taken as signed 16-bit, so &H8000 is
// -32768. A value of up to 32 bits is taken as signed 32-bit, and digits past 32 bits are dropped,
// so &H123456789 reads as &H12345678. Text beyond the double range saturates to ±DBL_MAX, and inf
// or nan reads as 0.
const ParseRow kParseRows[] = {
    {"empty", "", 0.0},
    {"no number", "abc", 0.0},
    {"lone sign", "-", 0.0},
    {"lone period", ".", 0.0},
    {"stops at a letter", "12abc", 12.0},
    {"stops at a comma", "1,000", 1.0},
    {"dollar sign is no number", "$5", 0.0},
    {"second period ends it", "1.5.3", 1.5},
    {"blanks between digits", "1 2 3", 123.0},
    {"tabs and line feeds", "\t-\n1 .\t5", -1.5},
    {"carriage return ends it", "1\r2", 1.0},
    {"plus sign", "+7", 7.0},
    {"bare fraction", "-.5", -0.5},
    {"exponent E", "1.5E3", 1500.0},
    {"exponent d with sign", "25d-1", 2.5},
    {"exponent with blanks", "2 e 1", 20.0},
    {"exponent without digits", "3e+", 3.0},
    {"blank after the exponent sign", "1e+ 5", 1e5},
    {"blank after the number", "5 3", 53.0},
    {"blank after the period", ". 5", 0.5},
    {"two signs", "+-5", 0.0},
    {"infinity is no number", "-inf", 0.0},
    {"NaN is no number", "nan", 0.0},
    {"nearest double", "0.1", 0.1},
    {"beyond the double range", "1e400", DBL_MAX},
    {"negative beyond range", "-12e999999999999", -DBL_MAX},
    {"below the least double", "0.0001e-400", 0.0},
    {"hex up to 16 bits is 16-bit", "&HFFFF", -1.0},
    {"hex 7FFF", "&h7fff", 32767.0},
    {"hex 8000 is negative", "&H8000", -32768.0},
    {"hex past 16 bits", "&H10000", 65536.0},
    {"hex 32 bits", "&HFFFFFFFF", -1.0},
    {"hex ends before 33 bits", "&H123456789", 305419896.0},
    {"hex stops at non-digit", "&H1G", 1.0},
    {"octal", "&O17", 15.0},
    {"octal 16 bits", "&o177777", -1.0},
    {"octal stops at 8", "&O78", 7.0},
    {"ampersand alone", "&", 0.0},
    {"unknown base", "&B101", 0.0},
};

class ParseLeadingNumberTable : public ::testing::TestWithParam<ParseRow> {};

TEST_P(ParseLeadingNumberTable, Reads) {
    const ParseRow& row = GetParam();
    // Exact ==, not a tolerance: the row for "0.1" expects the nearest double, so a reader one bit
    // off fails.
    EXPECT_EQ(ParseLeadingNumber(row.text), row.value);
}

// One test per row of kParseRows; the last argument gives each generated test its name from the
// row.
INSTANTIATE_TEST_SUITE_P(Rows, ParseLeadingNumberTable, ::testing::ValuesIn(kParseRows), testing::RowName<ParseRow>);

struct FixedRow {
    const char* name;
    double value;
    FixedPattern pattern;
    ValuePrecision precision;
    // The whole expected text. It is a std::string because the infinity row builds its 309-digit
    // expectation at run time: 15 significant digits and 294 zeros.
    std::string text;
    friend void PrintTo(const FixedRow& row, std::ostream* os) { *os << row.name; }
};

// Short aliases that keep each row of kFixedRows on one line.
constexpr auto one = FixedPattern::OneDecimal;
constexpr auto two = FixedPattern::UpToTwoDecimals;
constexpr auto dbl = ValuePrecision::Double;
constexpr auto sgl = ValuePrecision::Single;

// Halves round away from zero, so 2.25 shows 2.3 and -2.25 shows -2.3. Rounding works on the
// value's decimal form at the given precision: 0.15 shows 0.2, and 4.85f shows 4.9 as a single but
// 4.8 as a double, whose exact value lies just below 4.85. UpToTwoDecimals drops a trailing zero
// but keeps one decimal. Digits past 15 (7 for a single) become zeros, infinity is written as
// DBL_MAX and NaN as 0.0.
const FixedRow kFixedRows[] = {
    {"half up", 2.25, one, dbl, "2.3"},
    {"half away from zero", -2.25, one, dbl, "-2.3"},
    {"0.15 on its decimal form", 0.15, one, dbl, "0.2"},
    {"single 4.85 on its decimal form", double(4.85f), one, sgl, "4.9"},
    {"single 4.85 read as double", double(4.85f), one, dbl, "4.8"},
    {"below half", 0.04999, one, dbl, "0.0"},
    {"carry into a new digit", 999.96, one, dbl, "1000.0"},
    {"negative shown as zero", -0.004, two, dbl, "-0.0"},
    {"negative zero has no sign", -0.0, one, dbl, "0.0"},
    {"zero", 0.0, two, dbl, "0.0"},
    {"second decimal dropped", 2.5, two, dbl, "2.5"},
    {"second decimal kept", 2.05, two, dbl, "2.05"},
    {"whole number keeps one decimal", 2.0, two, dbl, "2.0"},
    {"rounded to two", 4.1231056, two, dbl, "4.12"},
    {"tiny rounds up from the first digit", 0.05, one, dbl, "0.1"},
    {"far below the last place", 1e-30, one, dbl, "0.0"},
    {"large without exponent", 1e20, one, dbl, "100000000000000000000.0"},
    {"digits past 15 are zeros", 123456789012345678.0, one, dbl, "123456789012346000.0"},
    {"single keeps 7 digits", double(1234567.9f), one, sgl, "1234568.0"},
    {"infinity as the largest double", std::numeric_limits<double>::infinity(), one, dbl,
     "179769313486232" + std::string(294, '0') + ".0"},
    {"NaN as zero", std::numeric_limits<double>::quiet_NaN(), one, dbl, "0.0"},
};

class FormatFixedTable : public ::testing::TestWithParam<FixedRow> {};

TEST_P(FormatFixedTable, Shows) {
    const FixedRow& row = GetParam();
    // The whole string is compared, so a missing decimal or an extra zero fails.
    EXPECT_EQ(FormatFixed(row.value, row.pattern, row.precision), row.text);
}

INSTANTIATE_TEST_SUITE_P(Rows, FormatFixedTable, ::testing::ValuesIn(kFixedRows), testing::RowName<FixedRow>);

struct TextRow {
    const char* name;
    double value;
    const char* text;
    friend void PrintTo(const TextRow& row, std::ostream* os) { *os << row.name; }
};

// No trailing zeros or period, and 0 for either zero. Fixed form runs from 0.0001 up to 15 integer
// digits; outside that, E form with a sign and at least two exponent digits (5E-05, 1E+15).
// Fifteen significant digits make 0.1 + 0.2 show 0.3, and infinity shows as DBL_MAX rounded to 15
// digits.
const TextRow kTextRows[] = {
    {"typed 3.50", 3.5, "3.5"},
    {"typed 1E1", 10.0, "10"},
    {"one third", 1.0 / 3, "0.333333333333333"},
    {"negative below one", -0.25, "-0.25"},
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "0"},
    {"15 digits fixed", 999999999999999.0, "999999999999999"},
    {"rounds up into exponent form", 999999999999999.9, "1E+15"},
    {"1e15", 1e15, "1E+15"},
    {"large mantissa", -1.5e300, "-1.5E+300"},
    {"0.0001 stays fixed", 0.0001, "0.0001"},
    {"below 0.0001", 0.00005, "5E-05"},
    {"tiny", 1.25e-300, "1.25E-300"},
    {"0.1 + 0.2", 0.1 + 0.2, "0.3"},
    {"infinity as the largest double", -std::numeric_limits<double>::infinity(), "-1.79769313486232E+308"},
};

class NumberToTextTable : public ::testing::TestWithParam<TextRow> {};

TEST_P(NumberToTextTable, Shows) {
    const TextRow& row = GetParam();
    EXPECT_EQ(NumberToText(row.value), row.text);
}

// One test per row of kTextRows, each named from its row.
INSTANTIATE_TEST_SUITE_P(Rows, NumberToTextTable, ::testing::ValuesIn(kTextRows), testing::RowName<TextRow>);

// Each value's text reads back as the value to 15 digits; each row is named
// by the value's 17 significant digits.
TEST(NumberToTextReadsBack, To15Digits) {
    // The values cover thirds, the 1e15 and 1e-4 edges between fixed and E form, the least
    // subnormal, ±DBL_MAX, and 99999.99999999999, whose 15-digit rounding carries into a new
    // digit: 100000.
    for (const double value : {3.5, 1.0 / 3, -2.0 / 3, 1e15, 123456.789012345678, 1e-5, 4.9e-324, DBL_MAX, -DBL_MAX,
                               0.1 + 0.2, 1e-4, 99999.99999999999}) {
        char name[32];
        // %.17g prints enough digits to tell any two doubles apart, so the trace names the exact
        // value that failed.
        std::snprintf(name, sizeof name, "%.17g", value);
        SCOPED_TRACE(name);
        // The text keeps only 15 significant digits, so the comparison is against
        // RoundedTo15Digits rather than the value itself, still with exact ==.
        EXPECT_EQ(ParseLeadingNumber(NumberToText(value)), RoundedTo15Digits(value));
    }
}

}  // namespace
}  // namespace quillmere
