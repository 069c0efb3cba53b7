/*
 * Builds Form1's design as one constexpr table. Small helpers fix the shared look of each kind of
 * control (font, height, sizing, colour, tab stop), so each row of the table gives only its name,
 * caption and place. kControls lists the twenty-one controls in tab order, and kForm1 adds the
 * client size, the first focus and the absent default and cancel buttons. Form1Design hands out
 * that one static object.
 */
#include "core/forms/form1_design.h"

#include <array>

#include "core/forms/form1_texts.h"

namespace quillmere {
namespace {

// Latin captions such as D1 and r2, at 13.5 points in the window's face.
constexpr FontDesign kSymbolLetters{.Face = "MS Sans Serif", .Points = 13.5};
constexpr FontDesign kGreekLetters{.Face = "Symbol", .Points = 14.25, .SymbolCharset = true};
constexpr FontDesign kFields{.Face = "MS Sans Serif", .Points = 12};
// All defaults: MS Sans Serif at 8.25 points, not bold; the buttons use it.
constexpr FontDesign kWindowFont{};
constexpr FontDesign kNoteFont{.Face = "MS Sans Serif", .Points = 9.75, .Bold = true};

// Under Sizing::ToText the label takes one line at the size its caption needs, so the width and
// height given here only set its rectangle in the table.
constexpr ControlDesign SymbolLabel(ControlName name, std::string_view caption, int left, int top, int width,
                                    int height) {
    return {.Name = name,
            .Kind = ControlKind::Label,
            .Caption = caption,
            .Left = left,
            .Top = top,
            .Width = width,
            .Height = height,
            .Font = kSymbolLetters,
            .Size = Sizing::ToText,
            .Background = ColourRole::ButtonFace};
}

// greek is the real letter, stored as SymbolStandIn, and it also serves as the accessible meaning
// of the "f" or "q" caption; every Greek label gets a height of 345 twips.
constexpr ControlDesign GreekLabel(ControlName name, std::string_view caption, std::string_view greek, int left,
                                   int top, int width) {
    return {.Name = name,
            .Kind = ControlKind::Label,
            .Caption = caption,
            .Left = left,
            .Top = top,
            .Width = width,
            .Height = 345,
            .Font = kGreekLetters,
            .Size = Sizing::ToText,
            .SymbolStandIn = greek,
            .Background = ColourRole::ButtonFace};
}

// Every input box sits at left 1200 and is 1095 x 375 twips, so only its top differs: D1 at 2760,
// D2 at 3360, L at 3960, which puts the rows 600 twips apart.
constexpr ControlDesign InputBox(ControlName name, std::string_view accessibleName, int top) {
    return {.Name = name,
            .Kind = ControlKind::TextBox,
            .Left = 1200,
            .Top = top,
            .Width = 1095,
            .Height = 375,
            .Font = kFields,
            .AccessibleName = accessibleName,
            .TabStop = true,
            .Background = ColourRole::WindowBack};
}

// A result is a bordered label with no tab stop, 1215 x 375 twips; the caller picks its
// background, so phi can keep the button face while the other results take the text-box
// background.
constexpr ControlDesign ResultField(ControlName name, std::string_view accessibleName, ColourRole background, int left,
                                    int top) {
    return {.Name = name,
            .Kind = ControlKind::Label,
            .Left = left,
            .Top = top,
            .Width = 1215,
            .Height = 375,
            .Font = kFields,
            .AccessibleName = accessibleName,
            .SingleLineBorder = true,
            .Background = background};
}

// Buttons take the window's default font and a height of 375 twips; enabled defaults to true, so
// only Print passes false and starts disabled until a Calculate succeeds.
constexpr ControlDesign Button(ControlName name, std::string_view caption, int left, int top, int width,
                               bool enabled = true) {
    return {.Name = name,
            .Kind = ControlKind::CommandButton,
            .Caption = caption,
            .Left = left,
            .Top = top,
            .Width = width,
            .Height = 375,
            .Font = kWindowFont,
            .Enabled = enabled,
            .TabStop = true};
}

// Picture boxes take a tab stop, and under ToPicture their size follows the picture plus the
// border rather than the width and height given.
constexpr ControlDesign Diagram(ControlName name, Picture picture, int left, int top, int width, int height) {
    return {.Name = name,
            .Kind = ControlKind::PictureBox,
            .Left = left,
            .Top = top,
            .Width = width,
            .Height = height,
            .Size = Sizing::ToPicture,
            .TabStop = true,
            .Shows = picture};
}

// The phi result keeps the face of the window, unlike the other three.
constexpr std::array kControls{
    Diagram(Form1Names::Picture1, Picture::SideView, 840, 240, 3780, 1935),
    SymbolLabel(Form1Names::Label2, "D1", 600, 2760, 345, 360),
    SymbolLabel(Form1Names::Label3, "D2", 600, 3360, 345, 360),
    SymbolLabel(Form1Names::Label4, "L", 840, 3960, 150, 360),
    InputBox(Form1Names::txtD1, "D1", 2760),
    InputBox(Form1Names::txtD2, "D2", 3360),
    InputBox(Form1Names::txtL, "L", 3960),
    Button(Form1Names::Command1, "&Calculate", 2880, 3360, 2055),
    GreekLabel(Form1Names::Label5, "f", "\u03C6", 3000, 2760, 165),
    GreekLabel(Form1Names::Label6, "q", "\u03B8", 5640, 4560, 150),
    SymbolLabel(Form1Names::Label7, "r1", 5640, 5160, 240, 360),
    ResultField(Form1Names::lblSi, "\u03C6", ColourRole::ButtonFace, 3480, 2760),
    SymbolLabel(Form1Names::Label12, "r2", 5640, 5760, 240, 360),
    ResultField(Form1Names::lblTheta, "\u03B8", ColourRole::WindowBack, 6120, 4560),
    ResultField(Form1Names::lblr1, "r1", ColourRole::WindowBack, 6120, 5160),
    ResultField(Form1Names::lblr2, "r2", ColourRole::WindowBack, 6120, 5760),
    Diagram(Form1Names::Picture2, Picture::FlatPattern, 5640, 240, 3405, 4095),
    Button(Form1Names::Command2, "&Quit", 7920, 5160, 855),
    Button(Form1Names::cmdPrint, "&Print", 2880, 3960, 2055, /*enabled=*/false),
    ControlDesign{.Name = Form1Names::Label8,
                  .Kind = ControlKind::Label,
                  .Caption = kNote,
                  .Left = 480,
                  .Top = 4800,
                  .Width = 4695,
                  .Height = 1455,
                  .Font = kNoteFont,
                  .WordWrap = true,
                  .Background = ColourRole::ButtonFace},
    Button(Form1Names::Command3, "&About", 7920, 4560, 855),
};

// Both buttons are ControlName{}, so Enter and Esc click nothing, and Picture1, first in tab
// order, has the focus at start.
constexpr FormDesign kForm1{.Name = Form1Names::Form1,
                            .ClientWidth = 9345,
                            .ClientHeight = 6450,
                            .Controls = kControls,
                            .FirstFocus = Form1Names::Picture1,
                            .DefaultButton = {},
                            .CancelButton = {}};

}  // namespace

// Returns a reference to the one constexpr object, so it stays valid for the whole run and every
// caller reads the same table.
const FormDesign& Form1Design() { return kForm1; }

}  // namespace quillmere
