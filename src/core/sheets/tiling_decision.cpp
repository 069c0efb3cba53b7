#include "core/sheets/tiling_decision.h"

#include "core/printing/pattern_fit.h"
#include "core/printing/pattern_print.h"
#include "core/sheets/pattern_outline.h"

namespace quillmere {
namespace {

TilingDecision Refused(std::string text) { return {TilingDecision::Kind::Refuse, std::move(text), nullptr}; }

// The one-page print is stretched by the printer's factors about the middle
// of the printable area's top, kPatternGapAboveInches below it: the pattern
// fits when, unstretched, it fits the area shrunk by them about that point.
Size AreaBeforeStretch(Size printable, const SheetOptions& options) {
    return {printable.Width / options.ScaleX,
            kPatternGapAboveInches + (printable.Height - kPatternGapAboveInches) / options.ScaleY};
}

}  // namespace

TilingDecision DecideTiling(const TilingRequest& request) {
    const bool whole = request.Whole;
    const Size area = AreaBeforeStretch(request.PrintableInches, request.Options);
    if (whole && PatternFitsPrintableArea(request.Theta, request.R1, request.R2, area.Width, area.Height)) return {};
    if (!PaperHoldsSheets(request.PortraitPaperInches, request.Options))
        return Refused(PaperTooSmallToTileText(request.PaperName));
    PatternOutline outline = MakePatternOutline(request.Theta, request.R1, request.R2, whole ? 1 : request.Pieces);
    // The pattern reaches into every row and every column of its plan: more
    // of either than the most sheets prints more sheets than that, known
    // without laying them one by one.
    const SheetPlan plan = PlanSheets(outline.Bounds, request.PortraitPaperInches, request.Options);
    if (plan.Rows > kMostSheets || plan.Columns > kMostSheets) return Refused(TooManySheetsText(kMostSheets));
    auto tiles = std::make_shared<const TiledPattern>(std::move(outline), request.PortraitPaperInches,
                                                      request.Options, std::nullopt);
    // Only the sheets that print count against the most.
    const std::size_t sheets = tiles->PrintedSheets().size();
    if (sheets > kMostSheets) return Refused(TooManySheetsText(kMostSheets));
    // The whole pattern tiled is not the page the user expects: always asked.
    if (!whole && sheets <= 1) return {TilingDecision::Kind::Fits, {}, std::move(tiles)};
    const SheetOrientation orientation =
        tiles->Plan().Landscape ? SheetOrientation::Landscape : SheetOrientation::Portrait;
    return {TilingDecision::Kind::Ask, TilingQuestionText(request.PaperName, sheets, orientation, tiles->WithMap()),
            std::move(tiles)};
}

}  // namespace quillmere
