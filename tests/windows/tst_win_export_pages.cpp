// quillmere-pattern.exe's prints on the capturing queue as Ghostscript
// rendered Wine's PostScript jobs at 200 dpi: each page is a sheet of the
// paper the core laid them on, and the sheets, put together by their
// crosses by the check that both editions' tiled prints pass, carry the
// pattern's cut line unbroken within a dot. One page, and tiled sheets
// after their map.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/row_name.h"
#include "sheet_check/colour_page.h"
#include "sheet_check/sheet_assembly.h"
#include "windows/export_case.h"

namespace quillmere::testing {

// The rows by their names in a failure's words.
void PrintTo(const PrintedExportCase& row, std::ostream* out) { *out << row.name; }

namespace {

constexpr double kDpi = 200;

std::filesystem::path Pages() {
    const char* folder = std::getenv("QUILLMERE_PAGES");
    return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

class WinExportPages : public ::testing::TestWithParam<PrintedExportCase> {
protected:
    void SetUp() override {
        tiles_ = ExpectedExportTiles(GetParam());
        ASSERT_TRUE(tiles_);
        pages_ = ColourPage::ReadPpmPages(Pages() / (GetParam().job + ".ppm"));
        ASSERT_EQ(pages_.size(), std::size_t(tiles_->PageCount()));
        // Wine's landscape job turns the drawing a quarter turn onto the
        // portrait sheet; seen the right way up again.
        if (tiles_->Plan().Landscape)
            for (ColourPage& page : pages_) page = page.TurnedClockwise();
    }
    std::shared_ptr<const TiledPattern> tiles_;
    std::vector<ColourPage> pages_;
};

TEST_P(WinExportPages, AreSheetsOfThePlansPaperAsLaid) {
    const SheetPlan& plan = tiles_->Plan();
    for (const ColourPage& page : pages_) {
        EXPECT_NEAR(page.Width(), plan.Paper.Width * kDpi, 2);
        EXPECT_NEAR(page.Height(), plan.Paper.Height * kDpi, 2);
    }
}

TEST_P(WinExportPages, CarryTheCutLineUnbrokenAcrossTheSheets) {
    std::vector<const ColourPage*> sheets;
    for (std::size_t k = tiles_->WithMap() ? 1 : 0; k < pages_.size(); ++k) sheets.push_back(&pages_[k]);
    const Assembly assembly = AssemblePlannedSheets(tiles_->Plan(), sheets, kDpi);
    ASSERT_EQ(assembly.Failure, "");
    assembly.Table.WritePpm(Pages() / (GetParam().job + "-assembled.ppm"));
    const CutLineCheck check = CheckPlannedCutLine(assembly, tiles_->Plan(), tiles_->Outline().Pieces[0].Cut(), kDpi);
    EXPECT_GT(check.Samples, 1000);
    EXPECT_EQ(check.Broken, 0) << check.Broken << " of " << check.Samples
                               << " points of the cut line without ink, the first at (" << check.FirstBreak.X << ", "
                               << check.FirstBreak.Y << ") on the table";
}

INSTANTIATE_TEST_SUITE_P(Cases, WinExportPages, ::testing::ValuesIn(PrintedExportCases()), RowName<PrintedExportCase>);

}  // namespace
}  // namespace quillmere::testing
