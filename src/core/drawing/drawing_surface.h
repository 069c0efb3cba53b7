#pragma once

// What a sheet is drawn on: a PDF or a CUPS job through QPainter on Linux, a
// GDI printer's page on Windows, a recording in tests. Coordinates are device
// dots from the paper's top-left corner (a surface whose origin lies
// elsewhere, such as GDI's printable area, offsets them itself). Texts are
// UTF-8.

#include <string_view>
#include <vector>

#include "core/drawing/colour.h"
#include "core/drawing/figure_path.h"
#include "core/drawing/plane.h"

namespace quillmere {

// A pen of WidthDots with flat caps and mitred joins, or a hairline (one
// device dot on every device) at a width of 0. A dashed pen strokes a
// whole path in one pattern of on and off lengths, in dots, starting with
// on; an empty pattern is solid.
struct Pen {
    Colour Ink;
    double WidthDots = 0;
    std::vector<double> DashDots;
    bool operator==(const Pen&) const = default;
};

struct FontMetrics {
    double Ascent = 0;       // dots above the baseline
    double Descent = 0;      // dots below it
    double LineSpacing = 0;  // baseline to baseline
};

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    virtual void SetPen(const Pen& pen) = 0;
    virtual void StrokePath(const FigurePath& path) = 0;
    virtual void StrokeLine(const Line& line) = 0;
    // Covers the inside of the path's figures in the colour, each figure
    // taken as closed, a point inside when a ray from it crosses the path an
    // odd number of times; the pen is neither used nor changed.
    virtual void FillPath(const FigurePath& path, const Colour& colour) = 0;

    // The surface's sans-serif face at the size, in points.
    virtual void SetFontPoints(double points) = 0;
    virtual FontMetrics Metrics() const = 0;
    virtual double Advance(std::string_view text) const = 0;
    // In the pen's colour, its baseline starting at the point. (Not
    // DrawText, which the Windows headers make a macro.)
    virtual void DrawTextAt(Point baseline, std::string_view text) = 0;

    // Nothing is drawn outside the box until Restore; boxes within one
    // another narrow the clip.
    virtual void ClipRect(const Rect& box) = 0;
    // Pen, font and clip, kept and given back.
    virtual void Save() = 0;
    virtual void Restore() = 0;
};

}  // namespace quillmere
