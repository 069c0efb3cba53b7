#pragma once

// The pattern as an SVG for cutting machines and drawing programs: one
// canvas of the outline's size plus a quarter inch on every side, in the
// unit of the entries, with each kind of line in a named layer that
// Inkscape and cutter programs show as such. The "Cut" layer holds nothing
// but the closed outlines, one path per piece, arcs as true arcs; "Fold" the
// dashed fold lines; "Marks" the labels and, when asked for, the chords and
// values. No text is stroked, and every text is set in points under a scale
// to the canvas's unit, which every renderer sizes alike.
//
//   PatternSvg(MakePatternOutline(pi / 2, 1, 2, 1, 0), {})   (a quarter turn, no tab)
//     -> <svg … width="3.328427in" height="1.792893in" viewBox="0 0 3.328427 1.792893">
//        with <path id="cut-1" d="M 2.37132 1.542893 L 3.078427 0.835786
//        A 2 2 0 0 0 0.25 0.835786 L 0.957107 1.542893 A 1 1 0 0 1 2.37132 1.542893 Z"/>
// The same outline and options give the same bytes on every edition.

#include <string>

#include "core/drawing/plane.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_painter.h"

namespace quillmere {

inline constexpr double kCanvasMarginInches = 0.25;
// The size of every text of the canvas, as on the printed sheets.
inline constexpr double kCanvasTextPoints = 8;

// How a pattern is laid on one canvas of a cutter's file, SVG or DXF.
struct CanvasOptions {
    const char* Unit = "in";  // "in", "mm" or "cm"
    double UnitsPerInch = 1;
    double ScaleX = 1;  // the printer's factors, across and down
    double ScaleY = 1;
    const PatternMarks* Marks = nullptr;  // none without marks
    std::string Title;                    // UTF-8
};

// The canvas in inches, for the outline under the options: the outline
// stretched by the factors, and the margin on every side.
Size CanvasInches(const PatternOutline& outline, const CanvasOptions& options);

std::string PatternSvg(const PatternOutline& outline, const CanvasOptions& options);

// A number of the SVG: six decimals, trailing zeros dropped, never an
// exponent or "-0", alike on every edition's C library.
//   2.5 -> "2.5"   1.0 / 72 -> "0.013889"   3.9999999 -> "4"   -0.0000004 -> "0"
std::string SvgNumber(double value);

}  // namespace quillmere
