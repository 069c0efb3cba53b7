/*
 * Checks PlanCalculation, which turns the three entry texts into a failure kind, a swap flag, an
 * optional transition outcome and a message, with no window involved. The rows fix how those parts
 * agree: an outcome exists for a success and for a limit, and a message exists for every failure.
 * Further tests check which arithmetic limit each kind of entry reaches, the shortest length
 * LimitMessage names, that each limit is worded differently, and how NoteWithSize joins the note
 * to the size sentence.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "core/geometry/calculation.h"
#include "core/geometry/limit_message.h"
#include "row_name.h"

// What Calculate decides from the three entries, without a window.

namespace quillmere {
namespace {

struct FailureRow {
    const char* name;
    std::string_view d1, d2, l;
    CalculationFailure failure;
    bool swapped;
    friend void PrintTo(const FailureRow& row, std::ostream* os) { *os << row.name; }
};

// "limit after a swap" shows that 3, 1 is swapped before the limit is found; "zero D1 computes"
// shows that a zero diameter is accepted.
const FailureRow kFailureRows[] = {
    {"worked row", "1", "2", "2", CalculationFailure::None, false},
    {"empty L", "1", "2", "", CalculationFailure::NotNumeric, false},
    {"grouping comma refused", "1,000", "1", "2", CalculationFailure::NotNumeric, false},
    {"dollar sign refused", "$5", "1", "2", CalculationFailure::NotNumeric, false},
    {"equal as numbers", "2", "2.0", "1", CalculationFailure::EqualDiameters, false},
    {"limit after a swap", "3", "1", "0", CalculationFailure::Limit, true},
    {"zero D1 computes", "0", "1", "2", CalculationFailure::None, false},
};

class Failures : public ::testing::TestWithParam<FailureRow> {};

TEST_P(Failures, AreTheRowsFailure) {
    const FailureRow& row = GetParam();
    const Calculation plan = PlanCalculation(row.d1, row.d2, row.l);
    EXPECT_EQ(plan.failure, row.failure);
    EXPECT_EQ(plan.swapDiameters, row.swapped);
    // A limit still carries an outcome, the one whose limit() the Limits test reads; not-numeric
    // and equal diameters carry none.
    EXPECT_EQ(plan.outcome.has_value(),
              row.failure == CalculationFailure::None || row.failure == CalculationFailure::Limit);
    // Only a success leaves the message empty.
    EXPECT_EQ(plan.message.empty(), row.failure == CalculationFailure::None);
}

INSTANTIATE_TEST_SUITE_P(Rows, Failures, ::testing::ValuesIn(kFailureRows), testing::RowName<FailureRow>);

// Each kind of limit that entries can reach, with the limit they reach.
struct LimitRow {
    const char* name;
    std::string_view d1, d2, l;
    ArithmeticLimit limit;
    friend void PrintTo(const LimitRow& row, std::ostream* os) { *os << row.name; }
};

// 0.0001 lies below the shortest length for 1 and 2, which is 1 / 8192 = 0.0001220703125;
// 1.0000000000000002 and 1 are different doubles, yet they are too close once swapped.
const LimitRow kLimitRows[] = {
    {"L = 0", "1", "2", "0", ArithmeticLimit::LengthTooShort},
    {"L just under |D2 - D1| / 8192", "1", "2", "0.0001", ArithmeticLimit::LengthTooShort},
    {"equal after the swap", "1.0000000000000002", "1", "1", ArithmeticLimit::DiametersTooClose},
    {"difference beyond single range", "0", "1E39", "1", ArithmeticLimit::DiameterDifferenceTooLarge},
    {"L of 1E300", "1", "2", "1E300", ArithmeticLimit::LengthTooLong},
    {"pattern beyond single range", "1", "10", "1E39", ArithmeticLimit::SizeOutOfRange},
};

class Limits : public ::testing::TestWithParam<LimitRow> {};

TEST_P(Limits, AreTheRowsLimit) {
    const LimitRow& row = GetParam();
    const Calculation plan = PlanCalculation(row.d1, row.d2, row.l);
    ASSERT_EQ(plan.failure, CalculationFailure::Limit);
    ASSERT_TRUE(plan.outcome.has_value());
    EXPECT_EQ(plan.outcome->limit(), row.limit);
    EXPECT_FALSE(plan.message.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, Limits, ::testing::ValuesIn(kLimitRows), testing::RowName<LimitRow>);

struct ShortestRow {
    const char* name;
    double d1, d2;
    const char* shortest;
    friend void PrintTo(const ShortestRow& row, std::ostream* os) { *os << row.name; }
};

// The shortest length is |D2 − D1| / 8192, whatever the order: 2 / 8192 = 0.000244140625, and 8192
// / 8192 = 1.
const ShortestRow kShortestRows[] = {
    {"1 and 2", 1.0, 2.0, "larger than 0.0001220703125."},
    {"1 and 3", 1.0, 3.0, "larger than 0.000244140625."},
    {"order does not matter", 3.0, 1.0, "larger than 0.000244140625."},
    {"8192 apart", 0.0, 8192.0, "larger than 1."},
};

class LengthTooShort : public ::testing::TestWithParam<ShortestRow> {};

TEST_P(LengthTooShort, NamesTheShortestLength) {
    const ShortestRow& row = GetParam();
    const std::string message = LimitMessage(ArithmeticLimit::LengthTooShort, row.d1, row.d2);
    // The row text is searched for inside the message, so the wording around it may change without
    // failing this test.
    EXPECT_NE(message.find(row.shortest), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Rows, LengthTooShort, ::testing::ValuesIn(kShortestRows), testing::RowName<ShortestRow>);

TEST(LimitWording, EachLimitHasItsOwn) {
    std::set<std::string> wordings;
    for (ArithmeticLimit limit :
         {ArithmeticLimit::NotANumber, ArithmeticLimit::DiameterDifferenceTooLarge, ArithmeticLimit::DiametersTooClose,
          ArithmeticLimit::LengthTooShort, ArithmeticLimit::LengthTooLong, ArithmeticLimit::RadiusOutOfRange,
          ArithmeticLimit::SizeOutOfRange}) {
        // Every limit is worded with the same diameters, 1 and 2, so the set's size counts
        // distinct wordings: 7 when none repeat.
        wordings.insert(LimitMessage(limit, 1, 2));
    }
    EXPECT_EQ(wordings.size(), std::size_t{7});
}

TEST(Note, SizeSentenceFollowsTheNote) {
    const TransitionOutcome outcome = ComputeTransition(1, 2, 2);
    ASSERT_TRUE(outcome);
    const std::string note = NoteWithSize(*outcome);
    // The caption ends in a blank and the size sentence begins with one, which gives the two
    // blanks after "orientation.".
    EXPECT_EQ(note,
              "Note:  Transition prints on the default printer in landscape orientation.  "
              "Approximate transition size is 5.7\"W X 2.6\"H (plus tab).");
}

}  // namespace
}  // namespace quillmere
