#pragma once

// Print's way to the default printer on Windows, as the core decides it:
// the pattern on one page through GDI when it fits the printer's printable
// area in landscape; else, once the user agrees, the map page and the
// sheets that the pattern needs, tiled as on Linux, in one job; or the
// pattern in pieces with their own tabs. Every print at the printer's
// remembered scale.

#include <optional>

#include "core/forms/form1_commands.h"

namespace quillmere::windows_edition {

class GdiPatternPrintService final : public PatternPrintService {
public:
    std::optional<PrintOutcome> Print(const ShownPattern& pattern, std::optional<int> pieces,
                                      const TilingQuestion& askToTile) override;
};

}  // namespace quillmere::windows_edition
