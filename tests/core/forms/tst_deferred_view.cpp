// What a command changes reaches the window once, when it ends, or before a
// box: each control's last text and enabled state, and only where it differs
// from what the control shows.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/forms/deferred_view.h"
#include "core/forms/form1_commands.h"
#include "core/forms/form1_design.h"
#include "recording_form_view.h"

namespace quillmere {
namespace {

using testing::RecordingFormView;
using Calls = std::vector<std::string>;

// Changes are only held: neither a text nor an enabled state reaches the window until ShowChanges
// or a box.
TEST(DeferredView, HandsOnNothingBeforeTheCommandEnds) {
    RecordingFormView window{Form1Design()};
    DeferredView view(window);
    view.SetText(Form1Names::lblr1, "");
    view.SetEnabled(Form1Names::cmdPrint, false);
    EXPECT_TRUE(window.calls.empty());
}

// A read looks at the held changes first, then the window: txtD1 typed as "2" reads "2", after
// SetText it reads "1", and a held enabled change leaves that held text as it is.
TEST(DeferredView, ReadsBackWhatTheCommandSetBeforeItIsShown) {
    RecordingFormView window{Form1Design()};
    window.Type(Form1Names::txtD1, "2");
    DeferredView view(window);
    EXPECT_EQ(view.Text(Form1Names::txtD1), "2");
    view.SetText(Form1Names::txtD1, "1");
    EXPECT_EQ(view.Text(Form1Names::txtD1), "1");
    view.SetEnabled(Form1Names::txtD1, false);
    EXPECT_EQ(view.Text(Form1Names::txtD1), "1");
}

// Six changes to three controls come out as three calls, each control with its last value, ordered
// by each control's first change: lblr1, lblr2, cmdPrint, even though lblr2 was last set before
// lblr1.
TEST(DeferredView, ShowsEachControlsLastStateInTheOrderFirstChanged) {
    RecordingFormView window{Form1Design()};
    DeferredView view(window);
    view.SetText(Form1Names::lblr1, "");
    view.SetText(Form1Names::lblr2, "");
    view.SetEnabled(Form1Names::cmdPrint, false);
    view.SetText(Form1Names::lblr2, "4.12");
    view.SetText(Form1Names::lblr1, "2.06");
    view.SetEnabled(Form1Names::cmdPrint, true);
    view.ShowChanges();
    EXPECT_EQ(window.calls, (Calls{"SetText lblr1 = 2.06", "SetText lblr2 = 4.12", "SetEnabled cmdPrint on"}));
}

// lblr1 already shows "2.06", so clearing it and setting it back makes no call; cmdPrint was never
// enabled on the window, so enabling it is a change.
TEST(DeferredView, LeavesAloneWhatAlreadyShowsSo) {
    RecordingFormView window{Form1Design()};
    window.Type(Form1Names::lblr1, "2.06");
    DeferredView view(window);
    view.SetText(Form1Names::lblr1, "");
    view.SetText(Form1Names::lblr1, "2.06");
    view.SetEnabled(Form1Names::cmdPrint, true);
    view.ShowChanges();
    EXPECT_EQ(window.calls, (Calls{"SetEnabled cmdPrint on"}));

    // A second command that disables and enables it again changes nothing.
    window.calls.clear();
    // From then on the view compares with what it last showed: off then on ends as on, the same as
    // shown, so nothing goes out, while a lone off afterwards does.
    view.SetEnabled(Form1Names::cmdPrint, false);
    view.SetEnabled(Form1Names::cmdPrint, true);
    view.ShowChanges();
    EXPECT_TRUE(window.calls.empty());

    view.SetEnabled(Form1Names::cmdPrint, false);
    view.ShowChanges();
    EXPECT_EQ(window.calls, (Calls{"SetEnabled cmdPrint off"}));
}

// A box first hands on the held changes, then itself, so the text and enabled calls come before
// the box lines. The 48 in the log is kMessageBoxExclamation as it is printed, and AskYesNo
// returns the window's answer, true by default.
TEST(DeferredView, ABoxShowsTheWindowAsTheCommandLeftIt) {
    RecordingFormView window{Form1Design()};
    window.Type(Form1Names::lblr1, "2.06");
    DeferredView view(window);
    view.SetText(Form1Names::lblr1, "");
    view.SetEnabled(Form1Names::cmdPrint, false);
    view.ShowMessageBox("D1 and D2 can not be equal!", kMessageBoxExclamation, "Error");
    EXPECT_EQ(view.AskYesNo("Tile?", "Quillmere"), true);
    EXPECT_EQ(window.calls,
              (Calls{"SetText lblr1 = ", "SetEnabled cmdPrint off",
                     "ShowMessageBox D1 and D2 can not be equal! | 48 | Error", "AskYesNo Tile? | Quillmere"}));
}

// Form1's Calculate over the deferred view leaves the window as it leaves it
// over the window itself, with fewer changes on the way.
class NoPrinting final : public PatternPrintService {
public:
    std::optional<PrintOutcome> Print(const ShownPattern&, std::optional<int>, const TilingQuestion&) override {
        return std::nullopt;
    }
};

// The texts typed into both windows before the presses, with a name for the row.
struct Entries {
    const char* Name;
    const char* D1;
    const char* D2;
    const char* L;
};

class CalculateEndsAlike : public ::testing::TestWithParam<Entries> {};

// The texts a person sees: a control never set shows nothing, as an empty one.
std::map<std::string, std::string> Shown(const RecordingFormView& window) {
    std::map<std::string, std::string> shown;
    // Empty texts are dropped, so a control that the direct run cleared to "" matches one that the
    // deferred run left unset.
    for (const auto& [control, text] : window.texts)
        if (!text.empty()) shown[control] = text;
    return shown;
}

TEST_P(CalculateEndsAlike, AsOverTheWindowItself) {
    const Entries& entries = GetParam();
    NoPrinting printing;
    RecordingFormView direct{Form1Design()};
    RecordingFormView deferredWindow{Form1Design()};
    // Both windows get the same entries and answer yes to every question, so only the view in
    // between differs.
    for (RecordingFormView* window : {&direct, &deferredWindow}) {
        window->Type(Form1Names::txtD1, entries.D1);
        window->Type(Form1Names::txtD2, entries.D2);
        window->Type(Form1Names::txtL, entries.L);
        window->answer = true;
    }
    Form1Commands directCommands(direct, printing);
    DeferredView deferred(deferredWindow);
    Form1Commands deferredCommands(deferred, printing);
    // A second press checks the deferred view against what it showed after the first press, not
    // only against the window's starting state.
    for (int press = 0; press < 2; ++press) {
        directCommands.Command1_Click();
        deferredCommands.Command1_Click();
        deferred.ShowChanges();
        EXPECT_EQ(Shown(deferredWindow), Shown(direct)) << "after press " << press + 1;
        EXPECT_EQ(deferredWindow.enabled, direct.enabled) << "after press " << press + 1;
        ASSERT_EQ(deferredWindow.boxes.size(), direct.boxes.size());
        // calls is never cleared, so the counts are totals since the first press, and the deferred
        // window must still have strictly fewer.
        EXPECT_LT(deferredWindow.calls.size(), direct.calls.size());
    }
}

// Each row must end alike on both windows, with the same number of boxes, whether its entries are
// accepted or refused.
INSTANTIATE_TEST_SUITE_P(Rows, CalculateEndsAlike,
                         ::testing::Values(Entries{"worked_example", "1", "2", "2"},
                                           Entries{"diameters_swapped", "2", "1", "2"},
                                           Entries{"not_a_number", "x", "2", "2"},
                                           Entries{"equal_diameters", "2", "2", "2"}),
                         [](const ::testing::TestParamInfo<Entries>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quillmere
