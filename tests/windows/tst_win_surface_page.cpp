// The drawing surface's test page as GDI printed it through Wine's PostScript
// to the capturing queue, rendered by Ghostscript at 200 dpi: every stroke,
// dash, clip and text where the surface was told, from the paper's corner
// (so past the printer's physical offset), within a dot.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "windows/pgm_page.h"
#include "windows/surface_page.h"

namespace quillmere::testing {
namespace {

constexpr double kDpi = 200;
using L = SurfacePageLayout;

int At(double inches) { return static_cast<int>(inches * kDpi + 0.5); }

class WinSurfacePage : public ::testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("QUILLMERE_PAGES");
        ASSERT_NE(folder, nullptr);
        page_ = GreyPage::Read(std::filesystem::path(folder) / "windows-surface.pgm");
        ASSERT_TRUE(page_.has_value()) << "no rendered page";
    }
    // The runs of ink along a row between two columns, as (first, last).
    std::vector<std::pair<int, int>> RunsInRow(int y, int from, int to) const {
        std::vector<std::pair<int, int>> runs;
        for (int x = from; x <= to; ++x) {
            if (!page_->IsInk(x, y)) continue;
            if (runs.empty() || runs.back().second != x - 1)
                runs.push_back({x, x});
            else
                runs.back().second = x;
        }
        return runs;
    }
    // The rows with ink in a column between two rows.
    std::vector<int> InkRows(int x, int from, int to) const {
        std::vector<int> rows;
        for (int y = from; y <= to; ++y)
            if (page_->IsInk(x, y)) rows.push_back(y);
        return rows;
    }
    // The row of a hairline near the row: the middle of its ink.
    int LineRow(int x, int near) const {
        const std::vector<int> rows = InkRows(x, near - 5, near + 5);
        return rows.empty() ? -1 : (rows.front() + rows.back()) / 2;
    }

    std::optional<GreyPage> page_;
};

TEST_F(WinSurfacePage, IsAnA4SheetInPortrait) {
    EXPECT_NEAR(page_->Width(), 8.27 * kDpi, 2);
    EXPECT_NEAR(page_->Height(), 11.69 * kDpi, 2);
}

TEST_F(WinSurfacePage, AWidePenIsAsWideAsAskedWithFlatEnds) {
    const std::vector<int> rows = InkRows(At(3), At(L::kWideY) - 20, At(L::kWideY) + 20);
    ASSERT_FALSE(rows.empty());
    EXPECT_NEAR(rows.back() - rows.front() + 1, L::kWideWidth * kDpi, 1);
    EXPECT_NEAR((rows.front() + rows.back() + 1) / 2.0, L::kWideY * kDpi, 1);
    const auto runs = RunsInRow(At(L::kWideY), 0, page_->Width() - 1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs.front().first, L::kWideFrom * kDpi, 1);
    EXPECT_NEAR(runs.front().second + 1, L::kWideTo * kDpi, 1);
}

TEST_F(WinSurfacePage, ADashedHairlineIsOneDotWideInItsDashes) {
    const int row = LineRow(At(L::kDashedFrom) + 5, At(L::kDashedY));
    ASSERT_NE(row, -1) << "no dashed line";
    EXPECT_NEAR(row, L::kDashedY * kDpi, 1);
    const std::vector<int> rows = InkRows(At(L::kDashedFrom) + 5, row - 5, row + 5);
    EXPECT_LE(rows.size(), 2u);
    const auto runs = RunsInRow(row, At(L::kDashedFrom) - 5, At(L::kDashedTo) + 5);
    ASSERT_GE(runs.size(), 10u);
    EXPECT_NEAR(runs.front().first, L::kDashedFrom * kDpi, 1);
    std::ostringstream seen;
    for (const auto& [first, last] : runs) seen << first << '-' << last << ' ';
    for (std::size_t k = 0; k + 1 < runs.size(); ++k) {
        EXPECT_NEAR(runs[k].second - runs[k].first + 1, L::kDashOn * kDpi, 2) << seen.str();
        EXPECT_NEAR(runs[k + 1].first - runs[k].second - 1, L::kDashOff * kDpi, 2) << seen.str();
    }
}

TEST_F(WinSurfacePage, AClipStopsTheLineUntilRestored) {
    const int clipped = LineRow(At(2), At(L::kClippedY));
    ASSERT_NE(clipped, -1);
    const auto runs = RunsInRow(clipped, 0, page_->Width() - 1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs.front().first, L::kLineFrom * kDpi, 1);
    EXPECT_NEAR(runs.front().second + 1, L::kClipRight * kDpi, 1);
    const int free = LineRow(At(2), At(L::kUnclippedY));
    ASSERT_NE(free, -1);
    const auto whole = RunsInRow(free, 0, page_->Width() - 1);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_NEAR(whole.front().second + 1, L::kLineTo * kDpi, 1);
}

TEST_F(WinSurfacePage, TextStandsOnItsBaselineAsWideAsItsAdvance) {
    // The text's ink: below the advance's line, above the baseline's row
    // and a little more.
    const int baseline = At(L::kTextBaseline);
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = baseline - At(0.6); y <= baseline + At(0.2); ++y)
        for (int x = At(L::kTextX) - 20; x <= At(L::kTextX) + At(2); ++x)
            if (page_->IsInk(x, y)) {
                if (top == -1) top = y;
                bottom = y;
                left = left == -1 ? x : std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_NE(top, -1) << "no text";
    EXPECT_NEAR(bottom + 1, baseline, 2);
    // Capitals of 36 pt stand some 0.36 in.
    const double capHeight = bottom + 1 - top;
    EXPECT_NEAR(capHeight, 0.72 * L::kTextPoints / 72 * kDpi, 8);
    // The H's left side bearing, some 0.05 in at this size.
    EXPECT_NEAR(left, L::kTextX * kDpi, 0.07 * kDpi);
    EXPECT_GT(left, L::kTextX * kDpi);

    // The advance's line above it: as long as the text is wide, and one
    // ascent (more than the capitals, less than the em and a third) over
    // the baseline.
    int lineRow = -1;
    for (int y = top - 1; y >= baseline - At(1.2) && lineRow == -1; --y)
        if (page_->IsInk(At(L::kTextX) + 5, y)) lineRow = y;
    ASSERT_NE(lineRow, -1) << "no advance line";
    const double ascent = baseline - lineRow - 0.2 * kDpi;
    EXPECT_GT(ascent, capHeight - 2);
    EXPECT_LT(ascent, 1.34 * L::kTextPoints / 72 * kDpi);
    const auto runs = RunsInRow(lineRow, 0, page_->Width() - 1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs.front().first, L::kTextX * kDpi, 1);
    // The last letter's ink ends within its side bearing of the advance.
    EXPECT_NEAR(runs.front().second, right, 0.04 * kDpi);
}

}  // namespace
}  // namespace quillmere::testing
