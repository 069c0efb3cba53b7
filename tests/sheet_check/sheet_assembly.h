#pragma once

// Tiled sheets put together as their words say, on their rendered pages:
// each sheet is placed by its registration crosses alone, trimmed at the
// crosses of its right and lower bands and laid over its neighbours; the
// pattern's cut line must then run on unbroken across every seam. The
// check of both editions' tiled prints: the pages come from a PDF on one,
// from a printer's PostScript on the other.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/drawing/figure_path.h"
#include "core/drawing/plane.h"
#include "core/sheets/sheet_layout.h"
#include "sheet_check/colour_page.h"

namespace quillmere::testing {

// The green of the marks, which neither cut nor fold lines take.
bool IsMark(Rgb pixel);
bool IsCutInk(Rgb pixel);

// The centre of the cross found near the point (page dots): the row and
// the column with the most marks' green.
std::optional<Point> FindCross(const ColourPage& page, Point near, double dotsPerInch);

// A registration cross as the sheet's plan puts it: its place in the tiled
// plane, where the sheet's page shows it, and whether it lies on the
// sheet's right or lower trim line.
struct PlannedCross {
    Point Tiled;
    Point OnPage;
    bool OnRightTrim = false;
    bool OnLowerTrim = false;
};

struct PrintedSheet {
    int Row = 0;
    int Column = 0;
    const ColourPage* Page = nullptr;
    std::vector<PlannedCross> Crosses;
};

struct Assembly {
    std::string Failure;  // empty when every sheet was found and placed
    ColourPage Table;
    // Where the first sheet's page corner lies on the table.
    Point FirstCorner;
};

// The sheets (in reading order) laid on a table of the size, the first
// sheet's corner at the point, the others where their crosses place them.
Assembly AssembleSheets(const std::vector<PrintedSheet>& sheets, double dotsPerInch, int tableWidth, int tableHeight,
                        Point firstCorner);

// Points along the path (in its own units) no further apart than the
// spacing, its cubics followed as curves.
std::vector<Point> PointsAlong(const FigurePath& path, double spacing);

struct CutLineCheck {
    int Samples = 0;
    int Broken = 0;  // points without cut ink within a dot
    Point FirstBreak;
};
CutLineCheck CheckCutLine(const ColourPage& table, const std::vector<Point>& points);

// The plan's printed sheets, one page each in the plan's reading order,
// laid on a table with room for a sheet more each way, the first sheet's
// corner half a sheet in.
Assembly AssemblePlannedSheets(const SheetPlan& plan, const std::vector<const ColourPage*>& pages, double dotsPerInch);
// The pattern's cut line (pattern plane) along the assembled sheets.
CutLineCheck CheckPlannedCutLine(const Assembly& assembly, const SheetPlan& plan, const FigurePath& cut,
                                 double dotsPerInch);

}  // namespace quillmere::testing
