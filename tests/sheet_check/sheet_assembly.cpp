/*
 * Finds each sheet's registration crosses on its rendered page by their green. Every sheet is
 * placed relative to an already placed neighbour through a cross both share, cropped at its trim
 * crosses and laid on one table page. The cut line is then sampled along that table, and samples
 * with no dark ink nearby are counted as breaks. The planned variants derive the cross positions
 * and the cut line's table position from the SheetPlan's transforms.
 */
#include "sheet_check/sheet_assembly.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quillmere::testing {

// Strong green with little red and blue.
bool IsMark(Rgb pixel) { return pixel.Green > 100 && pixel.Red < 80 && pixel.Blue < 120; }
// Dark and not mark green; the Grey weights 11, 16 and 5 sum to 32, so white gives 255.
bool IsCutInk(Rgb pixel) { return pixel.Grey() < 60 && !IsMark(pixel); }

std::optional<Point> FindCross(const ColourPage& page, Point near, double dpi) {
    // At 100 dpi the search runs 20 dots each way, a 41 by 41 square around the point.
    const int reach = static_cast<int>(0.2 * dpi);
    std::map<int, int> rows, columns;
    for (int y = static_cast<int>(near.Y) - reach; y <= static_cast<int>(near.Y) + reach; ++y)
        for (int x = static_cast<int>(near.X) - reach; x <= static_cast<int>(near.X) + reach; ++x)
            if (page.Valid(x, y) && IsMark(page.At(x, y))) {
                ++rows[y];
                ++columns[x];
            }
    // Picks the row or column with the most mark pixels, averaging any ties, and adds 0.5 to go
    // from a pixel's index to its middle. For example, columns 50 and 51 with 30 marks each give
    // 101/2 + 0.5 = 51.0.
    const auto busiest = [dpi](const std::map<int, int>& counts) -> std::optional<double> {
        int best = 0;
        double sum = 0;
        int ties = 0;
        for (const auto& [at, count] : counts) {
            if (count > best) {
                best = count;
                sum = at;
                ties = 1;
            } else if (count == best) {
                sum += at;
                ++ties;
            }
        }
        if (best < 0.2 * dpi) return std::nullopt;  // no arm of a cross
        return sum / ties + 0.5;
    };
    const auto x = busiest(columns);
    const auto y = busiest(rows);
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

Assembly AssembleSheets(const std::vector<PrintedSheet>& sheets, double dpi, int tableWidth, int tableHeight,
                        Point firstCorner) {
    Assembly assembly;
    if (sheets.empty()) {
        assembly.Failure = "no sheets";
        return assembly;
    }
    using Place = std::pair<int, int>;
    // A repeated row and column keeps only the last sheet.
    std::map<Place, const PrintedSheet*> byPlace;
    for (const PrintedSheet& sheet : sheets) byPlace[{sheet.Row, sheet.Column}] = &sheet;
    // Where each sheet lies on the table, from the crosses it shares with a
    // sheet already placed. The first sheet lies at the origin.
    std::map<Place, Point> placed;
    placed[{sheets[0].Row, sheets[0].Column}] = Point{0, 0};
    std::map<Place, double> trimX, trimY;  // page dots, from the crosses
    // Each round can place sheets next to ones placed earlier, so as many rounds as sheets cover a
    // chain of neighbours reaching from the first sheet to the last.
    for (std::size_t round = 0; round < sheets.size(); ++round) {
        for (const auto& [place, sheet] : byPlace) {
            for (const PlannedCross& cross : sheet->Crosses) {
                // Every cross is sought in every round, placed sheet or not, so trims get recorded
                // and any missing cross fails the whole assembly at once.
                const auto found = FindCross(*sheet->Page, cross.OnPage, dpi);
                if (!found) {
                    assembly.Failure = "no cross on sheet row " + std::to_string(place.first) + " column " +
                                       std::to_string(place.second);
                    return assembly;
                }
                // The crosses on its right and lower bands are where it is trimmed.
                if (cross.OnRightTrim) trimX[place] = found->X;
                if (cross.OnLowerTrim) trimY[place] = found->Y;
                if (placed.count(place)) continue;
                for (const auto& [other, at] : placed) {
                    if (std::abs(other.first - place.first) + std::abs(other.second - place.second) != 1) continue;
                    const PrintedSheet& neighbour = *byPlace[other];
                    for (const PlannedCross& same : neighbour.Crosses) {
                        // The same cross means the same tiled point, within 1e-6.
                        if (std::hypot(same.Tiled.X - cross.Tiled.X, same.Tiled.Y - cross.Tiled.Y) > 1e-6) continue;
                        if (const auto there = FindCross(*neighbour.Page, same.OnPage, dpi)) {
                            // This sheet's origin is the neighbour's origin, plus where the
                            // neighbour shows the cross, minus where this page shows it. A
                            // neighbour at (0,0) with the cross at (1000,500), seen at (100,500)
                            // here, puts this sheet at (900,0).
                            placed[place] = at + *there - *found;
                            break;
                        }
                    }
                    if (placed.count(place)) break;
                }
            }
        }
    }
    // Happens when some sheet shares no found cross with any placed neighbour.
    if (placed.size() != byPlace.size()) {
        assembly.Failure = std::to_string(placed.size()) + " of " + std::to_string(byPlace.size()) + " sheets placed";
        return assembly;
    }

    // The table: the sheets laid in reverse, so that each lies over the
    // ones to its right and below, each cut at its trim lines.
    assembly.Table = ColourPage(tableWidth, tableHeight);
    assembly.FirstCorner = firstCorner;
    for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) {
        const Place place{sheet->Row, sheet->Column};
        const ColourPage& page = *sheet->Page;
        // With no trim cross the whole width is kept; with one, the page is cut at the cross's
        // centre, rounded to a dot.
        const int keepWidth = trimX.count(place) ? static_cast<int>(std::lround(trimX[place])) : page.Width();
        const int keepHeight = trimY.count(place) ? static_cast<int>(std::lround(trimY[place])) : page.Height();
        // Placements are measured from the first sheet's origin; adding firstCorner turns them
        // into table dots.
        const Point corner = placed[place] + firstCorner;
        assembly.Table.Lay(page.Cropped(keepWidth, keepHeight), static_cast<int>(std::lround(corner.X)),
                           static_cast<int>(std::lround(corner.Y)));
    }
    return assembly;
}

std::vector<Point> PointsAlong(const FigurePath& path, double spacing) {
    std::vector<Point> points;
    Point at, start;
    const auto along = [&](auto pointAt, double length) {
        const int steps = std::max(1, static_cast<int>(std::ceil(length / spacing)));
        // k starts at 1 because the segment's start is already in points, as the previous end or a
        // Move.
        for (int k = 1; k <= steps; ++k) points.push_back(pointAt(static_cast<double>(k) / steps));
    };
    const auto distance = [](Point a, Point b) { return std::hypot(b.X - a.X, b.Y - a.Y); };
    for (const PathElement& element : path.Elements()) {
        switch (element.Is) {
            case PathElement::Kind::Move:
                at = start = element.To;
                points.push_back(at);
                break;
            case PathElement::Kind::Line:
            case PathElement::Kind::Close: {
                // Close draws a line back to the start that the last Move set.
                const Line line{at, element.Is == PathElement::Kind::Line ? element.To : start};
                along([&](double t) { return line.At(t); }, line.Length());
                at = line.To;
                break;
            }
            case PathElement::Kind::Cubic: {
                const Point p0 = at, p1 = element.Control1, p2 = element.Control2, p3 = element.To;
                // The control polygon is never shorter than the curve.
                const double length = distance(p0, p1) + distance(p1, p2) + distance(p2, p3);
                along(
                    [&](double t) {
                        const double u = 1 - t;
                        return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
                    },
                    length);
                at = p3;
                break;
            }
        }
    }
    return points;
}

CutLineCheck CheckCutLine(const ColourPage& table, const std::vector<Point>& points) {
    CutLineCheck check;
    check.Samples = static_cast<int>(points.size());
    for (const Point& point : points) {
        bool ink = false;
        for (int dy = -1; dy <= 1 && !ink; ++dy)
            for (int dx = -1; dx <= 1 && !ink; ++dx) {
                // Looks at the 3 by 3 dots around the dot the point falls in; one inky pixel is
                // enough.
                const int x = static_cast<int>(std::floor(point.X)) + dx;
                const int y = static_cast<int>(std::floor(point.Y)) + dy;
                ink = table.Valid(x, y) && IsCutInk(table.At(x, y));
            }
        // Broken counts every point with no ink, but FirstBreak is set only on the first such
        // point.
        if (!ink && check.Broken++ == 0) check.FirstBreak = point;
    }
    return check;
}

Assembly AssemblePlannedSheets(const SheetPlan& plan, const std::vector<const ColourPage*>& pages, double dpi) {
    const std::vector<std::pair<int, int>> printed = plan.PrintedSheets();
    // One page per printed sheet is required, in the plan's order; otherwise nothing is assembled.
    if (pages.size() != printed.size()) {
        Assembly wrong;
        wrong.Failure = std::to_string(pages.size()) + " pages for " + std::to_string(printed.size()) + " sheets";
        return wrong;
    }
    const Transform toDots = Transform::Scaling(dpi, dpi);
    std::vector<PrintedSheet> sheets;
    for (std::size_t k = 0; k < printed.size(); ++k) {
        const auto [row, column] = printed[k];
        PrintedSheet sheet{row, column, pages[k], {}};
        // Each cross goes from the tiled plane to the sheet's paper in inches, then to page dots.
        const Transform dots = plan.TiledToPaper(row, column).Then(toDots);
        const Rect tile = plan.TileRect(row, column);
        for (const Point& tiled : plan.Crosses(row, column))
            sheet.Crosses.push_back({tiled, dots.Map(tiled),
                                     std::fabs(tiled.X - (tile.Right() - kOverlapInches / 2)) < 1e-9,
                                     std::fabs(tiled.Y - (tile.Bottom() - kOverlapInches / 2)) < 1e-9});
        sheets.push_back(std::move(sheet));
    }
    const Point firstCorner{plan.Paper.Width * dpi / 2, plan.Paper.Height * dpi / 2};
    // For example, 2 rows and 3 columns on 8.5 by 11 inch paper at 100 dpi give a 3400 by 3300
    // table, with the first corner at (425, 550).
    return AssembleSheets(sheets, dpi, static_cast<int>((plan.Columns + 1) * plan.Paper.Width * dpi),
                          static_cast<int>((plan.Rows + 1) * plan.Paper.Height * dpi), firstCorner);
}

CutLineCheck CheckPlannedCutLine(const Assembly& assembly, const SheetPlan& plan, const FigurePath& cut, double dpi) {
    const auto [firstRow, firstColumn] = plan.PrintedSheets().front();
    // The cut line is mapped through the first sheet's paper frame, because the table's placements
    // are measured from that sheet.
    const Transform patternToTable = plan.PatternToTiled()
                                         .Then(plan.TiledToPaper(firstRow, firstColumn))
                                         .Then(Transform::Scaling(dpi, dpi))
                                         .Then(Transform::Translation(assembly.FirstCorner.X, assembly.FirstCorner.Y));
    // Two points to the dot.
    return CheckCutLine(assembly.Table, PointsAlong(cut.Mapped(patternToTable), 0.5));
}

}  // namespace quillmere::testing
