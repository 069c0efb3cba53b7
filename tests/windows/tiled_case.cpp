/*
 * Works out what the tiled print tests should see by running the core's own calculation and tiling
 * decision on the fixed pattern case, with the given scales, on landscape A4.
 */
#include "windows/tiled_case.h"

#include "core/geometry/calculation.h"
#include "core/sheets/tiling_decision.h"

namespace quillmere::testing {

std::optional<TilingExpectation> ExpectedTiling(double scaleX, double scaleY) {
    const Calculation calculation = PlanCalculation(kTiledD1, kTiledD2, kTiledL);
    // Nothing when the calculation gave no outcome or an outcome without a result.
    if (!calculation.outcome || !*calculation.outcome) return std::nullopt;
    const TransitionResult& result = **calculation.outcome;
    TilingRequest request;
    // As the window passes them: the radii as shown.
    request.Theta = result.Theta;
    request.R1 = static_cast<float>(result.R1Shown);
    request.R2 = static_cast<float>(result.R2Shown);
    // A4 less Wine's quarter inch on each side, landscape.
    request.PrintableInches = {297 / 25.4 - 0.5, 210 / 25.4 - 0.5};
    request.PaperName = "A4";
    request.PortraitPaperInches = {210 / 25.4, 297 / 25.4};
    request.Options.ScaleX = scaleX;
    request.Options.ScaleY = scaleY;
    const TilingDecision decision = DecideTiling(request);
    // Only a decision that asks to tile and carries tiles makes an expectation.
    if (decision.Is != TilingDecision::Kind::Ask || !decision.Tiles) return std::nullopt;
    return TilingExpectation{decision.Text, decision.Tiles->PrintedSheets().size(), decision.Tiles->Plan().Landscape,
                             decision.Tiles};
}

}  // namespace quillmere::testing
