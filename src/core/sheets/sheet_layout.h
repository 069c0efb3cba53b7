#pragma once

// How a pattern is laid over sheets of paper: the orientation that needs the
// fewest sheets, the rows and columns, the band that neighbouring sheets
// share, and where on each sheet the pattern, the marks and the label go.
// Pure arithmetic in inches; nothing is drawn here.
//
// Two planes: the paper of one sheet (inches from its top-left corner, as
// printed) and the tiled plane, true inches of the pattern laid out across
// all sheets. A printer that is off scale is corrected by drawing the tiled
// plane scaled by the plan's ScaleX and ScaleY onto the paper as laid: the
// printer's factors, which belong to the paper as it feeds, turned with a
// landscape sheet.

#include <optional>
#include <utility>
#include <vector>

#include "core/drawing/figure_path.h"
#include "core/drawing/plane.h"

namespace quillmere {

inline constexpr double kSheetMarginInches = 0.4;  // kept clear of the paper's edge
inline constexpr double kLabelBandInches = 0.3;    // the sheet's label, at the bottom
inline constexpr double kOverlapInches = 0.5;      // shared by neighbouring sheets
inline constexpr double kMarksBottomInches = 1.0;  // horizontal bars and values
inline constexpr double kMarksLeftInches = 0.7;    // vertical bars
inline constexpr double kMostSheets = 500;
// Less than this across or down, after the margins, leaves so little
// between the bands that the sheets share that a pattern would take sheets
// by the dozen: a label printer's paper, say.
inline constexpr double kSmallestFrameInches = 3.0;

struct SheetOptions {
    // The printer's factors on the paper as it feeds (PrinterScale): across
    // the portrait sheet or the roll, and along it.
    double ScaleX = 1;
    double ScaleY = 1;
    bool Marks = false;
    // Kept clear on every side: more than the default where a printer
    // cannot print as close to the edge.
    double MarginInches = kSheetMarginInches;
    // Laid as given, turned or not, in place of the orientation with the
    // fewer sheets: a sheet cut from a roll is as wide as the roll.
    std::optional<bool> Landscape;
};

// What the margins, the label band and the marks take of a portrait sheet,
// across and down, leaving the frame.
Size SheetBorders(const SheetOptions& options);

struct SheetPlan {
    Size Paper;  // as laid, after any turn
    bool Landscape = false;
    int Rows = 1;
    int Columns = 1;
    // The printer's factors across and down the sheet as laid.
    double ScaleX = 1;
    double ScaleY = 1;
    Rect Frame;        // paper: where each sheet's part of the pattern goes
    Rect LabelBand;    // paper
    Rect MarksBottom;  // paper; empty without marks
    Rect MarksLeft;    // paper; empty without marks
    Size Tile;         // tiled plane: the part of the pattern on one sheet
    Point Offset;      // tiled plane: where the pattern's ink box begins
    Rect InkBounds;    // pattern plane: the box of the pattern's ink
    // Row by row: whether the sheet holds a part of the pattern. A sheet
    // that holds none is not printed, and the others keep their places.
    std::vector<bool> Printed;

    int SheetCount() const { return Rows * Columns; }
    bool IsPrinted(int row, int column) const;
    // The printed sheets in reading order, as (row, column).
    std::vector<std::pair<int, int>> PrintedSheets() const;
    double StepX() const { return Tile.Width - kOverlapInches; }
    double StepY() const { return Tile.Height - kOverlapInches; }
    // The part of the tiled plane that the sheet shows.
    Rect TileRect(int row, int column) const;
    Transform TiledToPaper(int row, int column) const;
    Transform PatternToTiled() const;
    // Centres of the registration crosses on the sheet, in the tiled plane:
    // two on the middle line of each band it shares with a printed
    // neighbour. Both sheets of a band show them at the same place.
    std::vector<Point> Crosses(int row, int column) const;
    // Where the sheet is trimmed, in the tiled plane: the middle lines of
    // the bands it shares with a printed neighbour to its right and below,
    // through the crosses. The trimmed edge then lies over the neighbour,
    // its half crosses on the neighbour's whole ones.
    std::vector<Line> TrimLines(int row, int column) const;
};

// Plans the sheets for a pattern whose ink fills the box (pattern inches) on
// paper of the given portrait size: the orientation with the fewer sheets,
// landscape when both need as many. Rows and Columns say what is needed even
// when that is more than kMostSheets; the caller refuses such a plan.
SheetPlan PlanSheets(Rect inkBounds, Size portraitPaper, const SheetOptions& options);

// Leaves printed only the sheets whose part of the tiled plane the shape
// (pattern plane, closed) reaches.
void SkipBlankSheets(SheetPlan& plan, const FigurePath& shape);

// Whether paper of the size (portrait inches) leaves room for a pattern
// inside the margins and the bands, in both orientations.
bool PaperHoldsSheets(Size portraitPaper, const SheetOptions& options);

}  // namespace quillmere
