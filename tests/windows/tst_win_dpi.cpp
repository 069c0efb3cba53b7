// Form1 at other screen densities, as the prefix's user sets them: the
// layout scales with the dots per inch, no two controls overlap, and both
// diagrams show whole, each box exactly its bitmap inside the border: the
// pictures drawn at twice the density from 192 dpi on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/forms/form1_design.h"
#include "core/row_name.h"
#include "windows/form1_driver.h"

namespace {

// The user's screen density for programs started while it is set; the
// prefix's own setting is put back after.
class ScreenDensity {
public:
    explicit ScreenDensity(DWORD dotsPerInch) {
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                        &key_, nullptr);
        DWORD size = sizeof old_;
        had_ = RegQueryValueExW(key_, L"LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&old_), &size) ==
               ERROR_SUCCESS;
        RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dotsPerInch),
                       sizeof dotsPerInch);
    }
    ~ScreenDensity() {
        if (had_)
            RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&old_), sizeof old_);
        else
            RegDeleteValueW(key_, L"LogPixels");
        RegCloseKey(key_);
    }

private:
    HKEY key_ = nullptr;
    DWORD old_ = 0;
    bool had_ = false;
};

}  // namespace

namespace quillmere::testing {
namespace {

struct DensityRow {
    std::string name;
    int dotsPerInch;
};

void PrintTo(const DensityRow& row, std::ostream* out) { *out << row.name; }

class WinForm1Density : public ::testing::TestWithParam<DensityRow> {};

TEST_P(WinForm1Density, ScalesWithoutOverlapAndShowsTheDiagramsWhole) {
    const int dpi = GetParam().dotsPerInch;
    const ScreenDensity density(static_cast<DWORD>(dpi));
    Form1Driver form;
    ASSERT_TRUE(form.Started());
    const RECT client = form.ClientSize();
    EXPECT_NEAR(client.right, MulDiv(9345, dpi, 1440), 1);
    EXPECT_NEAR(client.bottom, MulDiv(6450, dpi, 1440), 1);

    const FormDesign& design = Form1Design();
    std::vector<std::pair<std::string, RECT>> places;
    for (const ControlDesign& control : design.Controls) {
        if (control.Kind == ControlKind::Line) continue;
        const RECT place = form.Place(control.Name.Text());
        EXPECT_GE(place.left, 0) << control.Name.Text();
        EXPECT_GE(place.top, 0) << control.Name.Text();
        EXPECT_LE(place.right, client.right) << control.Name.Text();
        EXPECT_LE(place.bottom, client.bottom) << control.Name.Text();
        for (const auto& [other, otherPlace] : places) {
            RECT common{};
            EXPECT_FALSE(IntersectRect(&common, &place, &otherPlace)) << control.Name.Text() << " overlaps " << other;
        }
        places.emplace_back(std::string(control.Name.Text()), place);
    }
    // The bitmaps are 248 x 125 and 223 x 269 dots, and twice that.
    const int times = dpi >= 192 ? 2 : 1;
    for (const auto& [name, width, height] :
         {std::tuple{"Picture1", 248 * times, 125 * times}, std::tuple{"Picture2", 223 * times, 269 * times}}) {
        RECT inside{};
        GetClientRect(form.Control(name), &inside);
        EXPECT_EQ(inside.right, width) << name;
        EXPECT_EQ(inside.bottom, height) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, WinForm1Density,
                         ::testing::Values(DensityRow{"96 dpi", 96}, DensityRow{"120 dpi", 120},
                                           DensityRow{"144 dpi", 144}, DensityRow{"192 dpi", 192}),
                         RowName<DensityRow>);

}  // namespace
}  // namespace quillmere::testing
