/*
 * Describes the About dialog as constant data: fonts and colours, plus one fixed array of controls
 * built by small constexpr helpers. That array is wrapped in a single form design, which
 * AboutDesign hands out by reference. Positions and sizes are in twips. The array's order is the
 * tab order, and lookups by name return the first match in it.
 */
#include "core/forms/about_design.h"

#include <array>

#include "core/about/about_texts.h"

namespace quillmere {
namespace {

constexpr FontDesign kWindowFont{};
constexpr FontDesign kTitleFont{.Face = "MS Sans Serif", .Points = 9.75, .Bold = true};
constexpr FontDesign kLinkFont{.Face = "MS Sans Serif", .Points = 8.25, .Bold = true, .Underline = true};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kGrey{128, 128, 128};
constexpr Colour kWhite{255, 255, 255};

// Every button sits on one row at top 3000 and is 345 high, so its bottom at 3345 leaves 210 twips
// of the 3555 client height below it.
constexpr ControlDesign Button(ControlName name, std::string_view caption, int left, int width) {
    return {.Name = name,
            .Kind = ControlKind::CommandButton,
            .Caption = caption,
            .Left = left,
            .Top = 3000,
            .Width = width,
            .Height = 345,
            .Font = kWindowFont,
            .TabStop = true};
}

// A Fixed foreground is black.
constexpr ControlDesign TextLabel(ControlName name, int top, int height, FontDesign font, ColourRole foreground,
                                  bool wordWrap = false) {
    // Every text label starts at left 1050, clear of the icon, which spans 240 to 780, and is 3885
    // wide.
    return {.Name = name,
            .Kind = ControlKind::Label,
            .Left = 1050,
            .Top = top,
            .Width = 3885,
            .Height = height,
            .Font = font,
            .WordWrap = wordWrap,
            .Foreground = foreground,
            .ForegroundRgb = foreground == ColourRole::Fixed ? kBlack : Colour{}};
}

// Lines: from (Left, Top) to (Width, Top).
constexpr ControlDesign Line(int index, int top, int right, Colour colour, int widthPixels) {
    // Both lines are named Line1 and told apart by Index, so FindControl without an index finds
    // the grey one, listed first. The white one lies 15 twips lower, one pixel at 96 dpi, and ends
    // 15 twips sooner.
    return {.Name = AboutNames::Line1,
            .Kind = ControlKind::Line,
            .Left = 120,
            .Top = top,
            .Width = right,
            .Height = 0,
            .Foreground = ColourRole::Fixed,
            .ForegroundRgb = colour,
            .Index = index,
            .LineWidthPixels = widthPixels};
}

// In tab order; labels take no focus, so Tab passes over them. The two lines
// make an etched separator: grey with white just below it.
constexpr std::array kControls{
    Button(AboutNames::cmdOK, "OK", 1080, 1260),
    ControlDesign{.Name = AboutNames::picIcon,
                  .Kind = ControlKind::PictureBox,
                  .Left = 240,
                  .Top = 240,
                  .Width = 540,
                  .Height = 540,
                  .Size = Sizing::ToPicture,
                  .TabStop = true,
                  .Shows = Picture::RocketIcon},
    Button(AboutNames::cmdSysInfo, "&System Info...", 3600, 1245),
    TextLabel(AboutNames::lblDescription, 1125, 1050, kWindowFont, ColourRole::Fixed, /*wordWrap=*/true),
    TextLabel(AboutNames::lblTitle, 240, 360, kTitleFont, ColourRole::Fixed),
    TextLabel(AboutNames::lblVersion, 720, 225, kWindowFont, ColourRole::Default),
    ControlDesign{.Name = AboutNames::Label1,
                  .Kind = ControlKind::Label,
                  .Caption = kWebSiteHost,
                  .Left = 1680,
                  .Top = 2400,
                  .Width = 2175,
                  .Height = 195,
                  .Font = kLinkFont,
                  .Size = Sizing::ToTextCentred,
                  .Foreground = ColourRole::Fixed,
                  .ForegroundRgb = kBlue,
                  .MousePointer = Pointer::PointingHand},
    Line(1, 2745, 5684, kGrey, 1),
    Line(0, 2760, 5669, kWhite, 2),
};

// OK is the first focus, the default button and the cancel button, so Enter and Escape both press
// it.
constexpr FormDesign kAbout{.Name = AboutNames::frmAbout,
                            .ClientWidth = 5730,
                            .ClientHeight = 3555,
                            .Controls = kControls,
                            .FirstFocus = AboutNames::cmdOK,
                            .DefaultButton = AboutNames::cmdOK,
                            .CancelButton = AboutNames::cmdOK};

}  // namespace

// Returns the one static design, so the reference stays valid for the program's whole life.
const FormDesign& AboutDesign() { return kAbout; }

}  // namespace quillmere
