// Form1's design table: the controls every edition creates, in tab order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/forms/form1_design.h"
#include "named_control.h"
#include "row_name.h"

namespace quillmere {
namespace {

using testing::NamedControl;

// Returns control names in table order, which is the tab order; with tabStopsOnly set, controls
// whose TabStop is false are skipped.
std::vector<std::string> Names(const FormDesign& form, bool tabStopsOnly) {
    std::vector<std::string> names;
    for (const ControlDesign& control : form.Controls)
        if (!tabStopsOnly || control.TabStop) names.emplace_back(control.Name.Text());
    return names;
}

TEST(Form1Design, TheWindow) {
    const FormDesign& form = Form1Design();
    EXPECT_EQ(form.Name.Text(), "Form1");
    // The client size is kept in twips; dividing by kTwipsPerDesignPixel gives the design size,
    // 623 by 430.
    EXPECT_EQ(form.ClientWidth / kTwipsPerDesignPixel, 623);
    EXPECT_EQ(form.ClientHeight / kTwipsPerDesignPixel, 430);
    EXPECT_EQ(form.FirstFocus.Text(), "Picture1");
    // Enter and Esc run no command.
    EXPECT_EQ(form.DefaultButton, ControlName{});
    EXPECT_EQ(form.CancelButton, ControlName{});
}

// The full table, in tab order: 21 controls, labels included.
TEST(Form1Design, TwentyOneControlsInTabOrder) {
    EXPECT_EQ(
        Names(Form1Design(), false),
        (std::vector<std::string>{"Picture1", "Label2", "Label3",   "Label4",   "txtD1",    "txtD2",   "txtL",
                                  "Command1", "Label5", "Label6",   "Label7",   "lblSi",    "Label12", "lblTheta",
                                  "lblr1",    "lblr2",  "Picture2", "Command2", "cmdPrint", "Label8",  "Command3"}));
}

// Nine tab stops: both picture boxes, the three entry boxes and the four buttons; no label is
// among them.
TEST(Form1Design, LabelsAreNoTabStops) {
    EXPECT_EQ(Names(Form1Design(), true), (std::vector<std::string>{"Picture1", "txtD1", "txtD2", "txtL", "Command1",
                                                                    "Picture2", "Command2", "cmdPrint", "Command3"}));
}

struct PlaceRow {
    const char* name;
    ControlKind kind;
    const char* caption;
    int left, top, width, height;
    double points;
    bool enabled;
};

class ControlPlaces : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(ControlPlaces, AsDesigned) {
    const PlaceRow& row = GetParam();
    const ControlDesign* control = NamedControl(Form1Design(), row.name);
    // NamedControl gives null for a name not in the table; the ASSERT stops the test before it is
    // dereferenced.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Kind, row.kind);
    EXPECT_EQ(control->Caption, row.caption);
    EXPECT_EQ(control->Left, row.left);
    EXPECT_EQ(control->Top, row.top);
    EXPECT_EQ(control->Width, row.width);
    EXPECT_EQ(control->Height, row.height);
    EXPECT_EQ(control->Font.Points, row.points);
    EXPECT_EQ(control->Enabled, row.enabled);
}

// Left, top, width and height are in twips; cmdPrint is the only row that starts disabled.
INSTANTIATE_TEST_SUITE_P(
    Rows, ControlPlaces,
    ::testing::Values(PlaceRow{"Picture1", ControlKind::PictureBox, "", 840, 240, 3780, 1935, 8.25, true},
                      PlaceRow{"Label4", ControlKind::Label, "L", 840, 3960, 150, 360, 13.5, true},
                      PlaceRow{"txtD2", ControlKind::TextBox, "", 1200, 3360, 1095, 375, 12, true},
                      PlaceRow{"Command1", ControlKind::CommandButton, "&Calculate", 2880, 3360, 2055, 375, 8.25, true},
                      PlaceRow{"Label5", ControlKind::Label, "f", 3000, 2760, 165, 345, 14.25, true},
                      PlaceRow{"lblTheta", ControlKind::Label, "", 6120, 4560, 1215, 375, 12, true},
                      PlaceRow{"Picture2", ControlKind::PictureBox, "", 5640, 240, 3405, 4095, 8.25, true},
                      PlaceRow{"Command2", ControlKind::CommandButton, "&Quit", 7920, 5160, 855, 375, 8.25, true},
                      PlaceRow{"cmdPrint", ControlKind::CommandButton, "&Print", 2880, 3960, 2055, 375, 8.25, false},
                      PlaceRow{"Label8", ControlKind::Label,
                               "Note:  Transition prints on the default printer in landscape orientation. ", 480, 4800,
                               4695, 1455, 9.75, true},
                      PlaceRow{"Command3", ControlKind::CommandButton, "&About", 7920, 4560, 855, 375, 8.25, true}),
    testing::RowName<PlaceRow>);

// The symbol face shows "f" and "q" as phi and theta; without it the Greek
// letters stand in.
TEST(Form1Design, GreekSymbols) {
    // Label5 and Label6 use the Symbol face with the symbol charset, and each carries its Greek
    // letter as SymbolStandIn.
    for (const auto& [name, letter] : {std::pair{"Label5", "\u03C6"}, std::pair{"Label6", "\u03B8"}}) {
        SCOPED_TRACE(name);
        const ControlDesign* control = NamedControl(Form1Design(), name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Font.Face, "Symbol");
        EXPECT_TRUE(control->Font.SymbolCharset);
        EXPECT_EQ(control->SymbolStandIn, letter);
    }
}

// Only the phi result keeps the button face; all four have a border.
TEST(Form1Design, ResultFields) {
    // All four result fields have a single-line border and an empty caption; their background
    // differs by field.
    for (const auto& [name, background] :
         {std::pair{"lblSi", ColourRole::ButtonFace}, std::pair{"lblTheta", ColourRole::WindowBack},
          std::pair{"lblr1", ColourRole::WindowBack}, std::pair{"lblr2", ColourRole::WindowBack}}) {
        SCOPED_TRACE(name);
        const ControlDesign* control = NamedControl(Form1Design(), name);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->SingleLineBorder);
        EXPECT_EQ(control->Background, background);
        EXPECT_TRUE(control->Caption.empty());
    }
}

// Checks every control's left edge against 0 and its right and bottom edges against the client
// size, then every ordered pair for overlap.
TEST(Form1Design, NoControlsOverlapAndAllLieInTheWindow) {
    const FormDesign& form = Form1Design();
    for (const ControlDesign& a : form.Controls) {
        EXPECT_GE(a.Left, 0) << a.Name.Text();
        EXPECT_LE(a.Left + a.Width, form.ClientWidth) << a.Name.Text();
        EXPECT_LE(a.Top + a.Height, form.ClientHeight) << a.Name.Text();
        for (const ControlDesign& b : form.Controls) {
            // A control is skipped against itself by address, since it always overlaps itself.
            if (&a == &b) continue;
            // Two rectangles are apart when one lies wholly left, right, above or below the other;
            // edges that touch count as apart because of <=.
            const bool apart = a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left || a.Top + a.Height <= b.Top ||
                               b.Top + b.Height <= a.Top;
            EXPECT_TRUE(apart) << a.Name.Text() << " overlaps " << b.Name.Text();
        }
    }
}

// A name from the About window, and the empty name, both find nothing in Form1's table.
TEST(Form1Design, FindControlOfAnotherWindowsName) {
    EXPECT_EQ(FindControl(Form1Design(), AboutNames::cmdOK), nullptr);
    EXPECT_EQ(FindControl(Form1Design(), ControlName{}), nullptr);
}

}  // namespace
}  // namespace quillmere
