/*
 * Tests ScaleFromMeasuredBars, which turns the lengths a user measured on two printed calibration
 * bars into printer scale factors, or gives a message saying why it refuses them. A row table
 * covers the factors and the refusals. One test checks that the bar lengths the table assumes for
 * Letter are those CalibrationBarsFor gives, and one checks the exact messages.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/page/page_scale.h"
#include "core/sheets/sheet_painter.h"
#include "row_name.h"

namespace quillmere {
namespace {

struct ScaleRow {
    const char* name;
    const char* paper;  // by name: the table is made before the paper table is
    PrinterScale drawnAt;
    std::string_view across;
    std::string_view down;
    std::optional<PrinterScale> scale;  // nothing: refused
    friend void PrintTo(const ScaleRow& row, std::ostream* os) { *os << row.name; }
};

// Each factor is the bar's drawn length over the measured one, times the factor it was drawn at.
// So 150 / 148.5 = 1.0101…, and drawn at 1.01 the factor becomes 1.01 × 150 / 148.5 = 1.0202….
// Factors outside 0.5 to 2 are refused: 150 / 70 ≈ 2.14 and 190 / 400 = 0.475.
const ScaleRow kScaleRows[] = {
    // A4's bars are 150 and 190 mm; Letter's 160 and 170 mm.
    {"true printer", "a4", {1, 1}, "150", "190", PrinterScale{1, 1}},
    {"a printer one percent short across", "a4", {1, 1}, "148.5", "190", PrinterScale{1.01010101010101, 1}},
    {"a printer long down", "a4", {1, 1}, "150", "191.9", PrinterScale{1, 0.99009900990099}},
    {"drawn at a factor already: the factors multiply",
     "a4",
     {1.01, 0.99},
     "148.5",
     "191.9",
     PrinterScale{1.02020202020202, 0.98019801980198}},
    {"Letter's bars", "letter", {1, 1}, "160", "170", PrinterScale{1, 1}},
    {"blanks around a length", "a4", {1, 1}, " 150 ", "190", PrinterScale{1, 1}},
    {"an empty box", "a4", {1, 1}, "", "190", std::nullopt},
    {"letters", "a4", {1, 1}, "150mm", "190", std::nullopt},
    {"zero", "a4", {1, 1}, "0", "190", std::nullopt},
    {"negative", "a4", {1, 1}, "-150", "190", std::nullopt},
    {"a factor above 2", "a4", {1, 1}, "70", "190", std::nullopt},
    {"a factor below one half", "a4", {1, 1}, "150", "400", std::nullopt},
};

class ScaleFromMeasuredBarsTable : public ::testing::TestWithParam<ScaleRow> {};

TEST_P(ScaleFromMeasuredBarsTable, GivesTheFactorsOrWhyNot) {
    const ScaleRow& row = GetParam();
    // PaperFromName's result is dereferenced unchecked, so every row must name a known paper.
    const MeasuredScale measured = ScaleFromMeasuredBars(*PaperFromName(row.paper), row.drawnAt, row.across, row.down);
    // Shows the message when a refusal or a result comes where the row did not expect one.
    ASSERT_EQ(measured.Scale.has_value(), row.scale.has_value()) << measured.Message;
    if (row.scale) {
        // EXPECT_DOUBLE_EQ allows a few ulps, as the expected factors are written to 15 digits.
        EXPECT_DOUBLE_EQ(measured.Scale->X, row.scale->X);
        EXPECT_DOUBLE_EQ(measured.Scale->Y, row.scale->Y);
        EXPECT_TRUE(measured.Message.empty());
    } else {
        EXPECT_FALSE(measured.Message.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScaleFromMeasuredBarsTable, ::testing::ValuesIn(kScaleRows), testing::RowName<ScaleRow>);

TEST(ScaleFromMeasuredBars, TheBarsAreThoseTheSheetDraws) {
    // 8.5 by 11 inches is Letter, whose bars the table takes as 160 and 170 mm.
    const CalibrationBars bars = CalibrationBarsFor({8.5, 11}, 1, 1);
    EXPECT_EQ(bars.AcrossMm, 160);
    EXPECT_EQ(bars.DownMm, 170);
}

TEST(ScaleFromMeasuredBars, SaysWhatIsWrong) {
    EXPECT_EQ(ScaleFromMeasuredBars(Paper::A4(), {1, 1}, "x", "190").Message, kMeasuredLengthsNeeded);
    // 150 mm over a measured 60 gives 2.5, and the message names that factor.
    EXPECT_EQ(ScaleFromMeasuredBars(Paper::A4(), {1, 1}, "60", "190").Message,
              "A factor of 2.5 lies outside 0.5 to 2: please measure the bars again, from end tick to end tick.");
}

}  // namespace
}  // namespace quillmere
