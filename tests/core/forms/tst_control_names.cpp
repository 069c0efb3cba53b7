// The controls' names: made only as constants, each one on its window's
// design (or the page's own controls), and refused by a view of another
// window.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/forms/about_commands.h"
#include "core/forms/about_design.h"
#include "core/forms/control_names.h"
#include "core/forms/deferred_view.h"
#include "core/forms/form1_commands.h"
#include "core/forms/form1_design.h"
#include "core/page/page_texts.h"
#include "recording_form_view.h"

namespace quillmere {
namespace {

using testing::RecordingFormView;

// A mistyped name does not compile: no text makes a name.
static_assert(!std::is_constructible_v<ControlName, const char*>);
static_assert(!std::is_constructible_v<ControlName, std::string_view>);
static_assert(!std::is_constructible_v<ControlName, std::string>);
static_assert(!std::is_convertible_v<const char*, ControlName>);

// Each window's constants name its controls, all of them and once each: a
// design of n names (a control array counts once) and the window itself.
template <class Names>
void ExpectEveryNameOnce(const FormDesign& design, const Names& names) {
    std::set<std::string_view> designed{design.Name.Text()};
    for (const ControlDesign& control : design.Controls) designed.insert(control.Name.Text());
    std::set<std::string_view> constants;
    for (const ControlName name : names) {
        EXPECT_TRUE(HasControl(design, name)) << name.Text();
        EXPECT_TRUE(constants.insert(name.Text()).second) << name.Text() << " twice";
    }
    EXPECT_EQ(constants, designed);
}

TEST(ControlNames, Form1sAreTheDesignsNames) { ExpectEveryNameOnce(Form1Design(), Form1Names::All); }

TEST(ControlNames, AboutsAreTheDesignsNames) { ExpectEveryNameOnce(AboutDesign(), AboutNames::All); }

TEST(ControlNames, ThePagesOwnAreItsControlsIds) {
    std::set<std::string_view> ids;
    for (const PageControl& control : PageControls()) ids.insert(control.Id.Text());
    std::set<std::string_view> constants;
    for (const ControlName name : PageNames::All) constants.insert(name.Text());
    EXPECT_EQ(constants, ids);
}

// The page shows all three sets on one page, where an id is one element.
TEST(ControlNames, NoNameIsInTwoSets) {
    std::set<std::string_view> all;
    for (const ControlName name : Form1Names::All) EXPECT_TRUE(all.insert(name.Text()).second) << name.Text();
    for (const ControlName name : AboutNames::All) EXPECT_TRUE(all.insert(name.Text()).second) << name.Text();
    for (const ControlName name : PageNames::All) EXPECT_TRUE(all.insert(name.Text()).second) << name.Text();
}

struct ForeignRow {
    const char* name;
    const FormDesign& (*design)();
    ControlName control;
};

void PrintTo(const ForeignRow& row, std::ostream* os) { *os << row.name; }

class ARecordingViewRefuses : public ::testing::TestWithParam<ForeignRow> {};

// The recording window stands for the editions' windows in the commands'
// tests, so it refuses as they do: a command that named a control of the
// other window would fail its tests.
TEST_P(ARecordingViewRefuses, ANameNotOnItsWindow) {
    const ForeignRow& row = GetParam();
    RecordingFormView view(row.design());
    EXPECT_THROW(view.Text(row.control), UnknownControl);
    EXPECT_THROW(view.SetText(row.control, "x"), UnknownControl);
    EXPECT_THROW(view.SetEnabled(row.control, false), UnknownControl);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(view.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, ARecordingViewRefuses,
                         ::testing::Values(ForeignRow{"Form1_given_Abouts_lblTitle", Form1Design, AboutNames::lblTitle},
                                           ForeignRow{"Form1_given_frmAbout", Form1Design, AboutNames::frmAbout},
                                           ForeignRow{"Form1_given_a_page_control", Form1Design, PageNames::scaleShown},
                                           ForeignRow{"Form1_given_no_name", Form1Design, ControlName{}},
                                           ForeignRow{"About_given_Form1s_lblSi", AboutDesign, Form1Names::lblSi},
                                           ForeignRow{"About_given_no_name", AboutDesign, ControlName{}}),
                         [](const ::testing::TestParamInfo<ForeignRow>& info) { return std::string(info.param.name); });

TEST(ARecordingView, TakesItsWindowsNamesAndItsOwnName) {
    RecordingFormView view(AboutDesign());
    view.SetText(AboutNames::frmAbout, "About Quillmere");
    view.SetEnabled(AboutNames::cmdSysInfo, false);
    EXPECT_EQ(view.Text(AboutNames::frmAbout), "About Quillmere");
    EXPECT_FALSE(view.IsEnabled(AboutNames::cmdSysInfo));
}

class NoPrinting final : public PatternPrintService {
public:
    std::optional<PrintOutcome> Print(const ShownPattern&, std::optional<int>, const TilingQuestion&) override {
        return std::nullopt;
    }
};

// Form1's commands given the About dialog's window fail at their first
// name, loudly.
TEST(ControlNames, Form1sCommandsOverAnotherWindowAreRefused) {
    RecordingFormView about(AboutDesign());
    NoPrinting printing;
    Form1Commands commands(about, printing);
    EXPECT_THROW(commands.Command1_Click(), UnknownControl);
}

// The deferred view hands its names on: the shown window refuses them when
// the changes are shown, and a read at once.
TEST(ControlNames, TheDeferredViewPassesTheRefusalOn) {
    RecordingFormView window(Form1Design());
    DeferredView view(window);
    EXPECT_THROW(view.Text(AboutNames::lblVersion), UnknownControl);
    view.SetText(AboutNames::lblVersion, "Version 1.0.0");
    EXPECT_THROW(view.ShowChanges(), UnknownControl);
    EXPECT_TRUE(window.calls.empty());
}

TEST(UnknownControl, SaysWhichWindowAndWhichName) {
    EXPECT_STREQ(UnknownControl("Form1", AboutNames::cmdOK).what(), "Form1 has no control named \"cmdOK\"");
}

}  // namespace
}  // namespace quillmere
