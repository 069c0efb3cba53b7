#pragma once

// The value that a 15-significant-digit text of a double stands for: what
// NumberToText's text must read back as. The largest doubles round past the
// range, where the reader saturates.

#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

namespace quillmere::testing {

inline double RoundedTo15Digits(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    double rounded = 0;
    if (std::from_chars(buffer, end, rounded).ec == std::errc::result_out_of_range) return std::copysign(DBL_MAX, value);
    return rounded;
}

}  // namespace quillmere::testing
