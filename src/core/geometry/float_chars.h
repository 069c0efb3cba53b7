#pragma once

// std::from_chars and std::to_chars for doubles, as the number texts use
// them (general form in, scientific form out). A C++ library that lacks
// them for floating point (libc++ before 14 writes none, before 20 reads
// none) gets the same results through the C library's strtod and snprintf,
// which read and write correctly rounded digits; every other library keeps
// its own.

#include <charconv>
#include <system_error>

namespace quillmere::detail {

// As std::from_chars(first, last, value, std::chars_format::general), for
// the number texts' digits: "inf" and "nan", which they never hand it, are
// the standard's alone.
std::from_chars_result ReadGeneralDouble(const char* first, const char* last, double& value);

// As std::to_chars(first, last, value, std::chars_format::scientific, precision).
std::to_chars_result WriteScientificDouble(char* first, char* last, double value, int precision);

}  // namespace quillmere::detail
