#pragma once

// The drawing surface on a GDI printer's page. The surface's coordinates
// are device dots from the paper's corner, of the device's resolution
// across (DotsPerInchX); GDI's origin is the printable
// area's corner, so every point is moved by the device's physical offset.
// Pens and fonts are made once for each kind and kept while the surface
// lives: a saved state may still hold one. A letter that the sans face
// lacks (GetGlyphIndicesW marks it) is drawn, with the letters beside it
// that it lacks too, in the first of the core's fallback faces that has
// them all.

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "core/drawing/drawing_surface.h"

namespace quillmere::windows_edition {

class GdiSurface final : public DrawingSurface {
public:
    // The device context of a started page; it must outlive the surface.
    explicit GdiSurface(HDC dc);
    GdiSurface(const GdiSurface&) = delete;
    GdiSurface& operator=(const GdiSurface&) = delete;
    ~GdiSurface() override;

    double DotsPerInchX() const { return dotsPerInchX_; }
    double DotsPerInchY() const { return dotsPerInchY_; }

    void SetPen(const Pen& pen) override;
    void StrokePath(const FigurePath& path) override;
    void StrokeLine(const Line& line) override;
    void FillPath(const FigurePath& path, const Colour& colour) override;

    void SetFontPoints(double points) override;
    FontMetrics Metrics() const override;
    double Advance(std::string_view text) const override;
    void DrawTextAt(Point baseline, std::string_view text) override;

    void ClipRect(const Rect& box) override;
    void Save() override;
    void Restore() override;

private:
    // A stretch of a text in one font: the sans face's, or a fallback's.
    struct TextRun {
        std::wstring Text;
        HFONT Font;
    };

    POINT Device(Point paper) const;
    // The path as the context's current path.
    void TracePath(const FigurePath& path);
    HPEN PenFor(const Pen& pen);
    HFONT FontFor(double points, std::wstring_view face) const;
    // The text cut where the font changes, each part in the font to draw it;
    // the context's font is its own again after.
    std::vector<TextRun> RunsOf(std::string_view text) const;
    HFONT FallbackFor(HFONT font, const std::wstring& letters) const;

    HDC dc_;
    int saved_;  // the context's state before the surface drew
    double dotsPerInchX_;
    double dotsPerInchY_;
    POINT offset_;
    std::vector<std::pair<Pen, HPEN>> pens_;
    struct MadeFont {
        double Points;
        std::wstring Face;
        HFONT Handle;
    };
    // Made as a text first needs one, measured or drawn.
    mutable std::vector<MadeFont> fonts_;
};

}  // namespace quillmere::windows_edition
