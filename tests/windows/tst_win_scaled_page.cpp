// The window's Print at a remembered scale, as Ghostscript rendered the two
// jobs of tst_win_print_scale at 200 dpi. The factors belong to the paper:
// 1.05 across the A4 sheet's short side and 0.95 along its long side, which
// is how much wider and higher the drawing is on the sheet as it comes out
// of the printer than the one at no scale, within two dots. Turned the
// right way up, the landscape page then takes 0.95 across and 1.05 down,
// and the outer arc's top stays where the Linux edition keeps it: centred
// across, at the same height.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "windows/pgm_page.h"

namespace quillmere::testing {
namespace {

struct InkBox {
    int Left = 0, Top = 0, Right = -1, Bottom = -1;  // inclusive
    double Width() const { return Right - Left + 1; }
    double Height() const { return Bottom - Top + 1; }
};

InkBox BoxOfInk(const GreyPage& page) {
    InkBox box{page.Width(), page.Height(), -1, -1};
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x)
            if (page.IsInk(x, y)) {
                box.Left = std::min(box.Left, x);
                box.Right = std::max(box.Right, x);
                box.Top = std::min(box.Top, y);
                box.Bottom = std::max(box.Bottom, y);
            }
    return box;
}

constexpr double kAcrossThePaper = 1.05;
constexpr double kAlongThePaper = 0.95;

// The sheet as it came out of the printer, upright.
std::optional<GreyPage> Sheet(const char* name) {
    const char* folder = std::getenv("QUILLMERE_PAGES");
    if (!folder) return std::nullopt;
    return GreyPage::Read(std::filesystem::path(folder) / (std::string(name) + ".pgm"));
}

TEST(WinScaledPage, TheSheetIsStretchedAlongItsOwnSides) {
    const std::optional<GreyPage> plain = Sheet("windows-scale-none");
    const std::optional<GreyPage> stretched = Sheet("windows-scale-stretched");
    ASSERT_TRUE(plain && stretched) << "no rendered pages";
    ASSERT_LT(plain->Width(), plain->Height());  // upright A4
    const InkBox before = BoxOfInk(*plain);
    const InkBox after = BoxOfInk(*stretched);
    ASSERT_GT(before.Width(), 500);  // the worked example is some 4 by 5.7 in on it
    ASSERT_GT(before.Height(), 500);
    EXPECT_NEAR(after.Width(), before.Width() * kAcrossThePaper, 2.0);
    EXPECT_NEAR(after.Height(), before.Height() * kAlongThePaper, 2.0);
}

TEST(WinScaledPage, TheLandscapeDrawingStaysCentredBelowTheTop) {
    const std::optional<GreyPage> plain = Sheet("windows-scale-none");
    const std::optional<GreyPage> stretched = Sheet("windows-scale-stretched");
    ASSERT_TRUE(plain && stretched) << "no rendered pages";
    // Wine's landscape job turns the drawing onto the portrait sheet.
    const GreyPage plainPage = plain->TurnedClockwise();
    const GreyPage stretchedPage = stretched->TurnedClockwise();
    const InkBox before = BoxOfInk(plainPage);
    const InkBox after = BoxOfInk(stretchedPage);
    EXPECT_NEAR(after.Width(), before.Width() * kAlongThePaper, 2.0);
    EXPECT_NEAR(after.Height(), before.Height() * kAcrossThePaper, 2.0);
    // The stretch keeps the outer arc's top where it was: the middle of the
    // printable area's top, 0.1 in below it.
    EXPECT_NEAR(after.Top, before.Top, 1.0);
    EXPECT_NEAR(stretchedPage.InkMiddle(after.Top), plainPage.InkMiddle(before.Top), 1.0);
}

}  // namespace
}  // namespace quillmere::testing
