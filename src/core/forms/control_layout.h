#pragma once

// The design of a window as constant data: each control with its kind, its
// caption, its place in twips and its look, listed in tab order, so that
// every edition creates the same controls in the same order from one table.

#include <span>
#include <string_view>

#include "core/drawing/colour.h"
#include "core/forms/control_names.h"

namespace quillmere {

inline constexpr int kTwipsPerInch = 1440;
// Designs are drawn at 15 twips to the pixel, that is 96 dpi.
inline constexpr int kTwipsPerDesignPixel = 15;

enum class ControlKind { Label, TextBox, CommandButton, PictureBox, Line };

// Colours that follow the system scheme, or one of the design's own.
enum class ColourRole {
    Default,     // what the toolkit gives that kind of control
    ButtonFace,  // system colour 15: the face of windows and buttons
    WindowBack,  // system colour 5: the background of text boxes
    Fixed,       // the control's RGB value
};

struct FontDesign {
    std::string_view Face = "MS Sans Serif";
    double Points = 8.25;
    bool Bold = false;
    bool Underline = false;
    // Character set 2: the face maps Latin letters to symbols ("f" shows as
    // phi). A front-end without that face shows SymbolStandIn in an ordinary
    // sans-serif face instead.
    bool SymbolCharset = false;

    bool operator==(const FontDesign&) const = default;
};

// The pictures of the program's resources that a picture box can show.
enum class Picture { None, SideView, FlatPattern, RocketIcon };

// The mouse pointer over a control.
enum class Pointer { Default, PointingHand };

enum class Sizing {
    Fixed,          // the table's width and height
    ToText,         // one line at the size the caption needs in its font
    ToTextCentred,  // as ToText, at the top and horizontal centre of the table's
                    // rectangle, the text centred too
    ToPicture,      // the picture plus the border
};

struct ControlDesign {
    ControlName Name{};
    ControlKind Kind = ControlKind::Label;
    std::string_view Caption{};  // "&" marks a button's access key
    int Left = 0, Top = 0;       // twips; a line's first point
    int Width = 0, Height = 0;   // twips; a line: its second point's x, and 0
    FontDesign Font{};
    Sizing Size = Sizing::Fixed;
    std::string_view SymbolStandIn{};   // the caption's meaning, for SymbolCharset
    std::string_view AccessibleName{};  // what a screen reader calls a field
    bool SingleLineBorder = false;
    bool WordWrap = false;
    bool Enabled = true;
    bool TabStop = false;  // buttons, text boxes and picture boxes
    ColourRole Background = ColourRole::Default;
    ColourRole Foreground = ColourRole::Default;
    Colour BackgroundRgb{};
    Colour ForegroundRgb{};
    Picture Shows = Picture::None;
    int Index = -1;           // a control array's member index
    int LineWidthPixels = 0;  // a line's width
    Pointer MousePointer = Pointer::Default;
};

struct FormDesign {
    ControlName Name{};
    int ClientWidth = 0, ClientHeight = 0;      // twips
    std::span<const ControlDesign> Controls{};  // in tab order
    ControlName FirstFocus{};                   // the control that has the focus at start
    ControlName DefaultButton{};                // Enter clicks it; ControlName{}: none
    ControlName CancelButton{};                 // Esc clicks it; ControlName{}: none
};

// The control of a design by name (the first member of an array); null when
// there is none.
const ControlDesign* FindControl(const FormDesign& form, ControlName name);
// The member of a control array with that index; null when there is none.
const ControlDesign* FindControl(const FormDesign& form, ControlName name, int index);

// Whether a view of the window shows that name: one of its controls, or the
// window's own name, which stands for its caption.
bool HasControl(const FormDesign& form, ControlName name);

}  // namespace quillmere
