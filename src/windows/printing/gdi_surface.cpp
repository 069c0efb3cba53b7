#include "windows/printing/gdi_surface.h"

#include <algorithm>
#include <cmath>

#include "core/drawing/fallback_faces.h"
#include "windows/toolkit/colour_ref.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::windows_edition {
namespace {

int Dots(double value) { return static_cast<int>(std::lround(value)); }

// A sans face that every printer driver has or substitutes, Wine's
// PostScript driver as its built-in Helvetica.
constexpr const wchar_t* kSansFace = L"Arial";

// What GetGlyphIndicesW gives, when asked to mark them, for the letters a
// font has no glyph of.
constexpr WORD kMissingGlyph = 0xFFFF;

// For each letter, whether the context's font has no glyph for it; none is
// when the system cannot tell.
std::vector<bool> MissingIn(HDC dc, const std::wstring& text) {
    std::vector<WORD> glyphs(text.size(), 0);
    if (text.empty() || GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
        return std::vector<bool>(text.size(), false);
    std::vector<bool> missing(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) missing[i] = glyphs[i] == kMissingGlyph;
    return missing;
}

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
    for (const MadeFont& font : fonts_) DeleteObject(font.Handle);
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

HFONT GdiSurface::FontFor(double points, std::wstring_view face) const {
    for (const MadeFont& made : fonts_)
        if (made.Points == points && made.Face == face) return made.Handle;
    LOGFONTW font{};
    // A negative height asks for the character height, as a point size is.
    font.lfHeight = -std::max(1, Dots(points * dotsPerInchY_ / 72));
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    // A name that does not fit is no face of the system's.
    if (face.size() >= LF_FACESIZE) return nullptr;
    face.copy(font.lfFaceName, face.size());
    HFONT handle = CreateFontIndirectW(&font);
    if (!handle) return nullptr;
    fonts_.push_back({points, std::wstring(face), handle});
    return handle;
}

void GdiSurface::SetFontPoints(double points) {
    const HFONT font = FontFor(points, kSansFace);
    SelectObject(dc_, font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

FontMetrics GdiSurface::Metrics() const {
    TEXTMETRICW metrics{};
    if (!GetTextMetricsW(dc_, &metrics)) return {};
    return {static_cast<double>(metrics.tmAscent), static_cast<double>(metrics.tmDescent),
            static_cast<double>(metrics.tmHeight + metrics.tmExternalLeading)};
}

// The first fallback face at the font's size that has every one of the
// letters; the font itself when none has them, or when it is not ours.
HFONT GdiSurface::FallbackFor(HFONT font, const std::wstring& letters) const {
    const auto made =
        std::find_if(fonts_.begin(), fonts_.end(), [font](const MadeFont& f) { return f.Handle == font; });
    if (made == fonts_.end()) return font;
    const double points = made->Points;
    HFONT chosen = font;
    for (const std::string_view name : kFallbackFaces) {
        const HFONT fallback = FontFor(points, Widen(name));
        if (!fallback) continue;
        SelectObject(dc_, fallback);
        // A face that the system does not have is given as another one,
        // which may lack the letters as well: the glyphs tell.
        const std::vector<bool> missing = MissingIn(dc_, letters);
        if (std::find(missing.begin(), missing.end(), true) == missing.end()) {
            chosen = fallback;
            break;
        }
    }
    SelectObject(dc_, font);
    return chosen;
}

std::vector<GdiSurface::TextRun> GdiSurface::RunsOf(std::string_view text) const {
    const auto font = static_cast<HFONT>(GetCurrentObject(dc_, OBJ_FONT));
    const std::wstring wide = Widen(text);
    const std::vector<bool> missing = MissingIn(dc_, wide);
    std::vector<TextRun> runs;
    for (std::size_t start = 0; start < wide.size();) {
        std::size_t end = start;
        while (end < wide.size() && missing[end] == missing[start]) ++end;
        std::wstring part = wide.substr(start, end - start);
        const HFONT partFont = missing[start] ? FallbackFor(font, part) : font;
        runs.push_back({std::move(part), partFont});
        start = end;
    }
    return runs;
}

double GdiSurface::Advance(std::string_view text) const {
    const HGDIOBJ font = GetCurrentObject(dc_, OBJ_FONT);
    double advance = 0;
    for (const TextRun& run : RunsOf(text)) {
        SelectObject(dc_, run.Font);
        SIZE extent{};
        if (GetTextExtentPoint32W(dc_, run.Text.c_str(), static_cast<int>(run.Text.size()), &extent))
            advance += extent.cx;
    }
    SelectObject(dc_, font);
    return advance;
}

void GdiSurface::DrawTextAt(Point baseline, std::string_view text) {
    const HGDIOBJ font = GetCurrentObject(dc_, OBJ_FONT);
    POINT at = Device(baseline);
    for (const TextRun& run : RunsOf(text)) {
        SelectObject(dc_, run.Font);
        const int length = static_cast<int>(run.Text.size());
        TextOutW(dc_, at.x, at.y, run.Text.c_str(), length);
        SIZE extent{};
        if (GetTextExtentPoint32W(dc_, run.Text.c_str(), length, &extent)) at.x += extent.cx;
    }
    SelectObject(dc_, font);
}

void GdiSurface::ClipRect(const Rect& box) {
    const POINT topLeft = Device(box.TopLeft);
    const POINT bottomRight = Device(box.BottomRight());
    IntersectClipRect(dc_, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

// The context keeps pen, font, text colour and clip itself.
void GdiSurface::Save() { SaveDC(dc_); }
void GdiSurface::Restore() { RestoreDC(dc_, -1); }

}  // namespace quillmere::windows_edition
