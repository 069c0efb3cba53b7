/*
 * Plans the sheets over the outline's bounds, then drops the ones that the pieces' cut shape
 * leaves blank, keeping the printed ones as (row, column). Pages are painted by number: page 0 is
 * the layout map whenever more than one sheet prints, and each later page is a printed sheet.
 */
#include "core/sheets/tiled_pattern.h"

namespace quillmere {

TiledPattern::TiledPattern(PatternOutline outline, Size portraitPaperInches, const SheetOptions& options,
                           std::optional<PatternMarks> marks)
        : outline_(std::move(outline)), marks_(std::move(marks)) {
    plan_ = PlanSheets(outline_.Bounds, portraitPaperInches, options);
    FigurePath shape;
    for (const OutlinePiece& piece : outline_.Pieces) shape.Append(piece.Cut());
    SkipBlankSheets(plan_, shape);
    printed_ = plan_.PrintedSheets();
}

void TiledPattern::PaintPage(DrawingSurface& surface, double dotsPerInch, int page) const {
    const SheetDrawing drawing{plan_, outline_, marks_ ? &*marks_ : nullptr, true};
    if (WithMap() && page == 0) return PaintLayoutMap(surface, dotsPerInch, drawing);
    // With a map, page 1 paints printed_[0]; page must be below PageCount().
    const auto [row, column] = printed_[std::size_t(page - (WithMap() ? 1 : 0))];
    PaintSheet(surface, dotsPerInch, drawing, row, column);
}

}  // namespace quillmere
