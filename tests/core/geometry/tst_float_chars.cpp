/*
 * Tests ReadGeneralDouble and WriteScientificDouble, the double reader and writer behind the
 * number texts. Each row gives a text or value together with the answer the compiler reaches from
 * the same digits in a literal. The reader returns where it stopped and an error code, and writes
 * the value only on success. The writer is given a count of digits after the point and reports a
 * buffer too small with value_too_large.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "core/geometry/float_chars.h"
#include "row_name.h"

// The double reader and writer of the number texts, against values the
// compiler itself reads from the same digits, so that a library that lacks
// the standard's functions is held to the same answers.

namespace quillmere {
namespace {

struct ReadRow {
    const char* name;
    std::string_view text;
    std::errc error;
    std::size_t used;  // characters taken
    double value;      // as the compiler reads the same digits
    friend void PrintTo(const ReadRow& row, std::ostream* os) { *os << row.name; }
};

// The reader stops at the first character it cannot take: an exponent without digits is left
// unread ("7e" uses 1 character), a leading plus is invalid, and "0x10" reads as 0 from one
// character.
const ReadRow kReadRows[] = {
    {"integer", "12", std::errc{}, 2, 12},
    {"minus and fraction", "-1.5", std::errc{}, 4, -1.5},
    {"bare fraction", ".5", std::errc{}, 2, .5},
    {"trailing period", "5.", std::errc{}, 2, 5.},
    {"exponent", "1E-3", std::errc{}, 4, 1E-3},
    {"lower-case exponent with plus", "2.5e+2", std::errc{}, 6, 2.5e+2},
    {"exponent without digits is left", "7e", std::errc{}, 1, 7},
    {"exponent sign without digits is left", "7e-", std::errc{}, 1, 7},
    {"stops at a letter", "12abc", std::errc{}, 2, 12},
    {"stops at a blank", "3 4", std::errc{}, 1, 3},
    {"halfway between two doubles rounds to even", "9007199254740993", std::errc{}, 16, 9007199254740992.0},
    {"twenty digits", "0.12345678901234567890", std::errc{}, 22, 0.12345678901234567890},
    {"largest double", "1.7976931348623157e308", std::errc{}, 22, DBL_MAX},
    {"smallest normal", "2.2250738585072014e-308", std::errc{}, 23, DBL_MIN},
    {"subnormal is a value", "4.9406564584124654e-324", std::errc{}, 23, 4.9406564584124654e-324},
    {"zero with a huge negative exponent", "0e-999999", std::errc{}, 9, 0},
    {"past the largest", "1e309", std::errc::result_out_of_range, 5, 0},
    {"below the smallest subnormal", "1e-400", std::errc::result_out_of_range, 6, 0},
    {"period alone", ".", std::errc::invalid_argument, 0, 0},
    {"plus sign", "+1", std::errc::invalid_argument, 0, 0},
    {"hexadecimal is read as its zero", "0x10", std::errc{}, 1, 0},
};

class ReadGeneralDoubleTable : public ::testing::TestWithParam<ReadRow> {};

TEST_P(ReadGeneralDoubleTable, ReadsAsTheStandardDoes) {
    const ReadRow& row = GetParam();
    // -42 is a sentinel: it must survive every row that does not read successfully.
    double value = -42;
    const char* const first = row.text.data();
    const auto [ptr, ec] = detail::ReadGeneralDouble(first, first + row.text.size(), value);
    EXPECT_EQ(ec, row.error);
    // When the text is invalid, no characters are taken, so the stop must be the first character.
    if (row.error == std::errc::invalid_argument) {
        EXPECT_EQ(ptr, first);
    } else {
        EXPECT_EQ(static_cast<std::size_t>(ptr - first), row.used);
    }
    // Out of range and invalid leave the value untouched.
    const double expected = row.error == std::errc{} ? row.value : -42;
    // memcmp compares the bits, so 0 and -0, which compare equal as doubles, would still be told
    // apart.
    EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << value;
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadGeneralDoubleTable, ::testing::ValuesIn(kReadRows), testing::RowName<ReadRow>);

struct WriteRow {
    const char* name;
    double value;
    int precision;
    std::string_view text;
    friend void PrintTo(const WriteRow& row, std::ostream* os) { *os << row.name; }
};

// The precision counts digits after the point, so 14 gives 15 significant digits; 2.5 at precision
// 0 rounds half to even, giving 2.
const WriteRow kWriteRows[] = {
    {"fifteen digits", 0.1, 14, "1.00000000000000e-01"},
    {"rounded half to even in binary", 2.5, 0, "2e+00"},
    {"negative", -1234.5678, 6, "-1.234568e+03"},
    {"three exponent digits", DBL_MAX, 14, "1.79769313486232e+308"},
    {"subnormal", 4.9406564584124654e-324, 3, "4.941e-324"},
    {"zero", 0.0, 2, "0.00e+00"},
    {"seven digits of a single", 4.8499999046325684, 6, "4.850000e+00"},
};

class WriteScientificDoubleTable : public ::testing::TestWithParam<WriteRow> {};

TEST_P(WriteScientificDoubleTable, WritesAsTheStandardDoes) {
    const WriteRow& row = GetParam();
    char buffer[40];
    const auto [ptr, ec] = detail::WriteScientificDouble(buffer, buffer + sizeof buffer, row.value, row.precision);
    EXPECT_EQ(ec, std::errc{});
    EXPECT_EQ(std::string_view(buffer, static_cast<std::size_t>(ptr - buffer)), row.text);
}

INSTANTIATE_TEST_SUITE_P(Rows, WriteScientificDoubleTable, ::testing::ValuesIn(kWriteRows), testing::RowName<WriteRow>);

TEST(WriteScientificDouble, SaysWhenTheBufferIsTooSmall) {
    char buffer[4];
    // "1.500000e+00" needs 12 characters, more than the 4 available.
    EXPECT_EQ(detail::WriteScientificDouble(buffer, buffer + sizeof buffer, 1.5, 6).ec, std::errc::value_too_large);
}

}  // namespace
}  // namespace quillmere
