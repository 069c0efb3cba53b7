#pragma once

// Rounding a double-precision step to single precision, where a value that
// would not fit is a limit of the computation rather than undefined
// behaviour of the conversion.

#include <cfloat>
#include <cmath>
#include <limits>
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

// The same rounding where a value out of range is no limit: it becomes the
// infinity of its sign, as the hardware's conversion gives, and NaN stays NaN.
inline float RoundToSingleOrInfinity(double value) {
    if (const std::optional<float> single = RoundToSingle(value)) return *single;
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    return value > 0 ? HUGE_VALF : -HUGE_VALF;
}

}  // namespace quillmere::detail
