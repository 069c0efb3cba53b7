/*
 * Checks AboutDesign's table of controls against rows written by hand. The first table covers each
 * control's kind, caption, position and size, sizing and tab stop; the second covers colours,
 * font, wrapping, line width and pointer. Further tests check the form's client size, focus and
 * buttons, the order of its controls, and how FindControl treats the indexes of the Line1 array.
 * Rows spell the names out as text and find them through NamedControl, with index -1 for a control
 * outside an array.
 */
#include <ostream>
#include <string>
#include <vector>

#include "named_control.h"
#include "row_name.h"
#include "core/forms/about_design.h"

using namespace quillmere;
using quillmere::testing::NamedControl;

namespace {

// One control's expected place and behaviour, looked up by name and index together.
struct PlaceRow {
    const char* name;
    std::string control;
    int index;
    ControlKind kind;
    std::string caption;
    int left, top, width, height;
    Sizing size;
    bool tabStop;
};

void PrintTo(const PlaceRow& row, std::ostream* os) { *os << row.name; }

class AboutDesignPlaces : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(AboutDesignPlaces, ControlIsWhereTheDesignPutsIt) {
    const PlaceRow& row = GetParam();
    // Both name and index must match, so each Line1 row finds its own element; ASSERT stops the
    // test before a null would be read.
    const ControlDesign* control = NamedControl(AboutDesign(), row.control, row.index);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Kind, row.kind);
    EXPECT_EQ(control->Caption, row.caption);
    EXPECT_EQ(control->Left, row.left);
    EXPECT_EQ(control->Top, row.top);
    EXPECT_EQ(control->Width, row.width);
    EXPECT_EQ(control->Height, row.height);
    EXPECT_EQ(control->Size, row.size);
    EXPECT_EQ(control->TabStop, row.tabStop);
    // Every control in this table is enabled, so no row carries that field.
    EXPECT_TRUE(control->Enabled);
}

constexpr auto kLabel = ControlKind::Label;

// Line1 has two elements: index 1, at top 2745 and width 5684, and index 0, at 2760 and width
// 5669. picIcon, cmdOK and cmdSysInfo are the only tab stops, and Label1 alone carries a text
// caption sized to that text.
INSTANTIATE_TEST_SUITE_P(
    Table, AboutDesignPlaces,
    ::testing::Values(
        PlaceRow{"picIcon sized to its picture", "picIcon", -1, ControlKind::PictureBox, "", 240, 240, 540, 540,
                 Sizing::ToPicture, true},
        PlaceRow{"lblTitle", "lblTitle", -1, kLabel, "", 1050, 240, 3885, 360, Sizing::Fixed, false},
        PlaceRow{"lblVersion", "lblVersion", -1, kLabel, "", 1050, 720, 3885, 225, Sizing::Fixed, false},
        PlaceRow{"lblDescription", "lblDescription", -1, kLabel, "", 1050, 1125, 3885, 1050, Sizing::Fixed, false},
        PlaceRow{"Label1 the web link sized to its text", "Label1", -1, kLabel, "www.ternhollow-rocketry.example", 1680,
                 2400, 2175, 195, Sizing::ToTextCentred, false},
        PlaceRow{"Line1 index 1 the grey line", "Line1", 1, ControlKind::Line, "", 120, 2745, 5684, 0, Sizing::Fixed,
                 false},
        PlaceRow{"Line1 index 0 the white line", "Line1", 0, ControlKind::Line, "", 120, 2760, 5669, 0, Sizing::Fixed,
                 false},
        PlaceRow{"cmdOK", "cmdOK", -1, ControlKind::CommandButton, "OK", 1080, 3000, 1260, 345, Sizing::Fixed, true},
        PlaceRow{"cmdSysInfo", "cmdSysInfo", -1, ControlKind::CommandButton, "&System Info...", 3600, 3000, 1245, 345,
                 Sizing::Fixed, true}),
    quillmere::testing::RowName<PlaceRow>);

// One control's expected look; the face, background, symbol charset and border are the same for
// all controls, so the test checks those fixed rather than per row.
struct LookRow {
    const char* name;
    std::string control;
    int index;
    ColourRole foreground;
    Colour colour;
    double points;
    bool bold, underline, wordWrap;
    int lineWidth;
    Pointer pointer;
};

void PrintTo(const LookRow& row, std::ostream* os) { *os << row.name; }

class AboutDesignLooks : public ::testing::TestWithParam<LookRow> {};

TEST_P(AboutDesignLooks, ControlLooksAsDesigned) {
    const LookRow& row = GetParam();
    const ControlDesign* control = NamedControl(AboutDesign(), row.control, row.index);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Foreground, row.foreground);
    // The colour value is compared even where the role is Default, so those rows give Colour{},
    // the value such a control holds.
    EXPECT_EQ(control->ForegroundRgb, row.colour);
    EXPECT_EQ(control->Background, ColourRole::Default);
    EXPECT_EQ(control->Font.Face, "MS Sans Serif");
    EXPECT_EQ(control->Font.Points, row.points);
    EXPECT_EQ(control->Font.Bold, row.bold);
    EXPECT_EQ(control->Font.Underline, row.underline);
    EXPECT_FALSE(control->Font.SymbolCharset);
    EXPECT_EQ(control->WordWrap, row.wordWrap);
    EXPECT_FALSE(control->SingleLineBorder);
    EXPECT_EQ(control->LineWidthPixels, row.lineWidth);
    EXPECT_EQ(control->MousePointer, row.pointer);
}

constexpr Colour kBlack{0, 0, 0};
constexpr auto kFixed = ColourRole::Fixed;
constexpr auto kArrow = Pointer::Default;

// The two lines are the only rows with a line width, 1 px and 2 px; every other row gives 0.
// Label1 is the only one under a pointing hand.
INSTANTIATE_TEST_SUITE_P(Table, AboutDesignLooks,
                         ::testing::Values(LookRow{"lblTitle black bold 9.75", "lblTitle", -1, kFixed, kBlack, 9.75,
                                                   true, false, false, 0, kArrow},
                                           LookRow{"lblVersion default font and colour", "lblVersion", -1,
                                                   ColourRole::Default, Colour{}, 8.25, false, false, false, 0, kArrow},
                                           LookRow{"lblDescription black and wrapping", "lblDescription", -1, kFixed,
                                                   kBlack, 8.25, false, false, true, 0, kArrow},
                                           LookRow{"Label1 blue bold underlined under a hand", "Label1", -1, kFixed,
                                                   Colour{0, 0, 255}, 8.25, true, true, false, 0,
                                                   Pointer::PointingHand},
                                           LookRow{"Line1 index 1 grey 1 px", "Line1", 1, kFixed, Colour{128, 128, 128},
                                                   8.25, false, false, false, 1, kArrow},
                                           LookRow{"Line1 index 0 white 2 px", "Line1", 0, kFixed,
                                                   Colour{255, 255, 255}, 8.25, false, false, false, 2, kArrow},
                                           LookRow{"cmdOK window font", "cmdOK", -1, ColourRole::Default, Colour{},
                                                   8.25, false, false, false, 0, kArrow},
                                           LookRow{"cmdSysInfo window font", "cmdSysInfo", -1, ColourRole::Default,
                                                   Colour{}, 8.25, false, false, false, 0, kArrow}),
                         quillmere::testing::RowName<LookRow>);

// cmdOK is named three times: it takes the first focus and is both the default and the cancel
// button.
TEST(AboutDesignForm, ClientSizeFocusAndButtons) {
    const FormDesign& form = AboutDesign();
    EXPECT_EQ(form.Name.Text(), "frmAbout");
    EXPECT_EQ(form.ClientWidth, 5730);
    EXPECT_EQ(form.ClientHeight, 3555);
    EXPECT_EQ(form.FirstFocus.Text(), "cmdOK");
    EXPECT_EQ(form.DefaultButton.Text(), "cmdOK");
    EXPECT_EQ(form.CancelButton.Text(), "cmdOK");
    // Looked up through the constant rather than by text, which checks that the constant names the
    // icon the design holds.
    const ControlDesign* icon = FindControl(form, AboutNames::picIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Shows, Picture::RocketIcon);
    EXPECT_FALSE(icon->SingleLineBorder);
}

// Controls are listed in tab order with the two lines last, index 1 before index 0; an element of
// an array prints as Name(index) and any other control as its bare name.
TEST(AboutDesignForm, TabOrderThenTheLines) {
    std::vector<std::string> order;
    for (const ControlDesign& control : AboutDesign().Controls)
        order.push_back(std::string(control.Name.Text()) +
                        (control.Index >= 0 ? "(" + std::to_string(control.Index) + ")" : ""));
    EXPECT_EQ(order, (std::vector<std::string>{"cmdOK", "picIcon", "cmdSysInfo", "lblDescription", "lblTitle",
                                               "lblVersion", "Label1", "Line1(1)", "Line1(0)"}));
}

// Without an index, FindControl returns the first Line1 in the list, which is index 1, not 0. An
// index that no element has gives null, and so does index 0 on cmdOK, which is not in an array.
TEST(AboutDesignForm, FindControlByIndex) {
    EXPECT_EQ(FindControl(AboutDesign(), AboutNames::Line1)->Index, 1);
    EXPECT_EQ(FindControl(AboutDesign(), AboutNames::Line1, 0)->Index, 0);
    EXPECT_EQ(FindControl(AboutDesign(), AboutNames::Line1, 2), nullptr);
    EXPECT_EQ(FindControl(AboutDesign(), AboutNames::cmdOK, 0), nullptr);
}

}  // namespace
