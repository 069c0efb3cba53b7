#include "core/printing/shown_pattern.h"

#include "core/geometry/number_text.h"
#include "core/geometry/single_precision.h"
#include "core/printing/drawing_limits.h"

namespace quillmere {

ShownPattern ReadShownPattern(float theta, std::string_view r1Text, std::string_view r2Text) {
    ShownPattern pattern;
    pattern.Theta = theta;
    pattern.R1Text = r1Text;
    pattern.R2Text = r2Text;
    pattern.R1Shown = ParseLeadingNumber(r1Text);
    pattern.R2Shown = ParseLeadingNumber(r2Text);
    pattern.R1 = detail::RoundToSingleOrInfinity(pattern.R1Shown);
    pattern.R2 = detail::RoundToSingleOrInfinity(pattern.R2Shown);
    return pattern;
}

std::optional<std::string> ShownPatternRefusal(const ShownPattern& pattern) {
    // The window's radii may be below 0 (a negative D1), and such a pattern
    // draws; an outer radius of 0 draws no arc, and an inner one at or
    // below it none either. The window's unit prints as the inch.
    if (pattern.R2Shown == 0 && !(pattern.R1Shown > 0)) return TooSmallToDrawText(pattern.R2Text, "in");
    return std::nullopt;
}

}  // namespace quillmere
