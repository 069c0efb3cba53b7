#include "linux/sheets/tiled_pattern.h"

namespace quillmere {

TiledPattern::TiledPattern(PatternOutline outline, const QPageSize& paper, const SheetOptions& options,
                           std::optional<PatternMarks> marks)
    : outline_(std::move(outline)), paper_(paper), marks_(std::move(marks)) {
    plan_ = PlanSheets(outline_.Bounds, paper_.size(QPageSize::Inch), options);
    QPainterPath shape;
    for (const OutlinePiece& piece : outline_.Pieces) shape.addPath(piece.Cut());
    SkipBlankSheets(plan_, shape);
    printed_ = plan_.PrintedSheets();
}

PagedDocument TiledPattern::Document() const {
    PagedDocument document;
    document.PageSize = paper_;
    document.Landscape = plan_.Landscape;
    document.Pages = int(printed_.size()) + (WithMap() ? 1 : 0);
    document.Title = QStringLiteral("Transition pattern");
    document.PaintPage = [this](QPainter& painter, double dpi, int page) {
        const SheetDrawing drawing{plan_, outline_, marks_ ? &*marks_ : nullptr, true};
        if (WithMap() && page == 0) return PaintLayoutMap(painter, dpi, drawing);
        const auto [row, column] = printed_[std::size_t(page - (WithMap() ? 1 : 0))];
        PaintSheet(painter, dpi, drawing, row, column);
    };
    return document;
}

}  // namespace quillmere
