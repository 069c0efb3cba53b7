// A printer's factors belong to its paper as it feeds: X across the feed,
// Y along it. A sheet laid upright on that paper takes them as they are, a
// sheet turned on it takes them swapped, for cut sheets and rolls alike.

#include <gtest/gtest.h>

#include <optional>

#include "core/printing/printer_scale.h"
#include "core/sheets/sheet_layout.h"
#include "row_name.h"

using namespace quillmere;

namespace {

constexpr Size kLetter{8.5, 11};
// A sheet cut from a 24 in roll, shorter than the roll is wide.
constexpr Size kRollSheet{24, 10};
constexpr PrinterScale kMeasured{1.05, 0.95};

struct FactorRow {
    const char* name;
    Size Paper;                     // as fed: across the feed, along it
    std::optional<bool> Landscape;  // nothing: the plan's own choice
    Size Ink;
    bool LaidLandscape;
    PrinterScale OnSheet;  // across and down the sheet as laid
};

class SheetFactors : public ::testing::TestWithParam<FactorRow> {};

TEST_P(SheetFactors, FollowThePaperAsItFeeds) {
    const FactorRow& row = GetParam();
    SheetOptions options;
    options.ScaleX = kMeasured.X;
    options.ScaleY = kMeasured.Y;
    options.Landscape = row.Landscape;
    const SheetPlan plan = PlanSheets(Rect{{0, 0}, row.Ink}, row.Paper, options);
    ASSERT_EQ(plan.Landscape, row.LaidLandscape);
    EXPECT_EQ(plan.ScaleX, row.OnSheet.X);
    EXPECT_EQ(plan.ScaleY, row.OnSheet.Y);
    // A tile of the plane fills the frame once stretched.
    EXPECT_DOUBLE_EQ(plan.Tile.Width * plan.ScaleX, plan.Frame.Width());
    EXPECT_DOUBLE_EQ(plan.Tile.Height * plan.ScaleY, plan.Frame.Height());
    const Point far = plan.TiledToPaper(0, 0).Map(Point{plan.Tile.Width, plan.Tile.Height});
    EXPECT_NEAR(far.X, plan.Frame.Right(), 1e-12);
    EXPECT_NEAR(far.Y, plan.Frame.Bottom(), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetFactors,
    ::testing::Values(
        FactorRow{"portrait sheet takes the factors as measured", kLetter, false, {5, 5}, false, {1.05, 0.95}},
        FactorRow{
            "landscape sheet takes the stretch along the paper across", kLetter, true, {5, 5}, true, {0.95, 1.05}},
        FactorRow{
            "landscape chosen for a wide pattern turns them too", kLetter, std::nullopt, {9, 5}, true, {0.95, 1.05}},
        FactorRow{"portrait chosen for a tall pattern keeps them", kLetter, std::nullopt, {5, 9}, false, {1.05, 0.95}},
        FactorRow{"upright sheet of a roll: across the roll is across the sheet",
                  kRollSheet,
                  false,
                  {20, 5},
                  false,
                  {1.05, 0.95}},
        FactorRow{"turned sheet of a roll: along the roll is across the sheet",
                  kRollSheet,
                  true,
                  {5, 20},
                  true,
                  {0.95, 1.05}}),
    quillmere::testing::RowName<FactorRow>);

TEST(SheetFactors, ScaleOnPageSwapsOnlyATurnedPage) {
    static_assert(ScaleOnPage({1.05, 0.95}, false) == PrinterScale{1.05, 0.95});
    static_assert(ScaleOnPage({1.05, 0.95}, true) == PrinterScale{0.95, 1.05});
    EXPECT_EQ(ScaleOnPage({1.012, 0.994}, true), (PrinterScale{0.994, 1.012}));
    EXPECT_EQ(ScaleOnPage(ScaleOnPage({1.012, 0.994}, true), true), (PrinterScale{1.012, 0.994}));
}

// Which orientation needs fewer sheets is counted at the factors each
// orientation takes: 1.02 along the paper widens a landscape frame's need.
TEST(SheetFactors, TheFewerSheetsAreCountedAtEachOrientationsFactors) {
    SheetOptions alongTheFeed;
    alongTheFeed.ScaleY = 1.02;
    SheetOptions acrossTheFeed;
    acrossTheFeed.ScaleX = 1.02;
    // Letter's landscape frame is 10.2 in across; 10.1 in fits it only when
    // the landscape sheet is not stretched across.
    const Rect ink{{0, 0}, {10.1, 5}};
    EXPECT_EQ(PlanSheets(ink, kLetter, alongTheFeed).Columns, 2);
    EXPECT_EQ(PlanSheets(ink, kLetter, acrossTheFeed).Columns, 1);
}

}  // namespace
