#pragma once

// The pattern as an ASCII DXF of release 12 (AC1009), which laser and CNC
// software of every age reads: the canvas of the SVG, in the unit of the
// entries ($INSUNITS and $MEASUREMENT say which), the cut outline as
// separate LINE and ARC entities at the exact radii on layer CUT, the fold
// lines dashed on FOLD, the labels, chords and values as TEXT on MARKS. y
// grows upward, as DXF's does; the picture is the SVG's, turned the right
// way up: a point at the SVG's (x, y) is at (x, canvas height - y).
//
//   PatternDxf(MakePatternOutline(theta, 1, 2, 1), {"mm", 25.4})
//     -> "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n…", $INSUNITS 4,
//        an ARC of radius 50.8 and one of 25.4 on CUT, one LINE on FOLD,
//        "…  0\nEOF\n"
//
// Lines end in a line feed alone, on every edition, so that every edition
// writes the same bytes. Lengths are written to 10 decimals of the unit and
// angles to 12 decimals of a degree, trailing zeros trimmed: the outline's
// entities meet end to end within a billionth of the unit even on the
// largest canvas. The texts are ASCII: a degree sign as "%%d", any other
// character beyond ASCII (φ, θ) as "\U+03C6".

#include <string>

#include "core/documents/svg_document.h"

namespace quillmere {

// The options' factors must be equal (the caller refuses unequal ones): a
// DXF of release 12 has arcs of circles only, so ScaleX scales both axes.
// Unit is "in", "mm" or "cm".
std::string PatternDxf(const PatternOutline& outline, const CanvasOptions& options);

}  // namespace quillmere
