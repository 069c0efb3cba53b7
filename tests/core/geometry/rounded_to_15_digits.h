#pragma once

// The value that a 15-significant-digit text of a double stands for: what
// NumberToText's text must read back as. The largest doubles round past the
// range, where the reader saturates.

#include <cfloat>
#include <cmath>
#include <system_error>

#include "core/geometry/float_chars.h"

namespace quillmere::testing {

inline double RoundedTo15Digits(double value) {
    char buffer[32];
    const auto end = quillmere::detail::WriteScientificDouble(buffer, buffer + sizeof buffer, value, 14).ptr;
    double rounded = 0;
    if (quillmere::detail::ReadGeneralDouble(buffer, end, rounded).ec == std::errc::result_out_of_range)
        return std::copysign(DBL_MAX, value);
    return rounded;
}

}  // namespace quillmere::testing
