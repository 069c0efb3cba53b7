#include "core/sheets/sheet_painter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/geometry/number_text.h"
#include "core/sheets/outline_style.h"

namespace quillmere {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kCrossArmInches = 0.15;
constexpr double kCentreArmInches = 0.1;
constexpr double kTickInches = 0.08;
constexpr double kTextPoints = 8;
// Trim lines are dash and dot, where the fold is dashed: on a monochrome
// printer both come out grey, and only their shape tells them apart.
constexpr const char* kTrimColour = "#707070";
constexpr double kTrimDashInches = 0.16;
constexpr double kTrimDotInches = 0.02;
constexpr double kTrimGapInches = 0.05;
// The samples of the map page's key.
constexpr double kKeySampleInches = 0.5;

// One device dot on every device.
Pen Hairline() { return Pen{}; }

// A solid pen of the width in points, flat ends, as lines are cut.
Pen LinePen(const char* colour, double points, double dpi) {
    return Pen{outline_style::InkOf(colour), points / outline_style::kPointsPerInch * dpi, {}};
}

// A line pen dashed in lengths of inches, which stay the same length on
// every device.
Pen DashedPen(const char* colour, double points, double dpi, std::vector<double> inches) {
    Pen pen = LinePen(colour, points, dpi);
    for (double& length : inches) length *= dpi;
    pen.DashDots = std::move(inches);
    return pen;
}

Pen MarkPen(double dpi) { return LinePen(outline_style::kMarkColour, outline_style::kMarkPoints, dpi); }

Pen FoldPen(double dpi) {
    return DashedPen(outline_style::kFoldColour, outline_style::kFoldPoints, dpi,
                     {outline_style::kFoldDashInches, outline_style::kFoldGapInches});
}

// Dash, gap, dot, gap.
Pen TrimPen(double dpi) {
    return DashedPen(kTrimColour, outline_style::kMarkPoints, dpi,
                     {kTrimDashInches, kTrimGapInches, kTrimDotInches, kTrimGapInches});
}

Pen ChordPen(double dpi) {
    return DashedPen(outline_style::kMarkColour, outline_style::kMarkPoints, dpi,
                     {outline_style::kMarkDashInches, outline_style::kMarkGapInches});
}

Rect Scaled(const Rect& inches, double dpi) { return Transform::Scaling(dpi, dpi).MapRect(inches); }

// The part of a tile that shows once the sheets are trimmed and joined:
// from the trim line of the sheet before to its own.
Rect JoinedPart(const Rect& tile, const SheetPlan& plan) {
    const double band = kOverlapInches / 2;
    return Rect{{tile.Left() + band, tile.Top() + band}, {plan.StepX(), plan.StepY()}};
}

FigurePath Outline(const Rect& box) {
    FigurePath path(box.TopLeft);
    path.LineTo({box.Right(), box.Top()});
    path.LineTo(box.BottomRight());
    path.LineTo({box.Left(), box.Bottom()});
    path.Close();
    return path;
}

void DrawCross(DrawingSurface& surface, Point centre, double armX, double armY) {
    surface.StrokeLine({{centre.X - armX, centre.Y}, {centre.X + armX, centre.Y}});
    surface.StrokeLine({{centre.X, centre.Y - armY}, {centre.X, centre.Y + armY}});
}

// A bar from the point, along x or y, of the length in dots, with square
// ticks at both ends on the side away from the page's edge.
void DrawBar(DrawingSurface& surface, Point from, double lengthDots, bool across, double tickDots) {
    if (across) {
        const Point to{from.X + lengthDots, from.Y};
        surface.StrokeLine({from, to});
        surface.StrokeLine({from, from + Point{0, -tickDots}});
        surface.StrokeLine({to, to + Point{0, -tickDots}});
    } else {
        const Point to{from.X, from.Y + lengthDots};
        surface.StrokeLine({from, to});
        surface.StrokeLine({from, from + Point{tickDots, 0}});
        surface.StrokeLine({to, to + Point{tickDots, 0}});
    }
}

void DrawScaleBars(DrawingSurface& surface, double dpi, const SheetPlan& plan) {
    const double tick = kTickInches * dpi;
    const double fourInchesX = 4 * plan.ScaleX * dpi;
    const double hundredMmX = 100 / kMmPerInch * plan.ScaleX * dpi;
    const double fourInchesY = 4 * plan.ScaleY * dpi;
    const double hundredMmY = 100 / kMmPerInch * plan.ScaleY * dpi;
    const Rect bottom = Scaled(plan.MarksBottom, dpi);
    const Rect left = Scaled(plan.MarksLeft, dpi);
    const FontMetrics metrics = surface.Metrics();
    const double gap = 0.08 * dpi;

    const Point inchBar{bottom.Left() + 0.1 * dpi, bottom.Top() + 0.25 * dpi};
    DrawBar(surface, inchBar, fourInchesX, true, tick);
    surface.DrawTextAt(inchBar + Point{fourInchesX + gap, metrics.Ascent / 2}, "4 in");
    const Point mmBar{bottom.Left() + 0.1 * dpi, bottom.Top() + 0.55 * dpi};
    DrawBar(surface, mmBar, hundredMmX, true, tick);
    surface.DrawTextAt(mmBar + Point{hundredMmX + gap, metrics.Ascent / 2}, "100 mm");

    const Point inchBarDown{left.Left() + 0.15 * dpi, left.Top() + 0.1 * dpi};
    DrawBar(surface, inchBarDown, fourInchesY, false, tick);
    surface.DrawTextAt(inchBarDown + Point{-0.05 * dpi, fourInchesY + gap + metrics.Ascent}, "4 in");
    const Point mmBarDown{left.Left() + 0.45 * dpi, left.Top() + 0.1 * dpi};
    DrawBar(surface, mmBarDown, hundredMmY, false, tick);
    surface.DrawTextAt(mmBarDown + Point{-0.05 * dpi, hundredMmY + gap + metrics.Ascent}, "100 mm");
}

// Each kind of line of the sheets, drawn as on them and named, in a row
// whose middle is at the point (inches).
void DrawLineKey(DrawingSurface& surface, double dpi, Point middleLeft) {
    const FontMetrics metrics = surface.Metrics();
    const double y = middleLeft.Y * dpi;
    double x = middleLeft.X * dpi;
    const double sample = kKeySampleInches * dpi;
    const auto name = [&](std::string_view text) {
        surface.SetPen(Hairline());
        surface.DrawTextAt({x + sample + 0.06 * dpi, y + metrics.Ascent / 2 - metrics.Descent / 2}, text);
        x += sample + 0.06 * dpi + surface.Advance(text) + 0.25 * dpi;
    };
    surface.SetPen(LinePen(outline_style::kCutColour, outline_style::kCutPoints, dpi));
    surface.StrokeLine({{x, y}, {x + sample, y}});
    name("cut line, solid black");
    surface.SetPen(FoldPen(dpi));
    surface.StrokeLine({{x, y}, {x + sample, y}});
    name("fold line, dashed blue");
    surface.SetPen(TrimPen(dpi));
    surface.StrokeLine({{x, y}, {x + sample, y}});
    name("trim line of the sheets, grey dash and dot");
}

// Text at the point, or centred on it across, in the pen's colour.
void DrawCentred(DrawingSurface& surface, Point at, std::string_view text) {
    surface.DrawTextAt(at + Point{-surface.Advance(text) / 2, 0}, text);
}

std::string Count(std::size_t value) { return std::to_string(value); }

}  // namespace

std::string ChordText(const OutlineChord& chord, const PatternMarks& marks) {
    return std::string("the ") + (chord.Outer ? "outer" : "inner") + " arc's ends are " +
           FormatFixed(chord.Length * marks.UnitsPerInch, FixedPattern::UpToTwoDecimals, ValuePrecision::Double) + " " +
           marks.Unit + " apart";
}

std::string PieceLabel(int piece, int pieces) { return std::to_string(piece + 1) + " of " + std::to_string(pieces); }

void PaintSheet(DrawingSurface& surface, double dpi, const SheetDrawing& drawing, int row, int column) {
    const SheetPlan& plan = drawing.Plan;
    surface.Save();
    surface.SetFontPoints(kTextPoints);
    const Transform toDots = Transform::Scaling(dpi, dpi);
    const Transform tiledToDots = plan.TiledToPaper(row, column).Then(toDots);
    const Transform patternToDots = plan.PatternToTiled().Then(tiledToDots);
    const FontMetrics metrics = surface.Metrics();

    // The sheet's part of the pattern: outlines, then folds, then marks.
    surface.Save();
    surface.ClipRect(Scaled(plan.Frame, dpi));
    const PatternOutline& outline = drawing.Outline;
    surface.SetPen(LinePen(outline_style::kCutColour, outline_style::kCutPoints, dpi));
    for (const OutlinePiece& piece : outline.Pieces) surface.StrokePath(piece.Cut().Mapped(patternToDots));
    surface.SetPen(FoldPen(dpi));
    for (const OutlinePiece& piece : outline.Pieces)
        if (!piece.Fold.IsNull()) surface.StrokeLine(patternToDots.Map(piece.Fold));
    surface.SetPen(MarkPen(dpi));
    if (outline.PieceCount() > 1) {
        for (int k = 0; k < outline.PieceCount(); ++k) {
            const Point at = patternToDots.Map(outline.Pieces[std::size_t(k)].LabelAt);
            DrawCentred(surface, at + Point{0, metrics.Ascent / 2}, PieceLabel(k, outline.PieceCount()));
        }
    }

    if (drawing.Marks) {
        for (const OutlinePiece& piece : outline.Pieces) {
            // The centre of a cone's pattern is a corner of its cut line:
            // no mark there.
            if (Line{piece.Centre, piece.Start}.Length() > 2 * kCentreArmInches)
                DrawCross(surface, patternToDots.Map(piece.Centre), kCentreArmInches * plan.ScaleX * dpi,
                          kCentreArmInches * plan.ScaleY * dpi);
            for (const OutlineChord& chord : piece.Chords) {
                if (chord.Line.IsNull()) continue;
                const Line line = patternToDots.Map(chord.Line);
                surface.SetPen(ChordPen(dpi));
                surface.StrokeLine(line);
                surface.SetPen(MarkPen(dpi));
                const Point middle = line.Middle();
                DrawCentred(surface, {middle.X, middle.Y - metrics.Descent - 0.03 * dpi},
                            ChordText(chord, *drawing.Marks));
            }
        }
    }

    // Where the sheets meet: the trim lines dash and dot, the crosses solid.
    surface.SetPen(TrimPen(dpi));
    for (const Line& edge : plan.TrimLines(row, column)) surface.StrokeLine(tiledToDots.Map(edge));
    surface.SetPen(MarkPen(dpi));
    for (const Point& cross : plan.Crosses(row, column))
        DrawCross(surface, tiledToDots.Map(cross), kCrossArmInches * plan.ScaleX * dpi,
                  kCrossArmInches * plan.ScaleY * dpi);
    surface.Restore();
    surface.SetPen(Hairline());

    if (drawing.Marks) {
        DrawScaleBars(surface, dpi, plan);
        surface.DrawTextAt(
            {plan.MarksBottom.Left() * dpi + 0.1 * dpi, plan.MarksBottom.Top() * dpi + 0.85 * dpi + metrics.Ascent / 2},
            drawing.Marks->Values);
    }
    if (drawing.Label) {
        const std::vector<std::pair<int, int>> printed = plan.PrintedSheets();
        const auto at = std::find(printed.begin(), printed.end(), std::make_pair(row, column));
        const std::string label = "Sheet " + Count(std::size_t(at - printed.begin()) + 1) + " of " +
                                  Count(printed.size()) + ": row " + Count(std::size_t(row) + 1) + " of " +
                                  Count(std::size_t(plan.Rows)) + ", column " + Count(std::size_t(column) + 1) +
                                  " of " + Count(std::size_t(plan.Columns)) + ".";
        const double top = plan.LabelBand.Top() * dpi;
        surface.DrawTextAt({plan.LabelBand.Left() * dpi, top + metrics.Ascent}, label);
        if (printed.size() > 1)
            surface.DrawTextAt({plan.LabelBand.Left() * dpi, top + metrics.LineSpacing + metrics.Ascent},
                               "Trim at the grey dash-dot lines, through the crosses; lay each trimmed edge over the "
                               "next sheet, half crosses on whole crosses; glue.");
    }
    surface.Restore();
}

void PaintLayoutMap(DrawingSurface& surface, double dpi, const SheetDrawing& drawing) {
    const SheetPlan& plan = drawing.Plan;
    surface.Save();
    surface.SetFontPoints(kTextPoints);
    const FontMetrics metrics = surface.Metrics();
    const std::vector<std::pair<int, int>> printed = plan.PrintedSheets();
    const std::size_t sheets = std::size_t(plan.SheetCount());
    const std::string title =
        "Layout of the " + Count(printed.size()) + " sheets: " + Count(std::size_t(plan.Rows)) + " rows by " +
        Count(std::size_t(plan.Columns)) + " columns" +
        (sheets > printed.size() ? ", " + Count(sheets - printed.size()) + " without any of the pattern left out"
                                 : std::string()) +
        ". The number in each is its sheet; the grid shows where the trimmed sheets meet.";
    surface.SetPen(Hairline());
    surface.DrawTextAt({plan.Frame.Left() * dpi, plan.Frame.Top() * dpi + metrics.Ascent}, title);
    DrawLineKey(surface, dpi, {plan.Frame.Left(), plan.Frame.Top() + 0.25});

    // The tiled plane in miniature, below the title, as large as the frame allows.
    const Rect area{{plan.Frame.Left(), plan.Frame.Top() + 0.4}, {plan.Frame.Width(), plan.Frame.Height() - 0.4}};
    const double spanX = plan.Columns * plan.StepX() + kOverlapInches;
    const double spanY = plan.Rows * plan.StepY() + kOverlapInches;
    const double scale = std::min(area.Width() / spanX, area.Height() / spanY);
    const Transform tiledToDots =
        Transform::Scaling(scale * dpi, scale * dpi).Then(Transform::Translation(area.Left() * dpi, area.Top() * dpi));
    const Transform patternToDots = plan.PatternToTiled().Then(tiledToDots);

    surface.SetPen(LinePen(kTrimColour, outline_style::kMarkPoints, dpi));
    for (int row = 0; row < plan.Rows; ++row)
        for (int column = 0; column < plan.Columns; ++column)
            surface.StrokePath(Outline(tiledToDots.MapRect(JoinedPart(plan.TileRect(row, column), plan))));
    surface.SetPen(LinePen(outline_style::kCutColour, outline_style::kCutPoints, dpi));
    for (const OutlinePiece& piece : drawing.Outline.Pieces) surface.StrokePath(piece.Cut().Mapped(patternToDots));
    surface.SetPen(MarkPen(dpi));
    for (std::size_t k = 0; k < printed.size(); ++k) {
        const Rect cell = tiledToDots.MapRect(JoinedPart(plan.TileRect(printed[k].first, printed[k].second), plan));
        DrawCentred(surface, cell.Centre() + Point{0, metrics.Ascent / 2}, Count(k + 1));
    }
    surface.Restore();
}

namespace {

// What one bar measures, and the factor to use when it measures otherwise:
// a sheet drawn with a factor already folds that factor into the formula.
std::vector<std::string> BarText(const std::string& direction, const std::string& option, int mm, double factor) {
    const std::string length = NumberToText(mm);
    const std::string inches = FormatFixed(mm / kMmPerInch, FixedPattern::UpToTwoDecimals, ValuePrecision::Double);
    if (factor == 1)
        return {"The bar " + direction + " measures " + length + " mm (" + inches + " in) on a printer true to scale;",
                "if it measures M mm, use " + option + " with " + length + " / M."};
    const std::string drawn = NumberToText(factor);
    return {"The bar " + direction + ", drawn with " + option + " " + drawn + ", measures " + length + " mm (" +
                inches + " in) when that factor is right;",
            "if it measures M mm, use " + option + " with " + drawn + " \u00d7 " + length + " / M."};
}

}  // namespace

CalibrationBars CalibrationBarsFor(Size paper, double scaleX, double scaleY) {
    // The bar across starts an inch in and leaves an inch; the bar down
    // starts under the texts and leaves an inch.
    const double acrossInches = (paper.Width - 2.0) / scaleX;
    const double downInches = (paper.Height - 3.0 - 1.0) / scaleY;
    return {int(std::floor(acrossInches * kMmPerInch / 10)) * 10, int(std::floor(downInches * kMmPerInch / 10)) * 10};
}

void PaintCalibrationSheet(DrawingSurface& surface, double dpi, Size paper, double scaleX, double scaleY,
                           const std::string& printerName, const std::string& programCommand) {
    surface.Save();
    surface.SetFontPoints(kTextPoints);
    surface.SetPen(Hairline());
    const CalibrationBars bars = CalibrationBarsFor(paper, scaleX, scaleY);
    const double line = surface.Metrics().LineSpacing;
    // Each text of its lines.
    std::vector<std::vector<std::string>> texts = {
        {"Calibration sheet. Print it at full size (no fitting to the page), then measure both bars from end tick "
         "to end tick."},
        BarText("across", "--scale-x", bars.AcrossMm, scaleX),
        BarText("down", "--scale-y", bars.DownMm, scaleY),
        {"Drawn with --scale-x " + NumberToText(scaleX) + " --scale-y " + NumberToText(scaleY) + "."},
        {programCommand.empty() ? std::string(kPageScaleInstruction)
                                : "To use the two results X and Y on every print on this printer, type:"},
    };
    // A name with blanks (Windows names its printers so) is one argument
    // only in quotes, in a command prompt as in a shell.
    const bool quoted = printerName.find_first_of(" \t") != std::string::npos;
    const std::string printer = quoted ? "\"" + printerName + "\"" : printerName;
    const std::string options = "--remember-scale --scale-x X --scale-y Y " +
                                (printer.empty() ? std::string("[--printer NAME]") : "--printer " + printer);
    // The command on one line when it fits across the sheet; a long path
    // to the program (as Windows names it) puts the options on a line of
    // their own, which still ends above the bar across.
    const std::string command = programCommand + " " + options;
    const bool oneLine = surface.Advance(command) <= (paper.Width - 1.5) * dpi;
    if (programCommand.empty()) {
        // The page remembers the factors from its own boxes: nothing to type.
    } else if (oneLine) {
        texts.back().push_back(command);
    } else {
        texts.back().insert(texts.back().end(), {programCommand, options});
    }
    double y = 1.0 * dpi;
    for (const std::vector<std::string>& text : texts) {
        for (const std::string& part : text) {
            surface.DrawTextAt({1.0 * dpi, y}, part);
            y += line;
        }
        y += line * 0.5;
    }

    const double small = 0.06 * dpi;
    const double large = 0.12 * dpi;
    // Across, ticks every centimetre and longer every five.
    const Point across{1.0 * dpi, 2.4 * dpi};
    const double acrossDots = bars.AcrossMm / kMmPerInch * scaleX * dpi;
    surface.StrokeLine({across, across + Point{acrossDots, 0}});
    for (int mm = 0; mm <= bars.AcrossMm; mm += 10) {
        const double x = across.X + mm / kMmPerInch * scaleX * dpi;
        surface.StrokeLine({{x, across.Y}, {x, across.Y + (mm % 50 == 0 ? large : small)}});
    }
    // Down, the same.
    const Point down{1.0 * dpi, 3.0 * dpi};
    const double downDots = bars.DownMm / kMmPerInch * scaleY * dpi;
    surface.StrokeLine({down, down + Point{0, downDots}});
    for (int mm = 0; mm <= bars.DownMm; mm += 10) {
        const double yTick = down.Y + mm / kMmPerInch * scaleY * dpi;
        surface.StrokeLine({{down.X, yTick}, {down.X + (mm % 50 == 0 ? large : small), yTick}});
    }
    surface.Restore();
}

}  // namespace quillmere
