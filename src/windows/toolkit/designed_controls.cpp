/*
 * Creates a form's child windows from its design at the screen's resolution and keeps what they
 * need afterwards. Create turns each control's twips into dots, picks a window class and styles,
 * and sizes text-fitted labels by measuring them first. It then records each window with its id
 * and any fixed-colour brush, sharing fonts between controls of equal design. Find and FindById
 * look windows up later, and ColourControl sets a child's text and back colours and returns the
 * brush to paint it with. Fonts and brushes live until the object is destroyed, and each record
 * points into the FormDesign, which must outlive it.
 */
#include "windows/toolkit/designed_controls.h"

#include <cmath>

#include "windows/toolkit/colour_ref.h"
#include "windows/toolkit/picture_box.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::windows_edition {
namespace {

// The symbol face maps Latin letters to Greek ones; the Unicode letters of
// SymbolStandIn show the same in a face that has Greek.
constexpr const wchar_t* kGreekFace = L"Tahoma";

HFONT MakeFont(const FontDesign& font, int dotsPerInch) {
    // A negative height asks GDI for the character height rather than the cell's: 8 points at 96
    // dpi is 8 × 96 / 72 ≈ 10.67, rounded to 11, giving -11.
    const int height = -static_cast<int>(std::lround(font.Points * dotsPerInch / 72.0));
    // A symbol-charset font is drawn in kGreekFace, with the caption switched to SymbolStandIn by
    // CaptionOf.
    const std::wstring face = font.SymbolCharset ? std::wstring(kGreekFace) : Widen(font.Face);
    return CreateFontW(height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, font.Underline ? TRUE : FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, face.c_str());
}

std::wstring CaptionOf(const ControlDesign& design) {
    return Widen(design.Font.SymbolCharset ? design.SymbolStandIn : design.Caption);
}

COLORREF ColourOf(ColourRole role, const Colour& fixed, int systemDefault) {
    switch (role) {
        case ColourRole::ButtonFace:
            return GetSysColor(COLOR_BTNFACE);
        case ColourRole::WindowBack:
            return GetSysColor(COLOR_WINDOW);
        case ColourRole::Fixed:
            return ColorRefOf(fixed);
        case ColourRole::Default:
            break;
    }
    // Default takes the system colour index that the caller gives for the control's kind.
    return GetSysColor(systemDefault);
}

SIZE TextExtent(HDC dc, HFONT font, const std::wstring& text) {
    // The previous font is selected back so the measuring context is left as it was found.
    HGDIOBJ kept = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, kept);
    return size;
}

struct Window {
    const wchar_t* ClassName;
    DWORD Style;
    DWORD ExtendedStyle;
};

Window WindowOf(const ControlDesign& design) {
    DWORD common = WS_CHILD | WS_VISIBLE | (design.TabStop ? WS_TABSTOP : 0) | (design.Enabled ? 0 : WS_DISABLED);
    switch (design.Kind) {
        case ControlKind::TextBox:
            return {L"EDIT", common | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case ControlKind::CommandButton:
            return {L"BUTTON", common | BS_PUSHBUTTON, 0};

        case ControlKind::Label:
        case ControlKind::Line:
        case ControlKind::PictureBox:
            break;
    }
    // Labels show their text as it is: no "&" access keys of their own.
    const DWORD wrap = design.WordWrap || design.Size == Sizing::Fixed ? SS_LEFT : SS_LEFTNOWORDWRAP;
    // Centred sizing overrides the wrap choice; a fixed or word-wrapped label wraps, and any other
    // stays on one line.
    const DWORD align = design.Size == Sizing::ToTextCentred ? SS_CENTER : wrap;
    // A label with a pointer of its own is clicked, as a link is.
    const DWORD clicks = design.MousePointer != Pointer::Default ? SS_NOTIFY : 0;
    return {L"STATIC", common | SS_NOPREFIX | align | clicks | (design.SingleLineBorder ? SS_SUNKEN : 0), 0};
}

}  // namespace

// MulDiv rounds and keeps the product in 64 bits, so large twip values do not overflow.
int TwipsToDots(int twips, int dotsPerInch) { return MulDiv(twips, dotsPerInch, kTwipsPerInch); }

int ScreenDotsPerInch() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // A failed or zero reading falls back to 96.
    return dpi > 0 ? dpi : 96;
}

DesignedControls::~DesignedControls() {
    // Child windows do not own the fonts given by WM_SETFONT, so the windows must be gone or
    // unused before this runs.
    for (const auto& [design, font] : fonts_) DeleteObject(font);
    for (HBRUSH brush : brushes_) DeleteObject(brush);
}

void DesignedControls::Create(HWND parent, const FormDesign& design, const BitmapOfPicture& pictures) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    RegisterPictureBoxClass(instance);
    const int dpi = ScreenDotsPerInch();
    const auto dots = [dpi](int twips) { return TwipsToDots(twips, dpi); };
    // Labels sized to their text are measured before they are made, so that
    // each child is created once at its place: under Wine every later move is
    // a round trip to the server and a recalculation of the child's frame.
    HDC measuring = CreateCompatibleDC(nullptr);
    // Ids run up by one from kFirstControlId over created controls; lines make no window and take
    // no id.
    int id = kFirstControlId;
    for (const ControlDesign& control : design.Controls) {
        if (control.Kind == ControlKind::Line) continue;
        HWND window = nullptr;
        if (control.Kind == ControlKind::PictureBox) {
            window =
                CreatePictureBox(parent, id, dots(control.Left), dots(control.Top), pictures(control.Shows), instance);
        } else {
            const Window kind = WindowOf(control);
            const std::wstring caption = CaptionOf(control);
            HFONT font = FontFor(control.Font, dpi);
            RECT place{dots(control.Left), dots(control.Top), dots(control.Left) + dots(control.Width),
                       dots(control.Top) + dots(control.Height)};
            if (control.Size == Sizing::ToText || control.Size == Sizing::ToTextCentred) {
                const SIZE text = TextExtent(measuring, font, caption);
                // The text is centred within the design width: a 100-dot width with 60-dot text
                // moves left by 20 and ends 60 dots later.
                if (control.Size == Sizing::ToTextCentred) place.left += (dots(control.Width) - text.cx) / 2;
                place.right = place.left + text.cx;
                place.bottom = place.top + text.cy;
            }
            window = CreateWindowExW(kind.ExtendedStyle, kind.ClassName, caption.c_str(), kind.Style, place.left,
                                     place.top, place.right - place.left, place.bottom - place.top, parent,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
            SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
        if (control.Kind == ControlKind::CommandButton && control.Name == design.DefaultButton)
            SendMessageW(window, BM_SETSTYLE, BS_DEFPUSHBUTTON, FALSE);
        HBRUSH fixed = nullptr;
        if (control.Background == ColourRole::Fixed) {
            fixed = CreateSolidBrush(ColorRefOf(control.BackgroundRgb));
            brushes_.push_back(fixed);
        }
        // The record keeps a pointer into design.Controls, so that vector must not change while
        // these controls exist.
        controls_.push_back({&control, window, id, fixed});
        ++id;
    }
    DeleteDC(measuring);
}

HFONT DesignedControls::FontFor(const FontDesign& design, int dotsPerInch) {
    for (const auto& [made, font] : fonts_)
        if (made == design) return font;
    // One font is made per distinct design; a later call with another dpi still gets the font made
    // at the first.
    return fonts_.emplace_back(design, MakeFont(design, dotsPerInch)).second;
}

HWND DesignedControls::Find(ControlName name) const {
    for (const DesignedControl& control : controls_)
        if (control.Design->Name == name) return control.Window;
    return nullptr;
}

const DesignedControl* DesignedControls::FindById(int id) const {
    for (const DesignedControl& control : controls_)
        if (control.Id == id) return &control;
    return nullptr;
}

// Returns null when the child is not one made here.
HBRUSH DesignedControls::ColourControl(HWND child, HDC dc) const {
    for (const DesignedControl& control : controls_) {
        if (control.Window != child) continue;
        const ControlDesign& design = *control.Design;
        const int systemBack = design.Kind == ControlKind::TextBox ? COLOR_WINDOW : COLOR_BTNFACE;
        const COLORREF back = ColourOf(design.Background, design.BackgroundRgb, systemBack);
        SetTextColor(dc, ColourOf(design.Foreground, design.ForegroundRgb,
                                  design.Kind == ControlKind::TextBox ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
        SetBkColor(dc, back);
        // System colours have their brushes already; a fixed one was made
        // with the control.
        if (control.FixedBrush) return control.FixedBrush;
        // Brushes from GetSysColorBrush belong to the system and are not deleted; WindowBack uses
        // the window brush, and other roles use the kind's own.
        return GetSysColorBrush(design.Background == ColourRole::WindowBack ? COLOR_WINDOW : systemBack);
    }
    return nullptr;
}

}  // namespace quillmere::windows_edition
