// The pages that the Windows edition printed, as Ghostscript rendered Wine's
// PostScript jobs at 200 dpi: an A4 sheet with the landscape drawing turned
// inside it, the pattern full size within a dot. One row per printed case:
// the worked example (D1 1, D2 2, L 2), D1 = 0, whose edges meet at the
// centre, and sectors wider than half a turn, drawn whole; and the worked
// example on a printer with margins of its own, inside them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/row_name.h"
#include "windows/pgm_page.h"

namespace quillmere::testing {
namespace {

constexpr double kDotsPerInch = 200;
constexpr double kQuarterTurn = 3.14159265358979 / 2;

struct PageRow {
    std::string name;
    std::string file;  // the rendered page, in the folder QUILLMERE_PAGES
    double r1, r2, theta;
};

void PrintTo(const PageRow& row, std::ostream* out) { *out << row.name; }

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

std::string Describe(const std::vector<double>& values) {
    std::ostringstream text;
    for (double value : values) text << value << ' ';
    return text.str();
}

// The printable area of the landscape page, as the printer's device gave it,
// in dots of the rendering.
struct PrintableArea {
    double Left = 0, Top = 0, Width = 0;
    double PaperWidth = 0, PaperHeight = 0;
};

std::optional<PrintableArea> ReadArea(const std::filesystem::path& file) {
    std::ifstream in(file);
    double dpi = 0, width = 0, height = 0, offsetX = 0, offsetY = 0, horizontal = 0, vertical = 0;
    if (!(in >> dpi >> width >> height >> offsetX >> offsetY >> horizontal >> vertical) || dpi <= 0)
        return std::nullopt;
    const double scale = kDotsPerInch / dpi;
    return PrintableArea{offsetX * scale, offsetY * scale, horizontal * scale, width * scale, height * scale};
}

class WinPrintedPage : public ::testing::TestWithParam<PageRow> {
protected:
    void SetUp() override {
        page_ = GreyPage::Read(FromEnvironment("QUILLMERE_PAGES") / (GetParam().file + ".pgm"));
        area_ = ReadArea(FromEnvironment("QUILLMERE_AREA"));
        ASSERT_TRUE(page_.has_value()) << "no rendered page";
        ASSERT_TRUE(area_.has_value()) << "no printable area";
    }
    // The landscape drawing the right way up: Wine's landscape job turns it a
    // quarter turn counter-clockwise onto the portrait sheet.
    GreyPage Landscape() const { return page_->TurnedClockwise(); }
    Dot Centre() const { return {area_->Left + area_->Width / 2, area_->Top + (GetParam().r2 + 0.1) * kDotsPerInch}; }

    std::optional<GreyPage> page_;
    std::optional<PrintableArea> area_;
};

TEST_P(WinPrintedPage, IsAnA4SheetWithTheLandscapeDrawingTurned) {
    // A4 is 8.27 x 11.69 in: portrait, as the job's sheet.
    EXPECT_NEAR(page_->Width(), 8.27 * kDotsPerInch, 2);
    EXPECT_NEAR(page_->Height(), 11.69 * kDotsPerInch, 2);
    EXPECT_NEAR(area_->PaperWidth, 11.69 * kDotsPerInch, 2);
    EXPECT_NEAR(area_->PaperHeight, 8.27 * kDotsPerInch, 2);
}

TEST_P(WinPrintedPage, TheOuterArcTopsTheDrawingCentredAcross) {
    const GreyPage landscape = Landscape();
    const int top = landscape.FirstInkRow();
    EXPECT_NEAR(top + 0.5, area_->Top + 0.1 * kDotsPerInch, 1.0);
    EXPECT_NEAR(landscape.InkMiddle(top), Centre().X, 1.0);
}

// Rays from the centre inside the sector, straight up and a quarter and
// three eighths of it either side (below the horizontal through the centre
// where the sector is wider than half a turn): each meets the inner arc at
// r1 (where there is one) and the outer arc at r2, and nothing else. A
// sector cut short would miss one of them.
TEST_P(WinPrintedPage, RaysInsideTheSectorMeetTheArcsAtR1AndR2) {
    const PageRow& row = GetParam();
    const std::vector<double> angles = {kQuarterTurn, kQuarterTurn - row.theta / 4, kQuarterTurn + row.theta / 4,
                                        kQuarterTurn - row.theta * 3 / 8, kQuarterTurn + row.theta * 3 / 8};
    std::vector<double> radii = {row.r2 * kDotsPerInch};
    if (row.r1 > 0) radii.insert(radii.begin(), row.r1 * kDotsPerInch);
    // Without an inner arc the edges meet at the centre: the rays start
    // clear of them.
    const double from = row.r1 > 0 ? 2 : 0.1 * kDotsPerInch;
    const GreyPage landscape = Landscape();
    for (double angle : angles) {
        SCOPED_TRACE("angle " + std::to_string(angle));
        const std::vector<double> ink = landscape.InkAlongRay(Centre(), angle, from, (row.r2 + 0.05) * kDotsPerInch);
        ASSERT_EQ(ink.size(), radii.size()) << Describe(ink);
        for (std::size_t i = 0; i < radii.size(); ++i) EXPECT_NEAR(ink[i], radii[i], 1.0) << Describe(ink);
    }
}

TEST_P(WinPrintedPage, TheTabIsAQuarterInchWideAtTheMeanRadius) {
    const PageRow& row = GetParam();
    const GreyPage landscape = Landscape();
    const double sharedEdge = kQuarterTurn + row.theta / 2;
    const Dot onEdge = PointAt(Centre(), sharedEdge, (row.r1 + row.r2) / 2 * kDotsPerInch);
    const Dot across{-std::sin(sharedEdge), -std::cos(sharedEdge)};
    double width = -1;
    for (double d = 3; d <= 0.5 * kDotsPerInch && width < 0; d += 0.25) {
        const Dot p{onEdge.X + across.X * d, onEdge.Y + across.Y * d};
        if (landscape.IsInk(static_cast<int>(std::floor(p.X)), static_cast<int>(std::floor(p.Y)))) width = d;
    }
    EXPECT_NEAR(width, 0.25 * kDotsPerInch, 1.5);
}

TEST_P(WinPrintedPage, NothingInsideTheWhiteDiscOrTheEdgesMeetAtTheCentre) {
    const PageRow& row = GetParam();
    const GreyPage landscape = Landscape();
    const Dot centre = Centre();
    if (row.r1 <= 0.02) {
        // No disc: the straight edges run on to the centre and meet there.
        int inked = 0;
        for (int y = static_cast<int>(centre.Y) - 1; y <= static_cast<int>(centre.Y) + 1; ++y)
            for (int x = static_cast<int>(centre.X) - 1; x <= static_cast<int>(centre.X) + 1; ++x)
                inked += landscape.IsInk(x, y) ? 1 : 0;
        EXPECT_GT(inked, 0) << "no ink at the centre";
        return;
    }
    const double clear = (row.r1 - 0.01) * kDotsPerInch - 1.5;
    int inked = 0;
    for (int y = static_cast<int>(centre.Y - clear); y <= static_cast<int>(centre.Y + clear); ++y)
        for (int x = static_cast<int>(centre.X - clear); x <= static_cast<int>(centre.X + clear); ++x)
            if (std::hypot(x + 0.5 - centre.X, y + 0.5 - centre.Y) < clear && landscape.IsInk(x, y)) ++inked;
    EXPECT_EQ(inked, 0);
}

// The worked example on the queue whose PostScript printer cannot print
// within 0.25 in of its Letter's left edge, 0.5 in of its bottom, 0.5 in of
// its right and 0.75 in of its top. Every mark lies inside that area of the
// sheet; the landscape page, turned a quarter counter-clockwise onto it,
// has the sheet's left margin as its top: its outer arc 0.35 in below the
// top, centred between the sheet's bottom and top margins.
TEST(WinPrintedPageOnMargins, LiesInsideThePrintersOwnPrintableArea) {
    const std::optional<GreyPage> sheet = GreyPage::Read(FromEnvironment("QUILLMERE_PAGES") / "windows-margins.pgm");
    ASSERT_TRUE(sheet.has_value()) << "no rendered page";
    EXPECT_NEAR(sheet->Width(), 8.5 * kDotsPerInch, 2);
    EXPECT_NEAR(sheet->Height(), 11 * kDotsPerInch, 2);
    int left = sheet->Width(), right = -1, top = sheet->Height(), bottom = -1;
    for (int y = 0; y < sheet->Height(); ++y)
        for (int x = 0; x < sheet->Width(); ++x)
            if (sheet->IsInk(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left) << "no ink";
    EXPECT_GE(left, 0.25 * kDotsPerInch);
    EXPECT_LT(right, (8.5 - 0.5) * kDotsPerInch);
    EXPECT_GE(top, 0.75 * kDotsPerInch);
    EXPECT_LT(bottom, (11 - 0.5) * kDotsPerInch);

    const GreyPage landscape = sheet->TurnedClockwise();
    const int arcTop = landscape.FirstInkRow();
    EXPECT_NEAR(arcTop + 0.5, (0.25 + 0.1) * kDotsPerInch, 1.0);
    EXPECT_NEAR(landscape.InkMiddle(arcTop), (0.5 + (11 - 0.5 - 0.75) / 2) * kDotsPerInch, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WinPrintedPage,
    ::testing::Values(PageRow{"worked example 1 2 2", "windows-worked-example", 2.06, 4.12, 1.523895},
                      PageRow{"D1 0", "windows-d1-zero", 0, 2.24, 2.809924},
                      PageRow{"D1 0 over half a turn", "windows-d1-zero-wide", 0, 1.12, 5.619847},
                      PageRow{"theta over half a turn 1 3 1", "windows-over-half-turn", 0.71, 2.12, 4.442879}),
    RowName<PageRow>);

}  // namespace
}  // namespace quillmere::testing
