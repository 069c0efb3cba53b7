// The Windows view refuses a name that is not on its window, over native
// controls made from each design in this process: the other window's names,
// a page control's, and no name.

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <ostream>
#include <string>

#include "core/forms/about_design.h"
#include "core/forms/form1_design.h"
#include "windows/toolkit/designed_controls.h"
#include "windows/toolkit/hwnd_form_view.h"

namespace quillmere::windows_edition {
namespace {

// A hidden window holding the design's controls, and the view over them.
class DesignedWindow {
public:
    // The window is created without WS_VISIBLE, so it never shows, and its caption is read back in
    // the refusal test. Every picture gets a null bitmap, so no images are needed. The controls
    // are created before the view that is given them.
    explicit DesignedWindow(const FormDesign& design)
            : window_(CreateWindowExW(0, L"STATIC", L"caption", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr)) {
        controls_.Create(window_, design, [](Picture) { return HBITMAP{}; });
        view_ = std::make_unique<HwndFormView>(window_, design.Name, controls_);
    }
    // Copying is deleted because each copy's destructor would destroy the same window.
    DesignedWindow(const DesignedWindow&) = delete;
    DesignedWindow& operator=(const DesignedWindow&) = delete;
    ~DesignedWindow() { DestroyWindow(window_); }

    HwndFormView& View() { return *view_; }
    HWND Window() const { return window_; }

private:
    HWND window_;
    DesignedControls controls_;
    std::unique_ptr<HwndFormView> view_;
};

// The design is held as the function that returns it and is called when the test runs.
struct ForeignRow {
    const char* name;
    const FormDesign& (*design)();
    ControlName control;
};

void PrintTo(const ForeignRow& row, std::ostream* os) { *os << row.name; }

class TheViewRefuses : public ::testing::TestWithParam<ForeignRow> {};

// Each call throws, and the window keeps its caption.
TEST_P(TheViewRefuses, ANameNotOnItsWindow) {
    const ForeignRow& row = GetParam();
    DesignedWindow window(row.design());
    ASSERT_NE(window.Window(), nullptr);
    EXPECT_THROW(window.View().Text(row.control), UnknownControl);
    EXPECT_THROW(window.View().SetText(row.control, "typed"), UnknownControl);
    EXPECT_THROW(window.View().SetEnabled(row.control, false), UnknownControl);
    EXPECT_EQ(window.View().Text(row.design().Name), "caption");
}

// The rows cover the other form's names, a page control's name, a default-constructed name, and
// Line1, which has no window. The row name is used as the test name, so it may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, TheViewRefuses,
                         ::testing::Values(ForeignRow{"Form1_given_Abouts_lblTitle", Form1Design, AboutNames::lblTitle},
                                           ForeignRow{"Form1_given_frmAbout", Form1Design, AboutNames::frmAbout},
                                           ForeignRow{"Form1_given_a_page_control", Form1Design, PageNames::scaleShown},
                                           ForeignRow{"Form1_given_no_name", Form1Design, ControlName{}},
                                           ForeignRow{"About_given_Form1s_lblSi", AboutDesign, Form1Names::lblSi},
                                           ForeignRow{"About_given_Line1_which_has_no_window", AboutDesign,
                                                      AboutNames::Line1},
                                           ForeignRow{"About_given_no_name", AboutDesign, ControlName{}}),
                         [](const ::testing::TestParamInfo<ForeignRow>& info) { return std::string(info.param.name); });

// Each name is tried in turn, and a refusal adds a failure without stopping the loop, so every
// refused name is reported. Command1's text comes back with its ampersand.
TEST(TheView, TakesEachOfForm1sNames) {
    DesignedWindow window(Form1Design());
    for (const ControlName name : Form1Names::All) {
        try {
            window.View().Text(name);
        } catch (const UnknownControl& refused) {
            ADD_FAILURE() << refused.what();
        }
    }
    window.View().SetText(Form1Names::lblSi, "18.4");
    EXPECT_EQ(window.View().Text(Form1Names::lblSi), "18.4");
    EXPECT_EQ(window.View().Text(Form1Names::Command1), "&Calculate");
}

}  // namespace
}  // namespace quillmere::windows_edition
