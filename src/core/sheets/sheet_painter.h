#pragma once

// Drawing one sheet of a plan on a painter whose device units are dots of
// the given resolution, origin at the paper's top-left corner: the sheet's
// part of the pattern's outline and fold lines, the registration crosses and
// trim lines, the label, and with marks the scale bars, the centre mark, the
// values and the chords.

#include <QLineF>
#include <QPainter>
#include <QString>

#include <string>
#include <vector>

#include "linux/sheets/pattern_outline.h"
#include "linux/sheets/sheet_layout.h"

namespace quillmere {

// What a printout carries so that it checks itself.
struct PatternMarks {
    QString Values;  // D1, D2, L, phi, theta, r1 and r2 as shown
    const char* Unit = "in";
    double UnitsPerInch = 1;
};

// "the arc's ends are 5.69 in apart"
QString ChordText(const OutlineChord& chord, const PatternMarks& marks);
// "2 of 3"
QString PieceLabel(int piece, int pieces);

struct SheetDrawing {
    const SheetPlan& Plan;
    const PatternOutline& Outline;
    const PatternMarks* Marks = nullptr;  // none without marks
    bool Label = true;                    // the sheet's row, column and count
};

void PaintSheet(QPainter& painter, double dotsPerInch, const SheetDrawing& drawing, int row, int column);

// The first page of a pattern on several sheets: the outline in miniature
// over the grid of the sheets, each printed sheet numbered.
void PaintLayoutMap(QPainter& painter, double dotsPerInch, const SheetDrawing& drawing);

// The calibration sheet on paper of the size (inches, as laid): a long bar
// across and one down, with what they measure when the printer is true, and
// how to derive the factors from what they measure instead. The bars are
// drawn with the factors given, so that a corrected printer can be checked.
// The command that remembers the measured factors names the printer the
// sheet is for, when one is known.
void PaintCalibrationSheet(QPainter& painter, double dotsPerInch, QSizeF paper, double scaleX, double scaleY,
                           const std::string& printerName);

// The bar lengths that the calibration sheet draws, in whole centimetres'
// worth of millimetres: the longest that fit the paper with the factors.
struct CalibrationBars {
    int AcrossMm = 0;
    int DownMm = 0;
};
CalibrationBars CalibrationBarsFor(QSizeF paper, double scaleX, double scaleY);

}  // namespace quillmere
