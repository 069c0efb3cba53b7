#pragma once

// The page that the drawing surface tests draw and then measure: each stroke,
// clip and text at a known place in inches from the paper's corner.

#include "core/drawing/drawing_surface.h"

namespace quillmere::testing {

struct SurfacePageLayout {
    // A solid pen 0.05 in wide across, from x 1 to 5 in.
    static constexpr double kWideY = 2, kWideFrom = 1, kWideTo = 5, kWideWidth = 0.05;
    // A dashed hairline across: 0.2 in on, 0.1 in off.
    static constexpr double kDashedY = 3, kDashedFrom = 1, kDashedTo = 7, kDashOn = 0.2, kDashOff = 0.1;
    // A hairline clipped at x 3 in, and after the restore one that is not.
    static constexpr double kClippedY = 4, kUnclippedY = 5, kClipRight = 3, kLineFrom = 1, kLineTo = 7;
    // Capitals without descent, 36 pt, on a baseline at y 7 in from x 1 in.
    static constexpr double kTextX = 1, kTextBaseline = 7, kTextPoints = 36;
    static constexpr const char* kText = "HILT";
};

void PaintSurfaceTestPage(DrawingSurface& surface, double dotsPerInch);

}  // namespace quillmere::testing
