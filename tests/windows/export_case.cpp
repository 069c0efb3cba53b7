/*
 * Builds the sheets the exporter is expected to lay out for a printed test case from its three
 * entries, so that captured jobs can be compared with them.
 */
#include "windows/export_case.h"

#include <algorithm>

#include "core/geometry/calculation.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_layout.h"

namespace quillmere::testing {

std::shared_ptr<const TiledPattern> ExpectedExportTiles(const PrintedExportCase& printed) {
    const Calculation calculation = PlanCalculation(printed.entries[0], printed.entries[1], printed.entries[2]);
    // The calculation may fail or give no pattern; the caller then gets nullptr.
    if (!calculation.outcome || !*calculation.outcome) return nullptr;
    const TransitionResult& result = **calculation.outcome;
    // As the exporter draws it: the exact radii, in inches.
    PatternOutline outline = MakePatternOutline(result.Theta, result.R1Exact, result.R2Exact, 1);
    SheetOptions options;
    // The wider of a quarter inch and the sheets' own margin, on A4 given in inches as 210 by 297
    // mm over 25.4.
    options.MarginInches = std::max(0.25, kSheetMarginInches);
    return std::make_shared<const TiledPattern>(std::move(outline), Size{210 / 25.4, 297 / 25.4}, options,
                                                std::nullopt);
}

}  // namespace quillmere::testing
