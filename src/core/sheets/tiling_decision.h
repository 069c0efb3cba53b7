#pragma once

// What Print does with a pattern on a printer's paper: print it as it has
// always printed (the whole pattern on one page, or the one sheet of its
// pieces), ask first whether to tile it over sheets, or refuse with the
// reason. Pure: each edition shows the question and prints.
//
//   1, 2, 2 on Letter (10.5 x 8 in printable)  -> Fits, no tiles: the one-page print
//   1, 20, 16 on Letter                        -> Ask "The pattern does not fit on one sheet of Letter paper.
//                                                      It needs 12 sheets ...", with the 12 sheets
//   any pattern on a label's paper of 2 x 3 in -> Refuse "the pattern does not fit one sheet of ... too small ..."

#include <memory>
#include <string>

#include "core/drawing/plane.h"
#include "core/sheets/sheet_layout.h"
#include "core/sheets/tiled_pattern.h"

namespace quillmere {

struct TilingRequest {
    // The pattern as the window shows it: the sector angle (radians) and
    // the radii as displayed (inches).
    float Theta = 0;
    float R1 = 0;
    float R2 = 0;
    // The whole pattern, printed on one page when it fits the printable
    // area, else tiled once the user agrees; or the exporter's outline in
    // Pieces, always tiled, asked first when on more than one sheet.
    bool Whole = true;
    int Pieces = 1;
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
    // The sheets to print: for Ask, and for Fits of pieces on one sheet;
    // nothing when the whole pattern prints on one page as always.
    std::shared_ptr<const TiledPattern> Tiles;
};

TilingDecision DecideTiling(const TilingRequest& request);

}  // namespace quillmere
