// The window's tiled print on Windows as Ghostscript rendered Wine's
// PostScript job at 200 dpi, put together as the sheets' words say, by the
// same check as the exporter's tiled PDF on Linux: each sheet placed by its
// crosses alone, trimmed at the crosses of its right and lower bands and
// laid over its neighbours; the pattern's cut line then runs on unbroken,
// within a dot, across every seam. At no scale, and at the scale remembered
// for the printer, which stretches the sheets' drawing along the paper's
// own sides.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sheet_check/colour_page.h"
#include "sheet_check/sheet_assembly.h"
#include "sheet_check/sheet_stretch.h"
#include "core/row_name.h"
#include "windows/tiled_case.h"

namespace quillmere::testing {
namespace {

constexpr double kDpi = 200;

std::filesystem::path Pages() {
    const char* folder = std::getenv("QUILLMERE_PAGES");
    return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

struct JobRow {
    std::string name;
    std::string file;  // the rendered job, in the folder QUILLMERE_PAGES
    double scaleX, scaleY;
};

void PrintTo(const JobRow& row, std::ostream* out) { *out << row.name; }

class WinTiledPages : public ::testing::TestWithParam<JobRow> {
protected:
    void SetUp() override {
        expected_ = ExpectedTiling(GetParam().scaleX, GetParam().scaleY);
        ASSERT_TRUE(expected_.has_value());
        pages_ = ColourPage::ReadPpmPages(Pages() / (GetParam().file + ".ppm"));
        ASSERT_EQ(pages_.size(), expected_->Sheets + 1) << "the map page and the sheets";
        // Wine's landscape job turns the drawing a quarter turn onto the
        // portrait sheet; seen the right way up again.
        if (expected_->Landscape)
            for (ColourPage& page : pages_) page = page.TurnedClockwise();
    }
    std::optional<TilingExpectation> expected_;
    std::vector<ColourPage> pages_;
};

TEST_P(WinTiledPages, AreSheetsOfThePlansPaperAsLaid) {
    const SheetPlan& plan = expected_->Tiles->Plan();
    for (const ColourPage& page : pages_) {
        EXPECT_NEAR(page.Width(), plan.Paper.Width * kDpi, 2);
        EXPECT_NEAR(page.Height(), plan.Paper.Height * kDpi, 2);
    }
}

TEST_P(WinTiledPages, SheetsLaidByTheirCrossesContinueThePattern) {
    const TiledPattern& tiles = *expected_->Tiles;
    std::vector<const ColourPage*> sheets;
    for (std::size_t k = 1; k < pages_.size(); ++k) sheets.push_back(&pages_[k]);
    const Assembly assembly = AssemblePlannedSheets(tiles.Plan(), sheets, kDpi);
    ASSERT_EQ(assembly.Failure, "");
    assembly.Table.WritePpm(Pages() / (GetParam().file + "-assembled.ppm"));
    const CutLineCheck check = CheckPlannedCutLine(assembly, tiles.Plan(), tiles.Outline().Pieces[0].Cut(), kDpi);
    EXPECT_GT(check.Samples, 1000);
    EXPECT_EQ(check.Broken, 0) << check.Broken << " of " << check.Samples
                               << " points of the cut line without ink, the first at (" << check.FirstBreak.X << ", "
                               << check.FirstBreak.Y << ") on the table";
}

// The factors belong to the paper as it feeds: a landscape sheet's crosses
// lie the factor along the paper apart across its page, and the factor
// across the paper apart down it; a portrait sheet's the other way round.
TEST_P(WinTiledPages, SheetsAreStretchedAlongThePapersSides) {
    const SheetPlan& plan = expected_->Tiles->Plan();
    const double pageAcross = plan.Landscape ? GetParam().scaleY : GetParam().scaleX;
    const double pageDown = plan.Landscape ? GetParam().scaleX : GetParam().scaleY;
    std::vector<const ColourPage*> sheets;
    for (std::size_t k = 1; k < pages_.size(); ++k) sheets.push_back(&pages_[k]);
    EXPECT_EQ(SheetStretchProblems(plan, sheets, kDpi, pageAcross, pageDown), "");
}

INSTANTIATE_TEST_SUITE_P(Jobs, WinTiledPages,
                         ::testing::Values(JobRow{"at no scale", "windows-tiled", 1, 1},
                                           JobRow{"at the remembered 1.03 across the paper and 0.97 along it",
                                                  "windows-tiled-scaled", kTiledScaleX, kTiledScaleY}),
                         RowName<JobRow>);

}  // namespace
}  // namespace quillmere::testing
