/*
 * Plans how a pattern's ink box is tiled over sheets and gives each sheet's geometry. AreasOn
 * divides one sheet into frame, label band and marks bands. PlanOn derives the tile, the grid and
 * the centring offset from that frame and the printer factors. The SheetPlan methods then map
 * between the pattern, tiled and paper planes and place the crosses and trim lines.
 * SkipBlankSheets fills Printed, which IsPrinted, Crosses, TrimLines and PrintedSheets consult, so
 * it runs after planning.
 */
#include "core/sheets/sheet_layout.h"

#include <cmath>

#include "core/printing/printer_scale.h"

namespace quillmere {
namespace {

// Sheets along one direction for a pattern of the length, tiles of the size.
double TilesAlong(double length, double tile) {
    // Every sheet after the first adds tile minus overlap, because neighbours share
    // kOverlapInches. For example, length 20 on a tile of 7.5 gives (20 - 0.5) / 7 = 2.79, so 3
    // sheets, which cover 3 × 7 + 0.5 = 21.5.
    if (length <= tile) return 1;
    return std::ceil((length - kOverlapInches) / (tile - kOverlapInches));
}

struct Areas {
    Rect Frame, LabelBand, MarksBottom, MarksLeft;
};

// The label band is taken from the bottom first. With marks, the bottom marks band goes above it
// and the left strip beside what remains, and the frame is the rest. On 8.5 × 11 with a 0.4 margin
// and no marks, the frame is 7.7 × 9.9.
Areas AreasOn(Size paper, bool marks, double margin) {
    const double left = margin;
    const double right = paper.Width - margin;
    const double top = margin;
    const double bottom = paper.Height - margin;
    Areas areas;
    areas.LabelBand = Rect::FromCorners({left, bottom - kLabelBandInches}, {right, bottom});
    double frameBottom = areas.LabelBand.Top();
    double frameLeft = left;
    if (marks) {
        areas.MarksBottom = Rect::FromCorners({left, frameBottom - kMarksBottomInches}, {right, frameBottom});
        frameBottom = areas.MarksBottom.Top();
        areas.MarksLeft = Rect::FromCorners({left, top}, {left + kMarksLeftInches, frameBottom});
        frameLeft = areas.MarksLeft.Right();
    }
    areas.Frame = Rect::FromCorners({frameLeft, top}, {right, frameBottom});
    return areas;
}

// The printer's factors across and down a sheet laid upright or turned.
PrinterScale ScaleOnSheet(const SheetOptions& options, bool landscape) {
    return ScaleOnPage({options.ScaleX, options.ScaleY}, landscape);
}

SheetPlan PlanOn(Rect ink, Size paper, bool landscape, const SheetOptions& options) {
    SheetPlan plan;
    plan.Paper = paper;
    plan.Landscape = landscape;
    const PrinterScale scale = ScaleOnSheet(options, landscape);
    plan.ScaleX = scale.X;
    plan.ScaleY = scale.Y;
    plan.InkBounds = ink;
    const Areas areas = AreasOn(paper, options.Marks, options.MarginInches);
    plan.Frame = areas.Frame;
    plan.LabelBand = areas.LabelBand;
    plan.MarksBottom = areas.MarksBottom;
    plan.MarksLeft = areas.MarksLeft;
    // The tile is the frame divided by the factors, so scaling it by them fills the frame exactly.
    // A frame 7.7 wide at ScaleX 1.1 holds a tile 7.0 wide.
    plan.Tile = Size{plan.Frame.Width() / plan.ScaleX, plan.Frame.Height() / plan.ScaleY};
    const double columns = TilesAlong(ink.Width(), plan.Tile.Width);
    const double rows = TilesAlong(ink.Height(), plan.Tile.Height);
    // Above kMostSheets, each count is capped at kMostSheets + 1. The product then stays over the
    // limit for the caller to refuse, and the int conversion stays small.
    plan.Columns = columns * rows > kMostSheets ? int(std::min(columns, kMostSheets + 1)) : int(columns);
    plan.Rows = columns * rows > kMostSheets ? int(std::min(rows, kMostSheets + 1)) : int(rows);
    // The pattern sits in the middle of all the sheets together.
    const double spanX = plan.Columns == 1 ? plan.Tile.Width : plan.Columns * plan.StepX() + kOverlapInches;
    const double spanY = plan.Rows == 1 ? plan.Tile.Height : plan.Rows * plan.StepY() + kOverlapInches;
    plan.Offset = Point{(spanX - ink.Width()) / 2, (spanY - ink.Height()) / 2};
    return plan;
}

// Computes the same count as PlanOn before capping. It is used only to compare the two
// orientations.
double Needed(Rect ink, Size paper, bool landscape, const SheetOptions& options) {
    const Areas areas = AreasOn(paper, options.Marks, options.MarginInches);
    const PrinterScale scale = ScaleOnSheet(options, landscape);
    return TilesAlong(ink.Width(), areas.Frame.Width() / scale.X) *
           TilesAlong(ink.Height(), areas.Frame.Height() / scale.Y);
}

}  // namespace

// Tiles start one step apart, so each overlaps the next by kOverlapInches.
Rect SheetPlan::TileRect(int row, int column) const { return Rect{{column * StepX(), row * StepY()}, Tile}; }

// The tile's corner goes to the origin before scaling, so only the pattern is scaled, and the
// frame's own position on the paper is not.
Transform SheetPlan::TiledToPaper(int row, int column) const {
    const Rect tile = TileRect(row, column);
    return Transform::Translation(-tile.Left(), -tile.Top())
        .Then(Transform::Scaling(ScaleX, ScaleY))
        .Then(Transform::Translation(Frame.Left(), Frame.Top()));
}

Transform SheetPlan::PatternToTiled() const {
    return Transform::Translation(Offset.X - InkBounds.Left(), Offset.Y - InkBounds.Top());
}

// A position outside the grid counts as unprinted, so edge sheets get no crosses or trims outward.
// A Printed shorter than the grid, as before SkipBlankSheets, counts every sheet as printed.
bool SheetPlan::IsPrinted(int row, int column) const {
    if (row < 0 || column < 0 || row >= Rows || column >= Columns) return false;
    const std::size_t index = std::size_t(row) * std::size_t(Columns) + std::size_t(column);
    return index >= Printed.size() || Printed[index];
}

std::vector<std::pair<int, int>> SheetPlan::PrintedSheets() const {
    std::vector<std::pair<int, int>> sheets;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            if (IsPrinted(row, column)) sheets.emplace_back(row, column);
    return sheets;
}

// The left neighbour's right edge lies one overlap past this tile's left. Both therefore place
// their crosses at tile.Left() + band.
std::vector<Point> SheetPlan::Crosses(int row, int column) const {
    const Rect tile = TileRect(row, column);
    std::vector<Point> crosses;
    const double alongY[] = {tile.Top() + tile.Height() / 4, tile.Top() + tile.Height() * 3 / 4};
    const double alongX[] = {tile.Left() + tile.Width() / 4, tile.Left() + tile.Width() * 3 / 4};
    const double band = kOverlapInches / 2;
    if (IsPrinted(row, column - 1))
        for (double y : alongY) crosses.push_back({tile.Left() + band, y});
    if (IsPrinted(row, column + 1))
        for (double y : alongY) crosses.push_back({tile.Right() - band, y});
    if (IsPrinted(row - 1, column))
        for (double x : alongX) crosses.push_back({x, tile.Top() + band});
    if (IsPrinted(row + 1, column))
        for (double x : alongX) crosses.push_back({x, tile.Bottom() - band});
    return crosses;
}

// Only right and lower neighbours are checked, so each shared band is trimmed on exactly one of
// its two sheets.
std::vector<Line> SheetPlan::TrimLines(int row, int column) const {
    const Rect tile = TileRect(row, column);
    std::vector<Line> lines;
    const double band = kOverlapInches / 2;
    if (IsPrinted(row, column + 1)) {
        const double x = tile.Right() - band;
        lines.push_back({{x, tile.Top()}, {x, tile.Bottom()}});
    }
    if (IsPrinted(row + 1, column)) {
        const double y = tile.Bottom() - band;
        lines.push_back({{tile.Left(), y}, {tile.Right(), y}});
    }
    return lines;
}

// Printed is sized to the whole grid first, so the row-major index is valid for every sheet.
void SkipBlankSheets(SheetPlan& plan, const FigurePath& shape) {
    const FigurePath tiled = shape.Mapped(plan.PatternToTiled());
    plan.Printed.assign(std::size_t(plan.SheetCount()), false);
    for (int row = 0; row < plan.Rows; ++row)
        for (int column = 0; column < plan.Columns; ++column)
            plan.Printed[std::size_t(row) * std::size_t(plan.Columns) + std::size_t(column)] =
                tiled.Intersects(plan.TileRect(row, column));
}

// The condition is written negated so that a NaN size fails as well.
bool PaperHoldsSheets(Size portraitPaper, const SheetOptions& options) {
    for (const bool landscape : {false, true}) {
        const Size paper = landscape ? portraitPaper.Turned() : portraitPaper;
        const Rect frame = AreasOn(paper, options.Marks, options.MarginInches).Frame;
        const PrinterScale scale = ScaleOnSheet(options, landscape);
        if (!(frame.Width() / scale.X >= kSmallestFrameInches && frame.Height() / scale.Y >= kSmallestFrameInches))
            return false;
    }
    return true;
}

// A 1000-inch square lets every band fit. Since each band is a fixed width, the difference does
// not depend on the paper.
Size SheetBorders(const SheetOptions& options) {
    const Size large{1000, 1000};
    const Rect frame = AreasOn(large, options.Marks, options.MarginInches).Frame;
    return {large.Width - frame.Width(), large.Height - frame.Height()};
}

// A given orientation skips the comparison. Otherwise portrait is chosen only when it needs
// strictly fewer sheets.
SheetPlan PlanSheets(Rect inkBounds, Size portraitPaper, const SheetOptions& options) {
    const Size landscape = portraitPaper.Turned();
    if (options.Landscape)
        return *options.Landscape ? PlanOn(inkBounds, landscape, true, options)
                                  : PlanOn(inkBounds, portraitPaper, false, options);
    const double portraitSheets = Needed(inkBounds, portraitPaper, false, options);
    const double landscapeSheets = Needed(inkBounds, landscape, true, options);
    // Print lays its page in landscape; so does a tie here.
    if (portraitSheets < landscapeSheets) return PlanOn(inkBounds, portraitPaper, false, options);
    return PlanOn(inkBounds, landscape, true, options);
}

}  // namespace quillmere
