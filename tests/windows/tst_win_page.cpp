// The page that the Windows edition printed for the worked example (D1 1,
// D2 2, L 2: r1 2.06, r2 4.12, theta 1.523895), as Ghostscript rendered
// Wine's PostScript job at 200 dpi: an A4 sheet with the landscape drawing
// turned inside it, the pattern full size within a dot.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "windows/pgm_page.h"

namespace quillmere::testing {
namespace {

constexpr double kDotsPerInch = 200;
constexpr double kR1 = 2.06;
constexpr double kR2 = 4.12;
constexpr double kTheta = 1.523895;
constexpr double kQuarterTurn = 3.14159265358979 / 2;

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

class WinPrintedPage : public ::testing::Test {
protected:
    void SetUp() override {
        page_ = GreyPage::Read(FromEnvironment("QUILLMERE_PAGE"));
        area_ = ReadArea(FromEnvironment("QUILLMERE_AREA"));
        ASSERT_TRUE(page_.has_value()) << "no rendered page";
        ASSERT_TRUE(area_.has_value()) << "no printable area";
    }
    // The landscape drawing the right way up: Wine's landscape job turns it a
    // quarter turn counter-clockwise onto the portrait sheet.
    GreyPage Landscape() const { return page_->TurnedClockwise(); }
    Dot Centre() const { return {area_->Left + area_->Width / 2, area_->Top + (kR2 + 0.1) * kDotsPerInch}; }

    std::optional<GreyPage> page_;
    std::optional<PrintableArea> area_;
};

TEST_F(WinPrintedPage, IsAnA4SheetWithTheLandscapeDrawingTurned) {
    // A4 is 8.27 x 11.69 in: portrait, as the job's sheet.
    EXPECT_NEAR(page_->Width(), 8.27 * kDotsPerInch, 2);
    EXPECT_NEAR(page_->Height(), 11.69 * kDotsPerInch, 2);
    EXPECT_NEAR(area_->PaperWidth, 11.69 * kDotsPerInch, 2);
    EXPECT_NEAR(area_->PaperHeight, 8.27 * kDotsPerInch, 2);
}

TEST_F(WinPrintedPage, TheOuterArcTopsTheDrawingCentredAcross) {
    const GreyPage landscape = Landscape();
    const int top = landscape.FirstInkRow();
    EXPECT_NEAR(top + 0.5, area_->Top + 0.1 * kDotsPerInch, 1.0);
    EXPECT_NEAR(landscape.InkMiddle(top), Centre().X, 1.0);
}

struct RayRow {
    std::string name;
    double angle;
};

void PrintTo(const RayRow& row, std::ostream* out) { *out << row.name; }

class WinPrintedPageRay : public WinPrintedPage, public ::testing::WithParamInterface<RayRow> {};

TEST_P(WinPrintedPageRay, MeetsTheArcsAtR1AndR2) {
    const std::vector<double> ink =
        Landscape().InkAlongRay(Centre(), GetParam().angle, 2, (kR2 + 0.05) * kDotsPerInch);
    ASSERT_EQ(ink.size(), 2u) << Describe(ink);
    EXPECT_NEAR(ink[0], kR1 * kDotsPerInch, 1.0) << Describe(ink);
    EXPECT_NEAR(ink[1], kR2 * kDotsPerInch, 1.0) << Describe(ink);
}

INSTANTIATE_TEST_SUITE_P(Rays, WinPrintedPageRay,
                         ::testing::Values(RayRow{"straight up", kQuarterTurn},
                                           RayRow{"a quarter of the sector right", kQuarterTurn - kTheta / 4},
                                           RayRow{"a quarter of the sector left", kQuarterTurn + kTheta / 4}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST_F(WinPrintedPage, TheTabIsAQuarterInchWideAtTheMeanRadius) {
    const GreyPage landscape = Landscape();
    const double sharedEdge = kQuarterTurn + kTheta / 2;
    const Dot onEdge = PointAt(Centre(), sharedEdge, (kR1 + kR2) / 2 * kDotsPerInch);
    const Dot across{-std::sin(sharedEdge), -std::cos(sharedEdge)};
    double width = -1;
    for (double d = 3; d <= 0.5 * kDotsPerInch && width < 0; d += 0.25) {
        const Dot p{onEdge.X + across.X * d, onEdge.Y + across.Y * d};
        if (landscape.IsInk(static_cast<int>(std::floor(p.X)), static_cast<int>(std::floor(p.Y)))) width = d;
    }
    EXPECT_NEAR(width, 0.25 * kDotsPerInch, 1.5);
}

TEST_F(WinPrintedPage, NothingInsideTheWhiteDisc) {
    const GreyPage landscape = Landscape();
    const Dot centre = Centre();
    const double clear = (kR1 - 0.01) * kDotsPerInch - 1.5;
    int inked = 0;
    for (int y = static_cast<int>(centre.Y - clear); y <= static_cast<int>(centre.Y + clear); ++y)
        for (int x = static_cast<int>(centre.X - clear); x <= static_cast<int>(centre.X + clear); ++x)
            if (std::hypot(x + 0.5 - centre.X, y + 0.5 - centre.Y) < clear && landscape.IsInk(x, y)) ++inked;
    EXPECT_EQ(inked, 0);
}

}  // namespace
}  // namespace quillmere::testing
