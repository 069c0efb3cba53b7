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

}  // namespace quillmere
