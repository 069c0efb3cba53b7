// Form1 of the Windows edition, driven from another program as a person
// would: the state at start, Calculate's results, swaps and warnings, the
// access keys, the tab order and the places of the controls at 96 dpi.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/forms/form1_design.h"
#include "core/row_name.h"
#include "windows/form1_driver.h"

namespace quillmere::testing {
namespace {

// Label8's text at start and after any warning; after a successful Calculate the size sentence is
// added straight onto it, so the two spaces after "Note:" and the closing space must match the
// program exactly.
const std::string kNoteText = "Note:  Transition prints on the default printer in landscape orientation. ";
// One message covers an empty box, text that does not parse as a number and a number beyond the
// double range; the warning rows show each case.
const std::string kNotNumeric = "Please enter values for all input values (D1, D2, and L)";
// Shown when the diameters are equal in value even if typed differently, as "2" and "2.0" are.
const std::string kEqual = "D1 and D2 can not be equal!";

// gtest makes a new fixture for each test, so each test drives a freshly started Form1. If the
// window never comes up, SetUp fails and the test body is skipped.
class WinForm1 : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(form_.Started()) << "Form1 did not come up"; }

    // In the order phi, theta, r1, r2, the same order as ResultRow::results.
    std::vector<std::string> ResultTexts() const {
        return {form_.Text("lblSi"), form_.Text("lblTheta"), form_.Text("lblr1"), form_.Text("lblr2")};
    }
    // The state at start and after any warning: no results, the note without a size, and Print
    // disabled.
    void ExpectReset() const {
        EXPECT_EQ(ResultTexts(), (std::vector<std::string>{"", "", "", ""}));
        EXPECT_EQ(form_.Text("Label8"), kNoteText);
        EXPECT_FALSE(form_.Enabled("cmdPrint"));
    }
    // Calculate's warning over the window: one OK button, an icon, "Error".
    void ExpectErrorBox(const std::optional<SeenBox>& box, const std::string& message) const {
        ASSERT_TRUE(box.has_value()) << "no message box";
        EXPECT_EQ(box->Text, message);
        EXPECT_EQ(box->Title, "Error");
        EXPECT_TRUE(box->HasIcon);
        EXPECT_EQ(box->Buttons, 1);
        EXPECT_EQ(box->Owner, form_.Window());
    }

    Form1Driver form_;
};

// Focus starts on Picture1, which is also where every tab cycle in WinForm1Tab starts and ends.
// Label5 and Label6 hold the Greek phi and theta.
TEST_F(WinForm1, StartsFresh) {
    EXPECT_EQ(form_.Text(form_.Window()), "Quillmere");
    for (const char* box : {"txtD1", "txtD2", "txtL"}) EXPECT_EQ(form_.Text(box), "") << box;
    ExpectReset();
    EXPECT_EQ(form_.FocusName(), "Picture1");
    EXPECT_EQ(form_.Text("Label5"), "\u03C6");
    EXPECT_EQ(form_.Text("Label6"), "\u03B8");
    EXPECT_EQ(form_.Text("Command1"), "&Calculate");
}

// Every control is a child window of its own, in the design's order, of the
// class its kind needs, a tab stop where the design has one.
TEST_F(WinForm1, ControlsAreNativeChildrenInTabOrder) {
    // Children() is compared index by index with the design, so a control created out of order
    // fails here. The size check comes first so that indexing cannot run past either list.
    const FormDesign& design = Form1Design();
    ASSERT_EQ(form_.Children().size(), design.Controls.size());
    for (std::size_t i = 0; i < design.Controls.size(); ++i) {
        const ControlDesign& control = design.Controls[i];
        HWND child = form_.Children()[i];
        wchar_t className[64] = {};
        GetClassNameW(child, className, 64);
        // Kinds not named here, labels among them, are expected to be Static windows.
        const std::wstring expected = control.Kind == ControlKind::TextBox         ? L"Edit"
                                      : control.Kind == ControlKind::CommandButton ? L"Button"
                                      : control.Kind == ControlKind::PictureBox    ? L"QuillmerePictureBox"
                                                                                   : L"Static";
        // Window class names are not case-sensitive, so they are compared with _wcsicmp.
        EXPECT_TRUE(_wcsicmp(className, expected.c_str()) == 0) << control.Name.Text();
        const bool tabStop = (GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP) != 0;
        EXPECT_EQ(tabStop, control.TabStop) << control.Name.Text();
        // Only labels in a font that is not symbol-charset have their text compared with the
        // design caption.
        if (control.Kind == ControlKind::Label && !control.Font.SymbolCharset) {
            EXPECT_EQ(form_.Text(child), std::string(control.Caption)) << control.Name.Text();
        }
    }
}

// The design's 9345 x 6450 twips at 15 twips a pixel (96 dpi) give 623 x 430. A fixed border with
// no minimize or maximize box keeps the size from being changed.
TEST_F(WinForm1, FixedDialogFrameOfTheDesignSize) {
    const RECT client = form_.ClientSize();
    EXPECT_EQ(client.right - client.left, 623);
    EXPECT_EQ(client.bottom - client.top, 430);
    const auto style = GetWindowLongPtrW(form_.Window(), GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
}

// Windows gives a taskbar button to a window that is unowned or asks for
// one (WS_EX_APPWINDOW); Form1 is owned by a window that never shows.
TEST_F(WinForm1, HasNoTaskbarButton) {
    // An owner must exist and stay hidden, and the extended style must not ask for a button.
    // Either failure would put Form1 on the taskbar.
    HWND owner = GetWindow(form_.Window(), GW_OWNER);
    ASSERT_NE(owner, nullptr);
    EXPECT_FALSE(IsWindowVisible(owner));
    EXPECT_FALSE(GetWindowLongPtrW(form_.Window(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
}

// At 96 dpi, 1440 twips an inch is 15 twips a pixel.
struct PlaceRow {
    std::string name;
    std::string control;
    int left, top, width, height;  // twips
};

void PrintTo(const PlaceRow& row, std::ostream* out) { *out << row.name; }

class WinForm1Place : public WinForm1, public ::testing::WithParamInterface<PlaceRow> {};

TEST_P(WinForm1Place, AtItsDesignPlace) {
    const PlaceRow& row = GetParam();
    const RECT place = form_.Place(row.control);
    // Integer division by 15: txtD1's 1095 x 375 twips become 73 x 25 pixels. Picture1's 3780 x
    // 1935 twips become 252 x 129 pixels, four more each way than its 248 x 125 bitmap, which
    // leaves room for the border.
    EXPECT_EQ(place.left, row.left / 15);
    EXPECT_EQ(place.top, row.top / 15);
    EXPECT_EQ(place.right - place.left, row.width / 15);
    EXPECT_EQ(place.bottom - place.top, row.height / 15);
}

INSTANTIATE_TEST_SUITE_P(
    At96Dpi, WinForm1Place,
    ::testing::Values(
        PlaceRow{"txtD1", "txtD1", 1200, 2760, 1095, 375}, PlaceRow{"txtD2", "txtD2", 1200, 3360, 1095, 375},
        PlaceRow{"txtL", "txtL", 1200, 3960, 1095, 375}, PlaceRow{"Command1", "Command1", 2880, 3360, 2055, 375},
        PlaceRow{"lblSi", "lblSi", 3480, 2760, 1215, 375}, PlaceRow{"lblTheta", "lblTheta", 6120, 4560, 1215, 375},
        PlaceRow{"lblr1", "lblr1", 6120, 5160, 1215, 375}, PlaceRow{"lblr2", "lblr2", 6120, 5760, 1215, 375},
        PlaceRow{"Command2", "Command2", 7920, 5160, 855, 375}, PlaceRow{"cmdPrint", "cmdPrint", 2880, 3960, 2055, 375},
        PlaceRow{"Label8", "Label8", 480, 4800, 4695, 1455}, PlaceRow{"Command3", "Command3", 7920, 4560, 855, 375},
        PlaceRow{"Picture1 bitmap and border", "Picture1", 840, 240, 3780, 1935},
        PlaceRow{"Picture2 bitmap and border", "Picture2", 5640, 240, 3405, 4095}),
    RowName<PlaceRow>);

// d1After and d2After are what the boxes read after Calculate, which may have swapped them. size
// is the sentence added after the note.
struct ResultRow {
    std::string name;
    std::string d1, d2, l;
    std::string d1After, d2After;
    std::vector<std::string> results;  // phi, theta, r1, r2
    std::string size;
};

void PrintTo(const ResultRow& row, std::ostream* out) { *out << row.name; }

class WinForm1Results : public WinForm1, public ::testing::WithParamInterface<ResultRow> {};

// An empty optional means Calculate opened no message box.
TEST_P(WinForm1Results, CalculateShowsThem) {
    const ResultRow& row = GetParam();
    EXPECT_FALSE(form_.Calculate(row.d1, row.d2, row.l).has_value());
    EXPECT_EQ(form_.Text("txtD1"), row.d1After);
    EXPECT_EQ(form_.Text("txtD2"), row.d2After);
    // The L box keeps what was typed, a minus sign included, even when its magnitude is used.
    EXPECT_EQ(form_.Text("txtL"), row.l);
    EXPECT_EQ(ResultTexts(), row.results);
    EXPECT_EQ(form_.Text("Label8"), kNoteText + row.size);
    EXPECT_TRUE(form_.Enabled("cmdPrint"));
}

const std::string kSize122 = " Approximate transition size is 5.7\"W X 2.6\"H (plus tab).";

// Typing 3 and 1 moves the smaller diameter into D1. Blanks around the numbers stay in the boxes
// when nothing is swapped.
INSTANTIATE_TEST_SUITE_P(
    Rows, WinForm1Results,
    ::testing::Values(
        ResultRow{"1 2 2", "1", "2", "2", "1", "2", {"14.0", "87.3", "2.06", "4.12"}, kSize122},
        ResultRow{"3 1 0.5 swaps the diameters",
                  "3",
                  "1",
                  "0.5",
                  "1",
                  "3",
                  {"63.4", "322.0", "0.56", "1.68"},
                  " Approximate transition size is 3.4\"W X 3.3\"H (plus tab)."},
        ResultRow{"negative L as its magnitude", "1", "2", "-2", "1", "2", {"14.0", "87.3", "2.06", "4.12"}, kSize122},
        ResultRow{
            "blanks around the numbers", " 1 ", "2 ", " 2", " 1 ", "2 ", {"14.0", "87.3", "2.06", "4.12"}, kSize122}),
    RowName<ResultRow>);

struct SwapRow {
    std::string name;
    std::string d1, d2, d1After, d2After;
};

void PrintTo(const SwapRow& row, std::ostream* out) { *out << row.name; }

class WinForm1Swap : public WinForm1, public ::testing::WithParamInterface<SwapRow> {};

// L is held at 1, so only the handling of the diameters varies.
TEST_P(WinForm1Swap, RewritesTheBoxes) {
    const SwapRow& row = GetParam();
    EXPECT_FALSE(form_.Calculate(row.d1, row.d2, "1").has_value());
    EXPECT_EQ(form_.Text("txtD1"), row.d1After);
    EXPECT_EQ(form_.Text("txtD2"), row.d2After);
}

// When a swap happens, D2 gets the larger value written in general form ("3.50" becomes "3.5",
// "1E1" becomes "10"). D1 gets the other box's text as typed, blanks and all.
INSTANTIATE_TEST_SUITE_P(Rows, WinForm1Swap,
                         ::testing::Values(SwapRow{"3.50 and 2 D2 in the general form", "3.50", "2", "2", "3.5"},
                                           SwapRow{"1E1 and 2 D2 in the general form", "1E1", "2", "2", "10"},
                                           SwapRow{"blanks kept in D1 as typed", "3", " 2 ", " 2 ", "3"},
                                           SwapRow{"in order nothing moves", "2", "3.50", "2", "3.50"}),
                         RowName<SwapRow>);

struct WarningRow {
    std::string name;
    std::string d1, d2, l;
    std::string d1After, d2After;
    std::string message;
};

void PrintTo(const WarningRow& row, std::ostream* out) { *out << row.name; }

class WinForm1Warning : public WinForm1, public ::testing::WithParamInterface<WarningRow> {};

// After a warning the boxes keep the text as typed and are not swapped, even when D1 is larger, as
// "1e400" and "1" show.
TEST_P(WinForm1Warning, ShownInAnErrorBox) {
    const WarningRow& row = GetParam();
    ExpectErrorBox(form_.Calculate(row.d1, row.d2, row.l), row.message);
    ExpectReset();
    EXPECT_EQ(form_.Text("txtD1"), row.d1After);
    EXPECT_EQ(form_.Text("txtD2"), row.d2After);
    EXPECT_EQ(form_.Text("txtL"), row.l);
}

// The bound is |D2 − D1| / 8192, written with a true minus sign (U+2212). For 1 and 2 that is
// 1/8192 = 0.0001220703125; for 3 and 1 it is 2/8192 = 0.000244140625.
std::string TooShort(const std::string& bound) {
    return "L is too short for these diameters: the transition would be flat. L must be larger than "
           "|D2 \u2212 D1| / 8192, that is larger than " +
           bound + ". Enter a longer L.";
}

// The row for 3, 1 and L 0.0002 shows that the swap happens before L is checked, since the boxes
// end as 1 and 3. 1E39 is beyond the single-precision range and gets its own message.
INSTANTIATE_TEST_SUITE_P(
    Rows, WinForm1Warning,
    ::testing::Values(
        WarningRow{"D1 empty", "", "2", "2", "", "2", kNotNumeric},
        WarningRow{"D2 empty", "1", "", "2", "1", "", kNotNumeric},
        WarningRow{"L empty", "1", "2", "", "1", "2", kNotNumeric},
        WarningRow{"letters after the number", "12abc", "2", "2", "12abc", "2", kNotNumeric},
        WarningRow{"grouping comma", "1,000", "1", "2", "1,000", "1", kNotNumeric},
        WarningRow{"diameters beyond the double range", "1e400", "2e400", "1", "1e400", "2e400", kNotNumeric},
        WarningRow{"D1 beyond the double range no swap", "1e400", "1", "1", "1e400", "1", kNotNumeric},
        WarningRow{"L beyond the double range", "1", "2", "1e400", "1", "2", kNotNumeric},
        WarningRow{"equal diameters", "2", "2.0", "1", "2", "2.0", kEqual},
        WarningRow{"L 0 is too short", "1", "2", "0", "1", "2", TooShort("0.0001220703125")},
        WarningRow{"L far below the difference after a swap", "3", "1", "0.0002", "1", "3", TooShort("0.000244140625")},
        WarningRow{"diameters beyond the single range", "0", "1E39", "1", "0", "1E39",
                   "D1 and D2 differ by too much to compute. Enter diameters that differ by less than 6E+38."}),
    RowName<WarningRow>);

// Keystrokes arrive asynchronously, so each check waits: 1500 ms for a box that must not come, and
// then until Alt+C has run Calculate through its "&Calculate" access key.
TEST_F(WinForm1, PrintAccessKeyIsInertWhileDisabled) {
    form_.PressAlt('P');
    // A press of Print would open a box: printed or not, it reports.
    EXPECT_FALSE(form_.AwaitBox(1500).has_value());
    form_.Enter("1", "2", "2");
    form_.PressAlt('C');
    EXPECT_TRUE(WaitFor([&] { return form_.Enabled("cmdPrint"); }));
    EXPECT_EQ(ResultTexts(), (std::vector<std::string>{"14.0", "87.3", "2.06", "4.12"}));
}

// IsWindow is polled until the window is destroyed.
TEST_F(WinForm1, QuitAccessKeyEndsTheProgram) {
    form_.PressAlt('Q');
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(form_.Window()); }));
}

// A failed Calculate must also clear results left by an earlier success and disable Print again.
TEST_F(WinForm1, FailureAfterSuccessClearsTheResults) {
    EXPECT_FALSE(form_.Calculate("1", "2", "2").has_value());
    EXPECT_TRUE(form_.Enabled("cmdPrint"));
    const std::optional<SeenBox> box = form_.Calculate("1", "2", "x");
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->Text, kNotNumeric);
    ExpectReset();
}

// A message box gives the focus back to the control that had it, as a
// dialog does: Space then presses Calculate again at once.
TEST_F(WinForm1, AMessageBoxGivesTheFocusBack) {
    // Click returns the box that Calculate opened. The wait lets the focus return to Command1 once
    // the box has closed.
    form_.Enter("1", "2", "x");
    const std::optional<SeenBox> first = form_.Click("Command1");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Text, kNotNumeric);
    ASSERT_TRUE(WaitFor([&] { return form_.FocusName() == "Command1"; }, 3000)) << form_.FocusName();
    form_.PressKey(VK_SPACE);
    const std::optional<SeenBox> second = form_.AwaitBox(3000);
    ASSERT_TRUE(second.has_value()) << "Space did not press Calculate";
    EXPECT_EQ(second->Text, kNotNumeric);
}

// The form has no default or cancel button, so Enter and Esc in the L box must neither calculate
// nor close the window. The results stay blank and L still reads 2.
TEST_F(WinForm1, EnterAndEscRunNothing) {
    form_.Enter("1", "2", "2");
    // From the first control, three presses of Tab reach L.
    form_.ClickWithMouse(form_.Control("Picture1"));
    ASSERT_TRUE(WaitFor([&] { return form_.FocusName() == "Picture1"; }, 3000));
    form_.TabThrough(3, false);
    ASSERT_EQ(form_.FocusName(), "txtL");
    form_.PressKey(VK_RETURN);
    form_.PressKey(VK_ESCAPE);
    EXPECT_FALSE(form_.AwaitBox(1000).has_value());
    EXPECT_TRUE(IsWindowVisible(form_.Window()));
    ExpectReset();
    EXPECT_EQ(form_.Text("txtL"), "2");
}

struct TabRow {
    std::string name;
    bool printEnabled;
    bool backwards;
};

void PrintTo(const TabRow& row, std::ostream* out) { *out << row.name; }

class WinForm1Tab : public WinForm1, public ::testing::WithParamInterface<TabRow> {};

// A disabled Print is skipped by Tab, so it is removed from the expected list. Backwards, Picture1
// stays last: with Print disabled the list is Command3, Command2, Picture2, Command1, txtL, txtD2,
// txtD1, Picture1.
TEST_P(WinForm1Tab, CyclesInTheDesignOrder) {
    const TabRow& row = GetParam();
    std::vector<std::string> visited = {"txtD1",    "txtD2",    "txtL",     "Command1", "Picture2",
                                        "Command2", "cmdPrint", "Command3", "Picture1"};
    if (!row.printEnabled) visited.erase(std::find(visited.begin(), visited.end(), "cmdPrint"));
    if (row.backwards) {
        visited.pop_back();
        std::reverse(visited.begin(), visited.end());
        visited.push_back("Picture1");
    }
    // Calculate moves the focus, so the picture is clicked to bring it back to Picture1 before the
    // cycle is counted. If that wait fails, the ASSERT below stops the test.
    if (row.printEnabled) {
        EXPECT_FALSE(form_.Calculate("1", "2", "2").has_value());
        ASSERT_TRUE(form_.Enabled("cmdPrint"));
        // Back to the first control, by clicking the picture as a person would.
        form_.ClickWithMouse(form_.Control("Picture1"));
        WaitFor([&] { return form_.FocusName() == "Picture1"; }, 3000);
    }
    ASSERT_EQ(form_.FocusName(), "Picture1");
    // The number of presses equals the list's length, so a full cycle must come back to Picture1.
    EXPECT_EQ(form_.TabThrough(static_cast<int>(visited.size()), row.backwards), visited);
}

INSTANTIATE_TEST_SUITE_P(Rows, WinForm1Tab,
                         ::testing::Values(TabRow{"forward Print disabled", false, false},
                                           TabRow{"backward Print disabled", false, true},
                                           TabRow{"forward Print enabled", true, false},
                                           TabRow{"backward Print enabled", true, true}),
                         RowName<TabRow>);

}  // namespace
}  // namespace quillmere::testing
