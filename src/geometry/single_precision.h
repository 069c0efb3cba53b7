#pragma once

// Rounding a double-precision step to single precision, where a value that
// would not fit is a limit of the computation rather than undefined
// behaviour of the conversion.

#include <cfloat>
#include <cmath>
#include <optional>

namespace quillmere::detail {

// Magnitudes from here on round to infinity: FLT_MAX plus half its ulp.
inline constexpr double kSingleOverflowBound = 0x1.ffffffp+127;

inline std::optional<float> RoundToSingle(double value) {
    if (!(std::fabs(value) < kSingleOverflowBound)) return std::nullopt;  // NaN too
    // Between FLT_MAX and the bound the nearest single is FLT_MAX itself.
    if (std::fabs(value) > FLT_MAX) return value > 0 ? FLT_MAX : -FLT_MAX;
    return static_cast<float>(value);
}

}  // namespace quillmere::detail
