#pragma once

// Print's way to the default printer on Windows: the pattern on one page
// through GDI, when it fits the printer's printable area in landscape;
// otherwise nothing is printed and the user is told why.

#include <functional>
#include <string_view>

#include "core/forms/form1_commands.h"

namespace quillmere::win {

class GdiPatternPrintService final : public PatternPrintService {
public:
    // Shows an error text over the window.
    using ShowError = std::function<void(std::string_view message)>;
    explicit GdiPatternPrintService(ShowError showError) : showError_(std::move(showError)) {}

    std::optional<PrintOutcome> PrintPattern(float theta, std::string_view r1Text, std::string_view r2Text,
                                             const TilingQuestion& askToTile) override;

private:
    ShowError showError_;
};

}  // namespace quillmere::win
