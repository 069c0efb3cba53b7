#pragma once

// The documents that the PDF writer is tested on, both for its bytes and by
// the readers: a small drawing of every kind of mark, a line of known place
// and length, and the program's own documents, each with the texts that a
// reader must find in it.

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/documents/paged_document.h"
#include "core/geometry/transition.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_painter.h"
#include "core/sheets/tiled_pattern.h"

namespace quillmere::testing {

inline constexpr Size kLetter{8.5, 11};

// A line, a dashed pen, a clip within a save, and text with the Greek
// letters and the degree sign, on one portrait Letter page.
inline PagedDocument SmallDrawing() {
    return {kLetter, false, 1, "Small drawing", [](DrawingSurface& surface, double dpi, int) {
                surface.SetPen(Pen{{0, 0, 0}, 0.5, {}});
                surface.StrokeLine({{1 * dpi, 1 * dpi}, {3 * dpi, 1 * dpi}});
                surface.Save();
                surface.ClipRect({{1 * dpi, 2 * dpi}, {4 * dpi, 3 * dpi}});
                surface.SetPen(Pen{{0x00, 0x50, 0xd0}, 0.35, {0.12 * dpi, 0.06 * dpi}});
                FigurePath arc({1 * dpi, 4 * dpi});
                arc.CubicTo({2 * dpi, 2 * dpi}, {3 * dpi, 2 * dpi}, {4 * dpi, 4 * dpi});
                surface.StrokePath(arc);
                surface.Restore();
                surface.SetFontPoints(8);
                surface.DrawTextAt({1 * dpi, 6 * dpi}, "\u03c6 14.0\u00b0 \u03b8 87.3\u00b0 (r1)");
            }};
}

// A line 4 in long and 3 pt wide, 2 in from the left edge and 3 in down, on
// its own: wide enough that a cap drawn round would show past its ends.
inline constexpr double kRulerLeftInches = 2;
inline constexpr double kRulerDownInches = 3;
inline constexpr double kRulerInches = 4;
inline PagedDocument Ruler() {
    return {kLetter, false, 1, "Ruler", [](DrawingSurface& surface, double dpi, int) {
                surface.SetPen(Pen{{0, 0, 0}, 3, {}});
                surface.StrokeLine({{kRulerLeftInches * dpi, kRulerDownInches * dpi},
                                    {(kRulerLeftInches + kRulerInches) * dpi, kRulerDownInches * dpi}});
            }};
}

inline PagedDocument PatternDocument(double d1, double d2, double l, bool marks, std::optional<bool> landscape) {
    const TransitionOutcome outcome = ComputeTransition(d1, d2, l);
    PatternMarks values;
    values.Values = "D1 " + std::to_string(int(d1)) + " in   \u03c6 " + outcome->PhiText + "\u00b0   \u03b8 " +
                    outcome->ThetaText + "\u00b0";
    const auto tiles =
        std::make_shared<TiledPattern>(MakePatternOutline(outcome->Theta, outcome->R1Shown, outcome->R2Shown, 1),
                                       kLetter, SheetOptions{1, 1, marks, kSheetMarginInches, landscape},
                                       marks ? std::optional<PatternMarks>(values) : std::nullopt);
    return {kLetter, tiles->Plan().Landscape, tiles->PageCount(), TiledPattern::kTitle,
            [tiles](DrawingSurface& surface, double dpi, int page) { tiles->PaintPage(surface, dpi, page); }};
}

inline PagedDocument CalibrationDocument() {
    return {kLetter, false, 1, "Calibration sheet", [](DrawingSurface& surface, double dpi, int) {
                PaintCalibrationSheet(surface, dpi, kLetter, 1, 1.02, "Office", "quillmere-pattern");
            }};
}

struct RealDocument {
    const char* name;
    PagedDocument Document;
    int Pages;
    Size PagePoints;
    std::vector<std::string> Texts;  // each found in the text a reader takes out
    friend void PrintTo(const RealDocument& row, std::ostream* os) { *os << row.name; }
};

inline std::vector<RealDocument> RealDocuments() {
    return {
        {"one page pattern",
         PatternDocument(1, 2, 2, false, std::nullopt),
         1,
         {792, 612},
         {"Sheet 1 of 1: row 1 of 1, column 1 of 1."}},
        {"tiled pattern with marks on Letter",
         PatternDocument(1, 12, 10, true, std::nullopt),
         9,
         {612, 792},
         {"Sheet 1 of 8: row 1 of 2, column 1 of 4.", "\u03c6 28.8\u00b0 \u03b8 173.5\u00b0"}},
        {"landscape tile sheet",
         PatternDocument(3, 3.9, 1.2728, false, true),
         3,
         {792, 612},
         {"Layout of the 2 sheets", "Sheet 2 of 2"}},
        {"calibration sheet",
         CalibrationDocument(),
         1,
         {612, 792},
         {"Calibration sheet.", "Drawn with --scale-x 1 --scale-y 1.02.",
          "quillmere-pattern --remember-scale --scale-x X --scale-y Y --printer Office"}},
    };
}

}  // namespace quillmere::testing
