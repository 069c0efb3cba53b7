// The program file's icon: its images of 16, 32, 48 and 256 pixels, the
// 32-pixel one the 16-colour rocket of the icon file, and the About
// dialog's picture exactly that rocket on the dialog's face, pixel for pixel
// on the screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/forms/about_design.h"
#include "windows/form1_driver.h"
#include "windows/program_resources.h"
#include "windows/main/resource_ids.h"

namespace quillmere::testing {
namespace {

std::wstring ProgramFile() {
    const char* exe = std::getenv("QUILLMERE_EXE");
    const std::string file = exe ? exe : "";
    return std::wstring(file.begin(), file.end());
}

TEST(WinIcon, ProgramFileHoldsTheFourSizes) {
    const ProgramResources program(ProgramFile());
    ASSERT_TRUE(program.Loaded());
    EXPECT_EQ(SidesAndDepths(program.IconGroup(MAKEINTRESOURCEW(QUILLMERE_ICON_ROCKET))), kRocketIconImages);
    // The rocket is also the file's icon, the first group.
    EXPECT_EQ(SidesAndDepths(program.FirstIconGroup()), kRocketIconImages);
}

std::string KeptIconFile() {
    const char* file = std::getenv("QUILLMERE_ICON_FILE");
    std::ifstream in(file ? file : "", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The 32-pixel image of the program's icon, as the icon file has it.
std::string RocketOf32Pixels(const ProgramResources& program) {
    for (const IconGroupEntry& entry : program.IconGroup(MAKEINTRESOURCEW(QUILLMERE_ICON_ROCKET))) {
        if (entry.Side == 32) return program.Bytes(MAKEINTRESOURCEW(entry.ResourceId), MAKEINTRESOURCEW(3));  // RT_ICON
    }
    return {};
}

TEST(WinIcon, ThirtyTwoPixelImageIsTheIconFilesSixteenColourRocket) {
    const ProgramResources program(ProgramFile());
    const std::string image = RocketOf32Pixels(program);
    const std::string file = KeptIconFile();
    ASSERT_GE(file.size(), 6u);
    const auto* data = reinterpret_cast<const unsigned char*>(file.data());
    std::string kept;
    for (int entry = 0; entry < LittleEndian16(data + 4); ++entry) {
        const unsigned char* at = data + 6 + 16 * entry;
        if (at[0] == 32 && 6 + 16 * (entry + 1) <= static_cast<int>(file.size())) {
            kept = file.substr(LittleEndian32(at + 12), LittleEndian32(at + 8));
        }
    }
    ASSERT_FALSE(kept.empty()) << "the icon file has no 32-pixel image";
    EXPECT_EQ(image.size(), kept.size());
    EXPECT_TRUE(image == kept) << "the program file's 32-pixel image is not the icon file's";
}

// The colours a 4-bit icon image with its mask shows over a ground colour,
// row by row from the top, as COLORREFs.
std::vector<COLORREF> SixteenColourPixels(const std::string& image, COLORREF ground) {
    const auto* data = reinterpret_cast<const unsigned char*>(image.data());
    const std::uint32_t header = LittleEndian32(data);
    const unsigned char* palette = data + header;
    const unsigned char* colours = palette + 16 * 4;
    const unsigned char* mask = colours + 16 * 32;  // 16 bytes a row
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 32; ++y) {
        const int row = 31 - y;
        for (int x = 0; x < 32; ++x) {
            const bool clear = (mask[row * 4 + x / 8] & (0x80 >> (x % 8))) != 0;
            const int index = x % 2 == 0 ? colours[row * 16 + x / 2] >> 4 : colours[row * 16 + x / 2] & 15;
            const unsigned char* entry = palette + 4 * index;
            pixels.push_back(clear ? ground : RGB(entry[2], entry[1], entry[0]));
        }
    }
    return pixels;
}

// 32 x 32 pixels of the screen from a point, as COLORREFs.
std::vector<COLORREF> ScreenPixels(POINT from) {
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 32, -32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ kept = SelectObject(copy, picture);
    BitBlt(copy, 0, 0, 32, 32, screen, from.x, from.y, SRCCOPY);
    GdiFlush();
    std::vector<COLORREF> pixels;
    const auto* bgrx = static_cast<const unsigned char*>(bits);
    for (int i = 0; i < 32 * 32; ++i) pixels.push_back(RGB(bgrx[4 * i + 2], bgrx[4 * i + 1], bgrx[4 * i]));
    SelectObject(copy, kept);
    DeleteObject(picture);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    return pixels;
}

TEST(WinIcon, AboutShowsTheSixteenColourRocket) {
    const ProgramResources program(ProgramFile());
    const std::string image = RocketOf32Pixels(program);
    ASSERT_GE(image.size(), 40u + 64 + 512 + 128) << "no 16-colour 32-pixel image";
    Form1Driver form;
    ASSERT_TRUE(form.Started()) << "Form1 did not come up";
    form.PressAlt('A');
    HWND about = form.AwaitWindow(L"QuillmereAbout", 10000);
    ASSERT_NE(about, nullptr) << "Alt+A opened no About dialog";
    HWND picture = ChildOf(about, AboutDesign(), "picIcon");
    ASSERT_NE(picture, nullptr);
    const std::vector<COLORREF> expected = SixteenColourPixels(image, GetSysColor(COLOR_BTNFACE));
    POINT origin{0, 0};
    ClientToScreen(picture, &origin);
    std::vector<COLORREF> shown;
    // Painted once the dialog is on the screen.
    WaitFor([&] { return (shown = ScreenPixels(origin)) == expected; }, 5000);
    int differing = 0;
    for (size_t i = 0; i < expected.size(); ++i) differing += shown[i] != expected[i];
    EXPECT_EQ(differing, 0) << "of 1024 pixels";
    PostMessageW(about, WM_CLOSE, 0, 0);
}

}  // namespace
}  // namespace quillmere::testing
