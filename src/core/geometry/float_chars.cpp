#include "core/geometry/float_chars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/geometry/digits.h"

namespace quillmere::detail {

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_to_chars)

namespace {

// The end of the longest number in the general form at first: an optional
// minus, digits with at most one period (a digit on one side at least), and
// an exponent only where digits follow it. first when there is none.
const char* EndOfGeneralNumber(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    bool digits = false;
    while (p != last && IsDigit(*p)) ++p, digits = true;
    if (p != last && *p == '.') {
        ++p;
        while (p != last && IsDigit(*p)) ++p, digits = true;
    }
    if (!digits) return first;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* exponent = p + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
        const char* const exponentDigits = exponent;
        while (exponent != last && IsDigit(*exponent)) ++exponent;
        if (exponent != exponentDigits) p = exponent;
    }
    return p;
}

}  // namespace

std::from_chars_result ReadGeneralDouble(const char* first, const char* last, double& value) {
    const char* const end = EndOfGeneralNumber(first, last);
    if (end == first) return {first, std::errc::invalid_argument};
    // strtod needs its text NUL-ended and would read on past the form
    // (hexadecimal, "inf"): it gets exactly the number found.
    const std::string number(first, end);
    errno = 0;
    const double read = std::strtod(number.c_str(), nullptr);
    // A subnormal result is a value; only what is zero or infinite although
    // the text is not is out of range, as from_chars has it.
    if (errno == ERANGE && (read == 0 || std::isinf(read))) return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc{}};
}

std::to_chars_result WriteScientificDouble(char* first, char* last, double value, int precision) {
    const int size = std::snprintf(first, static_cast<std::size_t>(last - first), "%.*e", precision, value);
    if (size < 0 || size >= last - first) return {last, std::errc::value_too_large};
    return {first + size, std::errc{}};
}

#else

std::from_chars_result ReadGeneralDouble(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value, std::chars_format::general);
}

std::to_chars_result WriteScientificDouble(char* first, char* last, double value, int precision) {
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

#endif

}  // namespace quillmere::detail
