#include <gtest/gtest.h>

#include <ostream>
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

}  // namespace
}  // namespace quillmere
