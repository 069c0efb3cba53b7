/*
 * Tests ComputeTransition, which takes two diameters and a length and gives either a result
 * (angles, radii, and a pattern's width and height as numbers and as display texts) or the
 * ArithmeticLimit that stopped it. One table checks the six shown texts of worked rows. Two tests
 * check single-precision intermediates bit for bit. A last table checks which limit each
 * out-of-range input reports.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "core/geometry/transition.h"
#include "row_name.h"

namespace quillmere {
namespace {

struct ShownRow {
    const char* name;
    // D1 and D2 are the diameters and l the length. A negative length is taken by its magnitude; a
    // negative D1 keeps its sign.
    double d1, d2, l;
    // Expected texts, compared as strings. Angles, width and height show one decimal; radii show
    // up to two, dropping a trailing zero.
    const char *phi, *theta, *r1, *r2, *w, *h;
    friend void PrintTo(const ShownRow& row, std::ostream* os) { *os << row.name; }
};

// In the first row the expected Theta, 1.5238950 rad, is 2π times SinPhi 0.24253562 in single
// precision, and it shows as 87.3 degrees. R1 is 1 / 2 / 0.24253562, about 2.0616, shown as 2.06.
const ShownRow kShownRows[] = {
    {"1 2 2, under a half turn", 1.0, 2.0, 2.0, "14.0", "87.3", "2.06", "4.12", "5.7", "2.6"},
    {"1 3 1, past a half turn", 1.0, 3.0, 1.0, "45.0", "254.6", "0.71", "2.12", "4.2", "3.4"},
    {"1 3 0.5, nearly a full turn", 1.0, 3.0, 0.5, "63.4", "322.0", "0.56", "1.68", "3.4", "3.3"},
    {"0 1.6 1.5, no inner radius", 0.0, 1.6, 1.5, "28.1", "169.4", "0.0", "1.7", "3.4", "1.7"},
    {"negative length as its magnitude", 1.0, 2.0, -2.0, "14.0", "87.3", "2.06", "4.12", "5.7", "2.6"},
    {"negative D1 keeps its sign", -1.0, 2.0, 2.0, "36.9", "216.0", "-0.83", "1.67", "3.3", "2.2"},
    // Just above |D2 - D1| / 8192 the cone is nearly flat.
    {"length just above the flat limit", 1.0, 3.0, 2.0 / 8192 * 1.5, "90.0", "360.0", "0.5", "1.5", "3.0", "3.0"},
};

class ShownTexts : public ::testing::TestWithParam<ShownRow> {};

TEST_P(ShownTexts, AreTheRowsTexts) {
    const ShownRow& row = GetParam();
    const TransitionOutcome outcome = ComputeTransition(row.d1, row.d2, row.l);
    // Stops on a limit, before the outcome is dereferenced for its texts.
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->PhiText, row.phi);
    EXPECT_EQ(outcome->ThetaText, row.theta);
    EXPECT_EQ(outcome->R1Text, row.r1);
    EXPECT_EQ(outcome->R2Text, row.r2);
    EXPECT_EQ(outcome->WText, row.w);
    EXPECT_EQ(outcome->HText, row.h);
}

INSTANTIATE_TEST_SUITE_P(Rows, ShownTexts, ::testing::ValuesIn(kShownRows), testing::RowName<ShownRow>);

// Singles are compared bit for bit: the displayed digits hang on them.
TEST(Intermediates, OfTheFirstWorkedRow) {
    const TransitionOutcome r = ComputeTransition(1, 2, 2);
    ASSERT_TRUE(r);
    // A float field against a float literal with EXPECT_EQ, so one bit off fails.
    EXPECT_EQ(r->SinPhi, 0.24253562f);
    EXPECT_EQ(r->Phi, 0.24497867f);
    EXPECT_EQ(r->Theta, 1.5238950f);
    // The radii rounded to two decimals: 2.0615528 to 2.06 and 4.1231056 to 4.12.
    EXPECT_EQ(r->R1Shown, 2.06);
    EXPECT_EQ(r->R2Shown, 4.12);
    // The radii as computed: D / 2 / sin phi, with phi from its single.
    EXPECT_NEAR(r->R1Exact, 2.0615528, 1e-6);
    EXPECT_NEAR(r->R2Exact, 4.1231056, 1e-6);
    EXPECT_EQ(r->W, 5.6883335f);  // from the shown 4.12, not 4.1231056
    EXPECT_EQ(r->H, 2.6296046f);
}

TEST(Intermediates, RadialStepIsRoundedToSingle) {
    // The single nearest 0.8 makes r2 1.69999998, shown with one decimal.
    const TransitionOutcome r = ComputeTransition(0, 1.6, 1.5);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->R2Shown, 1.7);
    // R2Exact lies just below 1.7, yet rounded to one decimal it shows as 1.7.
    EXPECT_NEAR(r->R2Exact, 1.69999998, 1e-7);
    EXPECT_EQ(r->R1Exact, 0);
    EXPECT_EQ(r->H, 1.7f);  // D1 = 0: the height is r2 as shown
}

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct LimitRow {
    const char* name;
    double d1, d2, l;
    ArithmeticLimit limit;
    friend void PrintTo(const LimitRow& row, std::ostream* os) { *os << row.name; }
};

// Equal diameters with zero length report DiametersTooClose, not LengthTooShort. Two infinite
// diameters report the difference, not NotANumber, though inf - inf is NaN. 1e-46 is below the
// least positive float, about 1.4e-45. A length under |D2 - D1| / 8192 is too short; 1e45 is past
// the float range, about 3.4e38.
const LimitRow kLimitRows[] = {
    {"NaN length", 1.0, 2.0, nan, ArithmeticLimit::NotANumber},
    {"NaN diameter", nan, 2.0, 1.0, ArithmeticLimit::NotANumber},
    {"diameter difference beyond single", -1e39, 1e39, 1.0, ArithmeticLimit::DiameterDifferenceTooLarge},
    {"infinite diameter", 1.0, inf, 1.0, ArithmeticLimit::DiameterDifferenceTooLarge},
    {"both diameters infinite", inf, inf, 1.0, ArithmeticLimit::DiameterDifferenceTooLarge},
    {"diameters closer than the least single", 0.0, 1e-46, 1.0, ArithmeticLimit::DiametersTooClose},
    {"equal diameters, zero length", 2.0, 2.0, 0.0, ArithmeticLimit::DiametersTooClose},
    {"zero length", 1.0, 2.0, 0.0, ArithmeticLimit::LengthTooShort},
    {"length below difference / 8192", 1.0, 3.0, 2.0 / 8192 * 0.9, ArithmeticLimit::LengthTooShort},
    {"length 1e45 times the step", 1.0, 2.0, 1e45, ArithmeticLimit::LengthTooLong},
    {"infinite length", 1.0, 2.0, -inf, ArithmeticLimit::LengthTooLong},
    {"pattern wider than single", 0.0, 6e38, 1e38, ArithmeticLimit::SizeOutOfRange},
};

class Limits : public ::testing::TestWithParam<LimitRow> {};

TEST_P(Limits, AreTheRowsLimit) {
    const LimitRow& row = GetParam();
    const TransitionOutcome outcome = ComputeTransition(row.d1, row.d2, row.l);
    ASSERT_FALSE(outcome);
    // limit() is read only after ASSERT_FALSE has shown there is no result.
    EXPECT_EQ(outcome.limit(), row.limit);
}

INSTANTIATE_TEST_SUITE_P(Rows, Limits, ::testing::ValuesIn(kLimitRows), testing::RowName<LimitRow>);

}  // namespace
}  // namespace quillmere
