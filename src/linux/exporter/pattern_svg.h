#pragma once

// The pattern as an SVG for cutting machines and drawing programs: one
// canvas of the outline's size plus a quarter inch on every side, in the
// unit of the entries, with each kind of line in a named layer that
// Inkscape and cutter programs show as such. The "Cut" layer holds nothing
// but the closed outlines, one path per piece; "Fold" the dashed fold
// lines; "Marks" the labels and, when asked for, the chords, centres and
// values.

#include <QByteArray>
#include <QString>

#include "core/drawing/plane.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_painter.h"

namespace quillmere {

inline constexpr double kSvgMarginInches = 0.25;

struct SvgOptions {
    const char* Unit = "in";       // "in", "mm" or "cm"
    double UnitsPerInch = 1;
    double ScaleX = 1;
    double ScaleY = 1;
    const PatternMarks* Marks = nullptr;  // none without marks
    QString Title;
};

// The canvas in inches, for the outline under the options.
Size SvgCanvasInches(const PatternOutline& outline, const SvgOptions& options);

QByteArray PatternSvg(const PatternOutline& outline, const SvgOptions& options);

}  // namespace quillmere
