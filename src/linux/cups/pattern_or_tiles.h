#pragma once

// The window's Print: the pattern on one page of the default printer as it
// has always printed, or, when it and its tab do not fit the printable area
// of one sheet of that printer's paper, on several sheets tiled as the
// exporter tiles them, once the user agrees.

#include <optional>
#include <string>
#include <string_view>

// The fit that chooses between one page and tiles.
#include "core/printing/pattern_fit.h"
#include "core/printing/printer.h"

namespace quillmere {

// The printed outcome; nothing when the user declined the tiled print.
std::optional<PrintOutcome> PrintPatternOrTiles(float theta, std::string_view r1Text, std::string_view r2Text,
                                                const TilingQuestion& askToTile);

// The fewest pieces of the exporter's outline whose tabs lie clear.
int PiecesNeeded(float theta, std::string_view r1Text, std::string_view r2Text);

// The exporter's outline cut into the pieces (as its --pieces), on one
// sheet, or tiled over several once the user agrees.
std::optional<PrintOutcome> PrintPiecesOrTiles(float theta, std::string_view r1Text, std::string_view r2Text,
                                               int pieces, const TilingQuestion& askToTile);

}  // namespace quillmere
