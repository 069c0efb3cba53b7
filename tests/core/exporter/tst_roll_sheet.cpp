// The sheet cut from a roll: upright when the pattern fits across it,
// turned when only that fits, and the way of fewer strips when neither
// does; as long as the pattern along the roll with its margins and slack,
// stretched by the printer's factor along the roll whichever way it lies.

#include <gtest/gtest.h>

#include "core/exporter/roll_sheet.h"
#include "row_name.h"

using namespace quillmere;

namespace {

struct RollRow {
    const char* name;
    double roll;
    Rect ink;
    double scaleX, scaleY;
    bool turned;
    double length;
};

class RollSheets : public ::testing::TestWithParam<RollRow> {};

TEST_P(RollSheets, LieAndMeasureAsTheRollRuns) {
    const RollRow& row = GetParam();
    SheetOptions options;
    options.ScaleX = row.scaleX;
    options.ScaleY = row.scaleY;
    const RollSheet sheet = RollSheetFor(row.roll, row.ink, options);
    EXPECT_EQ(sheet.Turned, row.turned);
    EXPECT_NEAR(sheet.LengthInches, row.length, 1e-9);
}

// The borders the sheet keeps clear: 0.8 in across the pattern, 1.1 in
// down it; 0.02 in of slack.
INSTANTIATE_TEST_SUITE_P(
    Patterns, RollSheets,
    ::testing::Values(
        RollRow{"narrow pattern upright", 24, {{0, 0}, {10, 30}}, 1, 1, false, 31.12},
        RollRow{"wide pattern turned", 24, {{0, 0}, {30, 10}}, 1, 1, true, 30.82},
        RollRow{"turned pattern stretched along the roll", 24, {{0, 0}, {30, 10}}, 1, 1.1, true, 33.82},
        RollRow{"upright pattern stretched along the roll", 24, {{0, 0}, {10, 30}}, 1, 0.9, false, 28.12},
        RollRow{"too wide either way in as many strips stays upright", 24, {{0, 0}, {40, 30}}, 1, 1, false, 31.12},
        RollRow{"too wide either way turned for fewer strips", 24, {{0, 0}, {50, 23}}, 1, 1, true, 50.82},
        RollRow{"just fits across", 24, {{0, 0}, {23.1, 5}}, 1, 1, false, 6.12},
        RollRow{"fits across only unstretched", 24, {{0, 0}, {23.1, 5}}, 1.01, 1, true, 23.92}),
    quillmere::testing::RowName<RollRow>);

}  // namespace
