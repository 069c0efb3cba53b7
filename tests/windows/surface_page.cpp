/*
 * Paints the drawing-surface test page: each mark of SurfacePageLayout is placed by scaling its
 * inches by the given dots per inch, so a test can render the page and find every stroke and the
 * text where the layout says.
 */
#include "windows/surface_page.h"

namespace quillmere::testing {

void PaintSurfaceTestPage(DrawingSurface& surface, double dpi) {
    using L = SurfacePageLayout;
    // Inches to surface units; at 200 dpi, (1, 2) becomes (200, 400).
    const auto at = [dpi](double x, double y) { return Point{x * dpi, y * dpi}; };
    surface.SetPen(Pen{{}, L::kWideWidth * dpi, {}});
    surface.StrokeLine({at(L::kWideFrom, L::kWideY), at(L::kWideTo, L::kWideY)});
    // Width 0 is a hairline; the dash lengths are scaled like the positions.
    surface.SetPen(Pen{{}, 0, {L::kDashOn * dpi, L::kDashOff * dpi}});
    surface.StrokeLine({at(L::kDashedFrom, L::kDashedY), at(L::kDashedTo, L::kDashedY)});

    surface.SetPen(Pen{});
    // Save and Restore bound the clip to the first of the two lines, so the second is drawn full
    // length.
    surface.Save();
    surface.ClipRect(Rect::FromCorners(at(0.5, L::kClippedY - 0.5), at(L::kClipRight, L::kClippedY + 0.5)));
    surface.StrokeLine({at(L::kLineFrom, L::kClippedY), at(L::kLineTo, L::kClippedY)});
    surface.Restore();
    surface.StrokeLine({at(L::kLineFrom, L::kUnclippedY), at(L::kLineTo, L::kUnclippedY)});

    surface.SetFontPoints(L::kTextPoints);
    surface.DrawTextAt(at(L::kTextX, L::kTextBaseline), L::kText);
    // The advance and metrics, written beside the text as strokes: a line
    // from the text's start to its advance, one ascent above the baseline.
    const FontMetrics metrics = surface.Metrics();
    const double advance = surface.Advance(L::kText);
    const Point start = at(L::kTextX, L::kTextBaseline);
    // The extra 0.2 in above the ascent keeps this stroke clear of the capitals.
    surface.StrokeLine(
        {start + Point{0, -metrics.Ascent - 0.2 * dpi}, start + Point{advance, -metrics.Ascent - 0.2 * dpi}});
}

}  // namespace quillmere::testing
