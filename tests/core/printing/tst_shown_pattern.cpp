// The pattern as the window shows it, read once from the labels' texts, and
// whether it draws anything at all.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "core/printing/shown_pattern.h"
#include "row_name.h"

namespace quillmere {
namespace {

// Each row names a case and pairs the two texts typed into the labels with what they should read
// as: the doubles R1Shown and R2Shown, the floats R1 and R2 used for drawing, and the refusal
// ShownPatternRefusal should give.
struct ShownRow {
    const char* name;
    const char *r1Text, *r2Text;
    double r1, r2;             // as read
    float r1Single, r2Single;  // as drawn
    // Left empty where the pattern draws. Otherwise it holds the exact words, which end with r2's
    // text as typed.
    std::optional<std::string> refusal;
    friend void PrintTo(const ShownRow& row, std::ostream* os) { *os << row.name; }
};

// Each refusing row appends r2's text and " in" to this, so "-0.0" is reported as typed and not as
// "0.0".
const std::string kTooSmall = "the pattern is too small to draw: its outer radius r2 is ";

// An r2 of 0 or -0.0 is refused whatever r1 is, while negative radii and an r2 of 0.01 still draw;
// 1e39 stays finite as a double but exceeds float's largest value, so R2 is expected as HUGE_VALF.
const ShownRow kShownRows[] = {
    {"worked example", "2.06", "4.12", 2.06, 4.12, 2.06f, 4.12f, std::nullopt},
    {"text after the number is ignored", "3.5 typed over", "4.12", 3.5, 4.12, 3.5f, 4.12f, std::nullopt},
    {"r1 shown as 0 draws the outer arc", "0.0", "1.7", 0, 1.7, 0, 1.7f, std::nullopt},
    {"both shown as 0 draw a dot", "0.0", "0.0", 0, 0, 0, 0, kTooSmall + "0.0 in"},
    {"r1 below an r2 shown as 0 draws nothing", "-0.0", "0.0", -0.0, 0, -0.0f, 0, kTooSmall + "0.0 in"},
    {"r2 shown as -0.0 is 0 too", "-0.01", "-0.0", -0.01, -0.0, -0.01f, -0.0f, kTooSmall + "-0.0 in"},
    {"r2 of a hundredth draws", "0.0", "0.01", 0, 0.01, 0, 0.01f, std::nullopt},
    {"radii below 0 draw", "-2.24", "-1.12", -2.24, -1.12, -2.24f, -1.12f, std::nullopt},
    {"beyond the single range drawn as infinity", "0.0", "1e39", 0, 1e39, 0, HUGE_VALF, std::nullopt},
};

class ShownPatternTable : public ::testing::TestWithParam<ShownRow> {};

TEST_P(ShownPatternTable, ReadOnceFromTheLabels) {
    const ShownRow& row = GetParam();
    // Theta passes through unread, and EXPECT_EQ compares the floats exactly, bit for bit.
    const ShownPattern pattern = ReadShownPattern(1.523895f, row.r1Text, row.r2Text);
    EXPECT_EQ(pattern.Theta, 1.523895f);
    EXPECT_EQ(pattern.R1Text, row.r1Text);
    EXPECT_EQ(pattern.R2Text, row.r2Text);
    EXPECT_EQ(pattern.R1Shown, row.r1);
    EXPECT_EQ(pattern.R2Shown, row.r2);
    EXPECT_EQ(pattern.R1, row.r1Single);
    EXPECT_EQ(pattern.R2, row.r2Single);
    EXPECT_EQ(ShownPatternRefusal(pattern), row.refusal);
}

INSTANTIATE_TEST_SUITE_P(Rows, ShownPatternTable, ::testing::ValuesIn(kShownRows), testing::RowName<ShownRow>);

}  // namespace
}  // namespace quillmere
