#pragma once

// A window's controls made from its design table: one child window per
// control, created in the table's order so that the z-order is the tab order,
// placed at twips scaled to the screen's dots per inch.

#include <windows.h>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/forms/control_layout.h"

namespace quillmere::windows_edition {

// Control ids start past IDOK and IDCANCEL, which the dialog manager sends
// for Enter and Esc: no control answers to those.
inline constexpr int kFirstControlId = 100;

using BitmapOfPicture = std::function<HBITMAP(Picture)>;

struct DesignedControl {
    const ControlDesign* Design = nullptr;
    HWND Window = nullptr;
    int Id = 0;
    HBRUSH FixedBrush = nullptr;  // a design colour of its own
};

class DesignedControls {
public:
    DesignedControls() = default;
    DesignedControls(const DesignedControls&) = delete;
    DesignedControls& operator=(const DesignedControls&) = delete;
    ~DesignedControls();

    void Create(HWND parent, const FormDesign& design, const BitmapOfPicture& pictures);

    // Null when the design has no control of that name.
    HWND Find(ControlName name) const;
    const DesignedControl* FindById(int id) const;
    const std::vector<DesignedControl>& All() const { return controls_; }

    // The brush for WM_CTLCOLORSTATIC / WM_CTLCOLOREDIT of a child, its text
    // colour set on the dc; null for a window that is none of ours.
    HBRUSH ColourControl(HWND child, HDC dc) const;

private:
    HFONT FontFor(const FontDesign& design, int dotsPerInch);

    std::vector<DesignedControl> controls_;
    // One font for each design of font: most controls share one.
    std::vector<std::pair<FontDesign, HFONT>> fonts_;
    std::vector<HBRUSH> brushes_;
};

// Twips to device dots at the screen's density (96 dpi: 15 twips a dot).
int TwipsToDots(int twips, int dotsPerInch);
int ScreenDotsPerInch();

}  // namespace quillmere::windows_edition
