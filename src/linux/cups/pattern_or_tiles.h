#pragma once

// The window's Print: the pattern on one page of the default printer as it
// has always printed, or, when it and its tab do not fit the printable area
// of one sheet of that printer's paper, on several sheets tiled as the
// exporter tiles them, once the user agrees.

#include <optional>

// The fit that chooses between one page and tiles.
#include "core/printing/pattern_fit.h"
#include "core/printing/printer.h"
#include "core/printing/shown_pattern.h"

namespace quillmere::linux_edition {

// The pattern as shown, whole (no pieces) or as the exporter's outline cut
// into the pieces (as its --pieces), on the default queue: one page or sheet,
// or tiled over several once the user agrees. The printed outcome; nothing
// when the user declined the tiled print.
std::optional<PrintOutcome> PrintPatternOrTiles(const ShownPattern& pattern, std::optional<int> pieces,
                                                const TilingQuestion& askToTile);

}  // namespace quillmere::linux_edition
