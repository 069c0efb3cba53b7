#pragma once

// What Print does with a pattern on a printer's paper: print it as it has
// always printed (the whole pattern on one page, or the one sheet of its
// pieces), ask first whether to tile it over sheets, or refuse with the
// reason. Pure: each edition shows the question and prints.
//
//   1, 2, 2 on Letter (10.5 x 8 in printable)  -> Fits, no tiles: the one-page print
//   1, 20, 16 on Letter                        -> Ask "The pattern does not fit on one sheet of Letter paper.
//                                                      It needs 12 sheets ...", with the 12 sheets
//   -2, -1, 1 on Letter (off the one page, on one sheet) -> Fits, its one sheet: never asked
//   any pattern on a label's paper of 2 x 3 in -> Refuse "the pattern does not fit one sheet of ... too small ..."

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/drawing/plane.h"
#include "core/printing/pattern_fit.h"
#include "core/printing/printer.h"
#include "core/printing/printer_scale.h"
#include "core/printing/shown_pattern.h"
#include "core/sheets/sheet_layout.h"
#include "core/sheets/tiled_pattern.h"

namespace quillmere {

struct TilingRequest {
    // The pattern as the window shows it: the sector angle (radians) and
    // the radii as displayed (inches).
    float Theta = 0;
    float R1 = 0;
    float R2 = 0;
    // Without a count, the whole pattern, printed on one page when it fits
    // the printable area, else tiled; with one, the exporter's outline in
    // that many pieces, always tiled. Tiles are asked about first when they
    // take more than one sheet.
    std::optional<int> Pieces;
    Size PrintableInches;      // of the one-page print, landscape
    std::string PaperName;     // "Letter", as the question names it
    Size PortraitPaperInches;  // the paper's whole sheet
    SheetOptions Options;      // the printer's factors and widest margin
};

struct TilingDecision {
    enum class Kind { Fits, Ask, Refuse };
    Kind Is = Kind::Fits;
    // The question for Ask, the reason for Refuse.
    std::string Text;
    // The sheets to print: for Ask, and for Fits on one tiled sheet;
    // nothing when the whole pattern prints on one page as always.
    std::shared_ptr<const TiledPattern> Tiles;
};

TilingDecision DecideTiling(const TilingRequest& request);

// The printer's paper as Print sees it.
struct PrinterSheet {
    Size PrintableLandscapeInches;  // of the one-page print
    std::string PaperName;          // as the texts name it
    Size PortraitPaperInches;
    double WidestMarginInches = 0;  // that the printer cannot print on
};

// What the window's Print asks of the decision: the pattern as shown,
// whole (no pieces) or in the pieces, on the printer's paper at its
// remembered factors, with at least the sheets' own margin.
TilingRequest PrintTilingRequest(const ShownPattern& pattern, std::optional<int> pieces, const PrinterSheet& sheet,
                                 const PrinterScale& scale);

// The decision carried out: a refusal's outcome; nothing when the user
// declines the question; else the one page or the tiles, printed.
std::optional<PrintOutcome> PrintAsDecided(const TilingDecision& decision, const TilingQuestion& askToTile,
                                           const std::function<PrintOutcome()>& printOnePage,
                                           const std::function<PrintOutcome(const TiledPattern&)>& printTiles);

}  // namespace quillmere
