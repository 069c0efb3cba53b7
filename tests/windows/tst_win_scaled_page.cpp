// The window's Print at a remembered scale, as Ghostscript rendered the two
// jobs of tst_win_print_scale at 200 dpi: the drawing at 1.05 across and
// 0.95 down is that many times as wide and as high as the one at no scale,
// within two dots, and stays where the Linux edition keeps it: centred
// across, its top at the same height.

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

std::optional<GreyPage> Landscape(const char* name) {
    const char* folder = std::getenv("QUILLMERE_PAGES");
    if (!folder) return std::nullopt;
    std::optional<GreyPage> page = GreyPage::Read(std::filesystem::path(folder) / (std::string(name) + ".pgm"));
    if (!page) return std::nullopt;
    // Wine's landscape job turns the drawing onto the portrait sheet.
    return page->TurnedClockwise();
}

TEST(WinScaledPage, TheDrawingIsStretchedByTheRememberedFactors) {
    const std::optional<GreyPage> plain = Landscape("windows-scale-none");
    const std::optional<GreyPage> stretched = Landscape("windows-scale-stretched");
    ASSERT_TRUE(plain && stretched) << "no rendered pages";
    const InkBox before = BoxOfInk(*plain);
    const InkBox after = BoxOfInk(*stretched);
    ASSERT_GT(before.Width(), 500);  // the worked example is some 5.7 by 4 in
    ASSERT_GT(before.Height(), 500);
    EXPECT_NEAR(after.Width(), before.Width() * 1.05, 2.0);
    EXPECT_NEAR(after.Height(), before.Height() * 0.95, 2.0);
    EXPECT_NEAR((after.Left + after.Right) / 2.0, (before.Left + before.Right) / 2.0, 1.0);
    EXPECT_NEAR(after.Top, before.Top, 1.0);
}

}  // namespace
}  // namespace quillmere::testing
