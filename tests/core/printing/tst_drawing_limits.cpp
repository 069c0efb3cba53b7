// The bounds of every page and drawn pattern, and the words that refuse
// what lies past them.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/printing/drawing_limits.h"
#include "row_name.h"

using namespace quillmere;

namespace {

// One row of the page-side table: Inches is the length tried and IsSide whether IsPageSide must
// accept it.
struct PageSideRow {
    const char* name;
    double Inches;
    bool IsSide;
};

class PageSide : public ::testing::TestWithParam<PageSideRow> {};

// The rows pin both ends of the range. 200 in is accepted and 200.0001 refused, so the top is
// inclusive. Zero and -8.5 are refused, so the bottom is exclusive. Infinity and NaN must be
// refused as well.
TEST_P(PageSide, IsASideOfAPage) { EXPECT_EQ(IsPageSide(GetParam().Inches), GetParam().IsSide); }

INSTANTIATE_TEST_SUITE_P(Sides, PageSide,
                         ::testing::Values(PageSideRow{"letter across", 8.5, true},
                                           PageSideRow{"the largest page, 200 in", 200, true},
                                           PageSideRow{"a hair over 200 in", 200.0001, false},
                                           PageSideRow{"1e8 in", 1e8, false},
                                           PageSideRow{"infinite", std::numeric_limits<double>::infinity(), false},
                                           PageSideRow{"not a number", std::numeric_limits<double>::quiet_NaN(), false},
                                           PageSideRow{"zero", 0, false}, PageSideRow{"negative", -8.5, false}),
                         quillmere::testing::RowName<PageSideRow>);

TEST(LargestPage, NamesTheLimitInInchesAndPoints) {
    // The option text is quoted as given, followed by the comparative word passed in. The limit is
    // named in both units: 200 in at 72 points to the inch is 14400 pt.
    EXPECT_EQ(BeyondLargestPage("--roll 1e300in", "wider"),
              "--roll 1e300in is wider than the largest page, 200 in (14400 pt) on a side");
}

// R1 and R2 are the radii in inches. R2Text is the outer radius as shown, which a refusal quotes
// verbatim. Refusal is nullopt when the pattern can be drawn.
struct RadiiRow {
    const char* name;
    double R1;
    double R2;
    const char* R2Text;
    std::optional<std::string> Refusal;
};

class DrawnRadii : public ::testing::TestWithParam<RadiiRow> {};

TEST_P(DrawnRadii, RefusesWhatCannotBeDrawn) {
    const RadiiRow& row = GetParam();
    // The shown text decides "too small". An r2 of 0.006 shown as "0.01" passes, while 0.00224
    // shown as "0.0" is refused though it is above 0. An r1 of 0 is allowed, a cone to its apex. A
    // zero r2, an infinite r2 or a NaN r1 gets the "not lengths above 0" wording instead, even
    // when the text reads "0.0".
    EXPECT_EQ(DrawnRadiiRefusal(row.R1, row.R2, row.R2Text, "in"), row.Refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Radii, DrawnRadii,
    ::testing::Values(RadiiRow{"worked example", 2.0616, 4.1231, "4.12", std::nullopt},
                      RadiiRow{"cone to its apex, r1 0", 0, 1.2, "1.2", std::nullopt},
                      RadiiRow{"r2 shown as 0.01", 0.003, 0.006, "0.01", std::nullopt},
                      RadiiRow{"0.001 0.002 0.001: r2 shown as 0.0", 0.00112, 0.00224, "0.0",
                               "the pattern is too small to draw: its outer radius r2 is 0.0 in"},
                      RadiiRow{"r2 0", 0, 0, "0.0", "the pattern cannot be drawn: its radii are not lengths above 0"},
                      RadiiRow{"infinite r2", 1, std::numeric_limits<double>::infinity(), "inf",
                               "the pattern cannot be drawn: its radii are not lengths above 0"},
                      RadiiRow{"r1 not a number", std::numeric_limits<double>::quiet_NaN(), 2, "2.0",
                               "the pattern cannot be drawn: its radii are not lengths above 0"}),
    quillmere::testing::RowName<RadiiRow>);

// TabInches is the tab width already converted to inches. TabText is the width as typed after
// --tab. Unit and UnitsPerInch are the unit the largest fitting width is reported in.
struct TabRow {
    const char* name;
    double TabInches;
    double R2;
    const char* TabText;
    const char* Unit;
    double UnitsPerInch;
    std::optional<std::string> Refusal;
};

class TabWidth : public ::testing::TestWithParam<TabRow> {};

TEST_P(TabWidth, RefusesATabWiderThanThePatternAllows) {
    const TabRow& row = GetParam();
    // The widest tab is half of R2: with R2 4.1231, 2.06155 is accepted and 2.0616 refused. The
    // reported maximum is cut to what fits: 4.1231 / 2 × 25.4 = 52.363 mm is named 52.36. When
    // half of R2 is below a hundredth (0.0123 / 2 = 0.00615), more digits are kept instead of
    // showing 0.00.
    EXPECT_EQ(TabWidthRefusal(row.TabInches, row.R2, row.TabText, row.Unit, row.UnitsPerInch), row.Refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, TabWidth,
    ::testing::Values(TabRow{"the default quarter inch", 0.25, 4.1231, "0.25", "in", 1, std::nullopt},
                      TabRow{"half of r2 exactly", 2.06155, 4.1231, "2.06155", "in", 1, std::nullopt},
                      TabRow{"no tab", 0, 4.1231, "0", "in", 1, std::nullopt},
                      TabRow{"1e300 on r2 4.1231", 1e300, 4.1231, "1e300", "in", 1,
                             "--tab 1e300 is wider than the pattern allows: at most 2.06 in fits"},
                      // 2.069 is named as 2.06, which fits, not as 2.07, which does not.
                      TabRow{"rounded down to what fits", 3, 4.138, "3", "in", 1,
                             "--tab 3 is wider than the pattern allows: at most 2.06 in fits"},
                      TabRow{"just over half of r2", 2.0616, 4.1231, "2.0616", "in", 1,
                             "--tab 2.0616 is wider than the pattern allows: at most 2.06 in fits"},
                      TabRow{"millimetres", 60 / 25.4, 4.1231, "60", "mm", 25.4,
                             "--tab 60 is wider than the pattern allows: at most 52.36 mm fits"},
                      TabRow{"a pattern smaller than a hundredth", 0.25, 0.0123, "0.25", "in", 1,
                             "--tab 0.25 is wider than the pattern allows: at most 0.00615 in fits"}),
    quillmere::testing::RowName<TabRow>);

}  // namespace
