#include "core/sheets/tiling_decision.h"

#include <algorithm>

#include "core/printing/pattern_fit.h"
#include "core/printing/pattern_print.h"
#include "core/sheets/pattern_outline.h"

namespace quillmere {
namespace {

TilingDecision Refused(std::string text) { return {TilingDecision::Kind::Refuse, std::move(text), nullptr}; }

// The one-page print is stretched by the printer's factors, as they lie on
// its landscape page, about the middle of the printable area's top,
// kPatternGapAboveInches below it: the pattern fits when, unstretched, it
// fits the area shrunk by them about that point.
Size AreaBeforeStretch(Size printable, const SheetOptions& options) {
    const PrinterScale scale = ScaleOnPage({options.ScaleX, options.ScaleY}, /*turned=*/true);
    return {printable.Width / scale.X, kPatternGapAboveInches + (printable.Height - kPatternGapAboveInches) / scale.Y};
}

}  // namespace

TilingDecision DecideTiling(const TilingRequest& request) {
    const bool whole = !request.Pieces;
    const Size area = AreaBeforeStretch(request.PrintableInches, request.Options);
    if (whole && PatternFitsPrintableArea(request.Theta, request.R1, request.R2, area.Width, area.Height)) return {};
    if (!PaperHoldsSheets(request.PortraitPaperInches, request.Options))
        return Refused(PaperTooSmallToTileText(request.PaperName));
    PatternOutline outline = MakePatternOutline(request.Theta, request.R1, request.R2, request.Pieces.value_or(1));
    // The pattern reaches into every row and every column of its plan: more
    // of either than the most sheets prints more sheets than that, known
    // without laying them one by one.
    const SheetPlan plan = PlanSheets(outline.Bounds, request.PortraitPaperInches, request.Options);
    if (plan.Rows > kMostSheets || plan.Columns > kMostSheets) return Refused(TooManySheetsText(kMostSheets));
    auto tiles = std::make_shared<const TiledPattern>(std::move(outline), request.PortraitPaperInches, request.Options,
                                                      std::nullopt);
    // Only the sheets that print count against the most.
    const std::size_t sheets = tiles->PrintedSheets().size();
    if (sheets > kMostSheets) return Refused(TooManySheetsText(kMostSheets));
    // On one sheet there is nothing to ask: that sheet is the page, tiled
    // as the one-page print cannot lay it (a pattern of radii below 0,
    // whose centre the page's top would cut off).
    if (sheets <= 1) return {TilingDecision::Kind::Fits, {}, std::move(tiles)};
    const SheetOrientation orientation =
        tiles->Plan().Landscape ? SheetOrientation::Landscape : SheetOrientation::Portrait;
    return {TilingDecision::Kind::Ask, TilingQuestionText(request.PaperName, sheets, orientation, tiles->WithMap()),
            std::move(tiles)};
}

TilingRequest PrintTilingRequest(const ShownPattern& pattern, std::optional<int> pieces, const PrinterSheet& sheet,
                                 const PrinterScale& scale) {
    TilingRequest request;
    request.Theta = pattern.Theta;
    request.R1 = pattern.R1;
    request.R2 = pattern.R2;
    request.Pieces = pieces;
    request.PrintableInches = sheet.PrintableLandscapeInches;
    request.PaperName = sheet.PaperName;
    request.PortraitPaperInches = sheet.PortraitPaperInches;
    request.Options.ScaleX = scale.X;
    request.Options.ScaleY = scale.Y;
    request.Options.MarginInches = std::max(kSheetMarginInches, sheet.WidestMarginInches);
    return request;
}

std::optional<PrintOutcome> PrintAsDecided(const TilingDecision& decision, const TilingQuestion& askToTile,
                                           const std::function<PrintOutcome()>& printOnePage,
                                           const std::function<PrintOutcome(const TiledPattern&)>& printTiles) {
    switch (decision.Is) {
        case TilingDecision::Kind::Refuse:
            return PrintOutcome::Failed(decision.Text);
        case TilingDecision::Kind::Ask:
            if (!askToTile(decision.Text)) return std::nullopt;
            break;
        case TilingDecision::Kind::Fits:
            if (!decision.Tiles) return printOnePage();
            break;
    }
    return printTiles(*decision.Tiles);
}

}  // namespace quillmere
