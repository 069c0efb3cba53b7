#pragma once

// Print's way to the default printer on Windows: the pattern on one page
// through GDI.

#include "core/forms/form1_commands.h"

namespace quillmere::win {

class GdiPatternPrintService final : public PatternPrintService {
public:
    std::optional<PrintOutcome> PrintPattern(float theta, std::string_view r1Text, std::string_view r2Text,
                                             const TilingQuestion& askToTile) override;
};

}  // namespace quillmere::win
