#pragma once

// Drawing one sheet of a plan on a surface whose units are dots of the
// given resolution, origin at the paper's top-left corner: the sheet's part
// of the pattern's outline and fold lines, the registration crosses and trim
// lines, the label, and with marks the scale bars, the centre mark, the
// values and the chords. Texts are UTF-8.

#include <string>
#include <vector>

#include "core/drawing/drawing_surface.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_layout.h"

namespace quillmere {

// What a printout carries so that it checks itself.
struct PatternMarks {
    std::string Values;  // D1, D2, L, phi, theta, r1 and r2 as shown
    const char* Unit = "in";
    double UnitsPerInch = 1;
};

// "the outer arc's ends are 5.69 in apart"
std::string ChordText(const OutlineChord& chord, const PatternMarks& marks);
// "2 of 3"
std::string PieceLabel(int piece, int pieces);

struct SheetDrawing {
    const SheetPlan& Plan;
    const PatternOutline& Outline;
    const PatternMarks* Marks = nullptr;  // none without marks
    bool Label = true;                    // the sheet's row, column and count
};

void PaintSheet(DrawingSurface& surface, double dotsPerInch, const SheetDrawing& drawing, int row, int column);

// The first page of a pattern on several sheets: the outline in miniature
// over the grid of the sheets, each printed sheet numbered.
void PaintLayoutMap(DrawingSurface& surface, double dotsPerInch, const SheetDrawing& drawing);

// The calibration sheet on paper of the size (inches, as laid): a long bar
// across and one down, with what they measure when the printer is true, and
// how to derive the factors from what they measure instead. The bars are
// drawn with the factors given, so that a corrected printer can be checked.
// The command that remembers the measured factors names the printer the
// sheet is for, when one is known, and starts with the program as this
// edition's command line names it ("quillmere-pattern", or a quoted path);
// with no command, as in a browser, the sheet says to enter the lengths in
// the page instead.
inline constexpr const char* kPageScaleInstruction =
    "To use them on every print from this browser, enter both measured lengths in the page and press "
    "Remember scale.";
void PaintCalibrationSheet(DrawingSurface& surface, double dotsPerInch, Size paper, double scaleX, double scaleY,
                           const std::string& printerName, const std::string& programCommand);

// The bar lengths that the calibration sheet draws, in whole centimetres'
// worth of millimetres: the longest that fit the paper with the factors.
struct CalibrationBars {
    int AcrossMm = 0;
    int DownMm = 0;
};
CalibrationBars CalibrationBarsFor(Size paper, double scaleX, double scaleY);

}  // namespace quillmere
