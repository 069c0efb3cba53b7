#include "windows/printing/gdi_surface.h"

#include <algorithm>
#include <cmath>

#include "windows/toolkit/colour_ref.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::win {
namespace {

int Dots(double value) { return static_cast<int>(std::lround(value)); }

// A sans face that every printer driver has or substitutes, Wine's
// PostScript driver as its built-in Helvetica.
constexpr const wchar_t* kSansFace = L"Arial";

}  // namespace

GdiSurface::GdiSurface(HDC dc)
        : dc_(dc),
          saved_(SaveDC(dc)),
          dotsPerInchX_(GetDeviceCaps(dc, LOGPIXELSX)),
          dotsPerInchY_(GetDeviceCaps(dc, LOGPIXELSY)),
          offset_{GetDeviceCaps(dc, PHYSICALOFFSETX), GetDeviceCaps(dc, PHYSICALOFFSETY)} {
    SetBkMode(dc_, TRANSPARENT);
    SetTextAlign(dc_, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
    SetPen(Pen{});
    SetFontPoints(10);
}

GdiSurface::~GdiSurface() {
    // The context's own objects back in before ours go.
    RestoreDC(dc_, saved_);
    for (const auto& [pen, handle] : pens_) DeleteObject(handle);
    for (const auto& [points, handle] : fonts_) DeleteObject(handle);
}

// Down, the surface's dots are as long as across: a device with fewer rows
// to the inch than columns has its rows counted from them.
POINT GdiSurface::Device(Point paper) const {
    return {Dots(paper.X) - offset_.x, Dots(paper.Y * dotsPerInchY_ / dotsPerInchX_) - offset_.y};
}

HPEN GdiSurface::PenFor(const Pen& pen) {
    for (const auto& [made, handle] : pens_)
        if (made == pen) return handle;
    const LOGBRUSH brush{BS_SOLID, ColorRefOf(pen.Ink), 0};
    std::vector<DWORD> dashes;
    for (double length : pen.DashDots) dashes.push_back(static_cast<DWORD>(std::max(1L, std::lround(length))));
    const DWORD style = dashes.empty() ? PS_SOLID : PS_USERSTYLE;
    HPEN handle = nullptr;
    if (pen.WidthDots <= 0) {
        // A hairline: one dot on this device, whatever the transform.
        handle = ExtCreatePen(PS_COSMETIC | style, 1, &brush, static_cast<DWORD>(dashes.size()),
                              dashes.empty() ? nullptr : dashes.data());
    } else {
        handle = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER | style,
                              static_cast<DWORD>(std::max(1L, std::lround(pen.WidthDots))), &brush,
                              static_cast<DWORD>(dashes.size()), dashes.empty() ? nullptr : dashes.data());
    }
    if (!handle)
        handle = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    else
        pens_.emplace_back(pen, handle);
    return handle;
}

void GdiSurface::SetPen(const Pen& pen) {
    SelectObject(dc_, PenFor(pen));
    SetTextColor(dc_, ColorRefOf(pen.Ink));
}

void GdiSurface::TracePath(const FigurePath& path) {
    BeginPath(dc_);
    for (const PathElement& element : path.Elements()) {
        switch (element.Is) {
            case PathElement::Kind::Move: {
                const POINT to = Device(element.To);
                MoveToEx(dc_, to.x, to.y, nullptr);
                break;
            }
            case PathElement::Kind::Line: {
                const POINT to = Device(element.To);
                LineTo(dc_, to.x, to.y);
                break;
            }
            case PathElement::Kind::Cubic: {
                const POINT cubic[3] = {Device(element.Control1), Device(element.Control2), Device(element.To)};
                PolyBezierTo(dc_, cubic, 3);
                break;
            }
            case PathElement::Kind::Close:
                CloseFigure(dc_);
                break;
        }
    }
    EndPath(dc_);
}

void GdiSurface::StrokePath(const FigurePath& path) {
    if (path.IsEmpty()) return;
    TracePath(path);
    // One stroke of the whole path: a dashed pen's pattern runs on through
    // its corners and pieces.
    ::StrokePath(dc_);
}

// The context fills odd-even (ALTERNATE) unless told otherwise; the brush
// goes back out before it is deleted, so that the pen and brush in force
// are the surface's own again.
void GdiSurface::FillPath(const FigurePath& path, const Colour& colour) {
    if (path.IsEmpty()) return;
    HBRUSH brush = CreateSolidBrush(ColorRefOf(colour));
    if (!brush) return;
    const HGDIOBJ kept = SelectObject(dc_, brush);
    TracePath(path);
    ::FillPath(dc_);
    SelectObject(dc_, kept);
    DeleteObject(brush);
}

void GdiSurface::StrokeLine(const Line& line) {
    const POINT from = Device(line.From);
    const POINT to = Device(line.To);
    BeginPath(dc_);
    MoveToEx(dc_, from.x, from.y, nullptr);
    LineTo(dc_, to.x, to.y);
    EndPath(dc_);
    ::StrokePath(dc_);
}

HFONT GdiSurface::FontFor(double points) {
    for (const auto& [size, handle] : fonts_)
        if (size == points) return handle;
    LOGFONTW font{};
    // A negative height asks for the character height, as a point size is.
    font.lfHeight = -std::max(1, Dots(points * dotsPerInchY_ / 72));
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    wcscpy_s(font.lfFaceName, LF_FACESIZE, kSansFace);
    HFONT handle = CreateFontIndirectW(&font);
    if (!handle) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts_.emplace_back(points, handle);
    return handle;
}

void GdiSurface::SetFontPoints(double points) { SelectObject(dc_, FontFor(points)); }

FontMetrics GdiSurface::Metrics() const {
    TEXTMETRICW metrics{};
    if (!GetTextMetricsW(dc_, &metrics)) return {};
    return {static_cast<double>(metrics.tmAscent), static_cast<double>(metrics.tmDescent),
            static_cast<double>(metrics.tmHeight + metrics.tmExternalLeading)};
}

double GdiSurface::Advance(std::string_view text) const {
    const std::wstring wide = Widen(text);
    SIZE extent{};
    if (wide.empty() || !GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &extent)) return 0;
    return extent.cx;
}

void GdiSurface::DrawTextAt(Point baseline, std::string_view text) {
    const std::wstring wide = Widen(text);
    const POINT at = Device(baseline);
    TextOutW(dc_, at.x, at.y, wide.c_str(), static_cast<int>(wide.size()));
}

void GdiSurface::ClipRect(const Rect& box) {
    const POINT topLeft = Device(box.TopLeft);
    const POINT bottomRight = Device(box.BottomRight());
    IntersectClipRect(dc_, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

// The context keeps pen, font, text colour and clip itself.
void GdiSurface::Save() { SaveDC(dc_); }
void GdiSurface::Restore() { RestoreDC(dc_, -1); }

}  // namespace quillmere::win
