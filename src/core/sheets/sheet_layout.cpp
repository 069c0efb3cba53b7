#include "linux/sheets/sheet_layout.h"

#include <QLineF>

#include <cmath>

namespace quillmere {
namespace {

// Sheets along one direction for a pattern of the length, tiles of the size.
double TilesAlong(double length, double tile) {
    if (length <= tile) return 1;
    return std::ceil((length - kOverlapInches) / (tile - kOverlapInches));
}

struct Areas {
    QRectF Frame, LabelBand, MarksBottom, MarksLeft;
};

Areas AreasOn(QSizeF paper, bool marks, double margin) {
    const double left = margin;
    const double right = paper.width() - margin;
    const double top = margin;
    const double bottom = paper.height() - margin;
    Areas areas;
    areas.LabelBand = QRectF(QPointF(left, bottom - kLabelBandInches), QPointF(right, bottom));
    double frameBottom = areas.LabelBand.top();
    double frameLeft = left;
    if (marks) {
        areas.MarksBottom = QRectF(QPointF(left, frameBottom - kMarksBottomInches), QPointF(right, frameBottom));
        frameBottom = areas.MarksBottom.top();
        areas.MarksLeft = QRectF(QPointF(left, top), QPointF(left + kMarksLeftInches, frameBottom));
        frameLeft = areas.MarksLeft.right();
    }
    areas.Frame = QRectF(QPointF(frameLeft, top), QPointF(right, frameBottom));
    return areas;
}

SheetPlan PlanOn(QRectF ink, QSizeF paper, bool landscape, const SheetOptions& options) {
    SheetPlan plan;
    plan.Paper = paper;
    plan.Landscape = landscape;
    plan.ScaleX = options.ScaleX;
    plan.ScaleY = options.ScaleY;
    plan.InkBounds = ink;
    const Areas areas = AreasOn(paper, options.Marks, options.MarginInches);
    plan.Frame = areas.Frame;
    plan.LabelBand = areas.LabelBand;
    plan.MarksBottom = areas.MarksBottom;
    plan.MarksLeft = areas.MarksLeft;
    plan.Tile = QSizeF(plan.Frame.width() / options.ScaleX, plan.Frame.height() / options.ScaleY);
    const double columns = TilesAlong(ink.width(), plan.Tile.width());
    const double rows = TilesAlong(ink.height(), plan.Tile.height());
    plan.Columns = columns * rows > kMostSheets ? int(std::min(columns, kMostSheets + 1)) : int(columns);
    plan.Rows = columns * rows > kMostSheets ? int(std::min(rows, kMostSheets + 1)) : int(rows);
    // The pattern sits in the middle of all the sheets together.
    const double spanX = plan.Columns == 1 ? plan.Tile.width() : plan.Columns * plan.StepX() + kOverlapInches;
    const double spanY = plan.Rows == 1 ? plan.Tile.height() : plan.Rows * plan.StepY() + kOverlapInches;
    plan.Offset = QPointF((spanX - ink.width()) / 2, (spanY - ink.height()) / 2);
    return plan;
}

double Needed(QRectF ink, QSizeF paper, const SheetOptions& options) {
    const Areas areas = AreasOn(paper, options.Marks, options.MarginInches);
    return TilesAlong(ink.width(), areas.Frame.width() / options.ScaleX) *
           TilesAlong(ink.height(), areas.Frame.height() / options.ScaleY);
}

}  // namespace

QRectF SheetPlan::TileRect(int row, int column) const { return QRectF(QPointF(column * StepX(), row * StepY()), Tile); }

QTransform SheetPlan::TiledToPaper(int row, int column) const {
    const QRectF tile = TileRect(row, column);
    QTransform transform;
    transform.translate(Frame.left(), Frame.top());
    transform.scale(ScaleX, ScaleY);
    transform.translate(-tile.left(), -tile.top());
    return transform;
}

QTransform SheetPlan::PatternToTiled() const {
    return QTransform::fromTranslate(Offset.x() - InkBounds.left(), Offset.y() - InkBounds.top());
}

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

std::vector<QPointF> SheetPlan::Crosses(int row, int column) const {
    const QRectF tile = TileRect(row, column);
    std::vector<QPointF> crosses;
    const double alongY[] = {tile.top() + tile.height() / 4, tile.top() + tile.height() * 3 / 4};
    const double alongX[] = {tile.left() + tile.width() / 4, tile.left() + tile.width() * 3 / 4};
    const double band = kOverlapInches / 2;
    if (IsPrinted(row, column - 1))
        for (double y : alongY) crosses.emplace_back(tile.left() + band, y);
    if (IsPrinted(row, column + 1))
        for (double y : alongY) crosses.emplace_back(tile.right() - band, y);
    if (IsPrinted(row - 1, column))
        for (double x : alongX) crosses.emplace_back(x, tile.top() + band);
    if (IsPrinted(row + 1, column))
        for (double x : alongX) crosses.emplace_back(x, tile.bottom() - band);
    return crosses;
}

std::vector<QLineF> SheetPlan::TrimLines(int row, int column) const {
    const QRectF tile = TileRect(row, column);
    std::vector<QLineF> lines;
    const double band = kOverlapInches / 2;
    if (IsPrinted(row, column + 1)) {
        const double x = tile.right() - band;
        lines.emplace_back(x, tile.top(), x, tile.bottom());
    }
    if (IsPrinted(row + 1, column)) {
        const double y = tile.bottom() - band;
        lines.emplace_back(tile.left(), y, tile.right(), y);
    }
    return lines;
}

void SkipBlankSheets(SheetPlan& plan, const QPainterPath& shape) {
    const QPainterPath tiled = plan.PatternToTiled().map(shape);
    plan.Printed.assign(std::size_t(plan.SheetCount()), false);
    for (int row = 0; row < plan.Rows; ++row)
        for (int column = 0; column < plan.Columns; ++column)
            plan.Printed[std::size_t(row) * std::size_t(plan.Columns) + std::size_t(column)] =
                tiled.intersects(plan.TileRect(row, column));
}

bool PaperHoldsSheets(QSizeF portraitPaper, const SheetOptions& options) {
    for (const QSizeF paper : {portraitPaper, QSizeF(portraitPaper.height(), portraitPaper.width())}) {
        const QRectF frame = AreasOn(paper, options.Marks, options.MarginInches).Frame;
        if (!(frame.width() / options.ScaleX >= kSmallestFrameInches &&
              frame.height() / options.ScaleY >= kSmallestFrameInches))
            return false;
    }
    return true;
}

double SheetsNeeded(QRectF inkBounds, QSizeF portraitPaper, const SheetOptions& options) {
    const QSizeF landscape(portraitPaper.height(), portraitPaper.width());
    return std::min(Needed(inkBounds, portraitPaper, options), Needed(inkBounds, landscape, options));
}

QSizeF SheetBorders(const SheetOptions& options) {
    const QSizeF large(1000, 1000);
    const QRectF frame = AreasOn(large, options.Marks, options.MarginInches).Frame;
    return large - frame.size();
}

SheetPlan PlanSheets(QRectF inkBounds, QSizeF portraitPaper, const SheetOptions& options) {
    const QSizeF landscape(portraitPaper.height(), portraitPaper.width());
    if (options.Landscape)
        return *options.Landscape ? PlanOn(inkBounds, landscape, true, options)
                                  : PlanOn(inkBounds, portraitPaper, false, options);
    const double portraitSheets = Needed(inkBounds, portraitPaper, options);
    const double landscapeSheets = Needed(inkBounds, landscape, options);
    // Print lays its page in landscape; so does a tie here.
    if (portraitSheets < landscapeSheets) return PlanOn(inkBounds, portraitPaper, false, options);
    return PlanOn(inkBounds, landscape, true, options);
}

}  // namespace quillmere
