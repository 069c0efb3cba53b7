#include "core/geometry/number_text.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/geometry/digits.h"
#include "core/geometry/float_chars.h"

namespace quillmere {
namespace {

using detail::DigitValue;
using detail::IsDigit;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The digits after &H / &O: at most 16 bits read as a 16-bit two's-complement
// number, more as a 32-bit one. A digit that would pass 32 bits ends it.
double ReadBasedInteger(std::string_view digits, int base) {
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0) break;
        const std::uint64_t next = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (next > 0xFFFFFFFFu) break;
        value = next;
    }
    if (value <= 0xFFFFu) return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// Past the double range from_chars reports an error and no value; whether
// the number is huge or tiny follows from where its first significant digit
// stands and from its exponent.
double SaturatedValue(std::string_view number) {
    long long integer_significant = 0;
    long long fraction_leading_zeros = 0;
    bool seen_nonzero = false;
    bool seen_period = false;
    std::size_t pos = 0;
    for (; pos < number.size() && (IsDigit(number[pos]) || number[pos] == '.'); ++pos) {
        const char c = number[pos];
        if (c == '.')
            seen_period = true;
        else if (!seen_period && (seen_nonzero || c != '0'))
            ++integer_significant;
        else if (seen_period && !seen_nonzero && c == '0')
            ++fraction_leading_zeros;
        seen_nonzero |= c >= '1' && c <= '9';
    }
    long long exponent = 0;
    if (pos < number.size()) {  // the exponent letter
        ++pos;
        const bool negative = number[pos] == '-';
        if (number[pos] == '+' || number[pos] == '-') ++pos;
        for (; pos < number.size(); ++pos) {
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (number[pos] - '0');
        }
        if (negative) exponent = -exponent;
    }
    const long long magnitude = exponent + (integer_significant > 0 ? integer_significant : -fraction_leading_zeros);
    return magnitude > 0 ? DBL_MAX : 0.0;
}

// Reads a decimal number from text without blanks: an optional sign, digits
// with at most one period, and an exponent E only when digits follow it.
double ReadDecimal(std::string_view text, bool& beyondRange) {
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) ++pos;
    const std::size_t begin = pos;
    bool has_digits = false;
    bool seen_period = false;
    for (; pos < text.size(); ++pos) {
        if (IsDigit(text[pos]))
            has_digits = true;
        else if (text[pos] == '.' && !seen_period)
            seen_period = true;
        else
            break;
    }
    if (!has_digits) return 0;
    std::size_t end = pos;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        std::size_t exponent = pos + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t digits = exponent;
        while (exponent < text.size() && IsDigit(text[exponent])) ++exponent;
        if (exponent > digits) end = exponent;
    }
    const std::string_view number = text.substr(begin, end - begin);
    double value = 0;
    if (detail::ReadGeneralDouble(number.data(), number.data() + number.size(), value).ec ==
        std::errc::result_out_of_range) {
        value = SaturatedValue(number);
        beyondRange = value != 0;
    }
    return negative ? -value : value;
}

// The common case, a number with no blank inside and E as its exponent
// letter, read by from_chars straight from the text. Returns false when the
// number may go on past a blank or with D, or needs a closer look.
bool ReadPlainDecimal(std::string_view text, double& value, bool& beyondRange) {
    // from_chars takes a minus sign but not a plus sign.
    const bool plus = !text.empty() && text[0] == '+';
    const std::string_view number = plus ? text.substr(1) : text;
    const std::size_t first_digit = !plus && !number.empty() && number[0] == '-' ? 1 : 0;
    if (first_digit >= number.size() || !(IsDigit(number[first_digit]) || number[first_digit] == '.')) return false;

    const char* const end = number.data() + number.size();
    const auto [stop, error] = detail::ReadGeneralDouble(number.data(), end, value);
    if (error == std::errc::invalid_argument) return false;
    if (stop != end) {
        const char c = *stop;
        if (IsBlank(c) || c == 'D' || c == 'd') return false;
        if (c == 'E' || c == 'e') {
            const char* after = stop + 1;
            if (after != end && (*after == '+' || *after == '-')) ++after;
            if (after != end && IsBlank(*after)) return false;
        }
    }
    if (error == std::errc::result_out_of_range) {
        const double magnitude =
            SaturatedValue(number.substr(first_digit, static_cast<std::size_t>(stop - number.data()) - first_digit));
        value = first_digit == 1 ? -magnitude : magnitude;
        beyondRange = magnitude != 0;
    }
    return true;
}

// ParseLeadingNumber, and whether the number it read lay beyond the double
// range and was saturated.
double ReadLeadingNumber(std::string_view text, bool& beyondRange) {
    beyondRange = false;
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    double value = 0;
    if (ReadPlainDecimal(text, value, beyondRange)) return value;

    // Blanks are skipped wherever they stand: read a copy without them.
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text) {
        if (!IsBlank(c)) compact.push_back(c);
    }
    if (!compact.empty() && compact[0] == '&') {
        const char prefix = compact.size() >= 2 ? Upper(compact[1]) : '\0';
        if (prefix == 'H') return ReadBasedInteger(std::string_view(compact).substr(2), 16);
        if (prefix == 'O') return ReadBasedInteger(std::string_view(compact).substr(2), 8);
        return 0;
    }
    // D is an exponent letter like E; from_chars knows only E.
    for (char& c : compact) {
        if (Upper(c) == 'D') c = 'E';
    }
    return ReadDecimal(compact, beyondRange);
}

}  // namespace

double ParseLeadingNumber(std::string_view text) {
    bool beyondRange = false;
    return ReadLeadingNumber(text, beyondRange);
}

bool IsBeyondDoubleRange(std::string_view text) {
    bool beyondRange = false;
    ReadLeadingNumber(text, beyondRange);
    return beyondRange;
}

namespace {

double ClampToFinite(double value) {
    if (std::isnan(value)) return 0.0;
    if (std::isinf(value)) return value > 0 ? DBL_MAX : -DBL_MAX;
    return value;
}

// A value as correctly rounded significant digits: value = 0.d1d2d3... x 10^(exponent + 1).
struct SignificantDigits {
    bool negative = false;
    std::array<char, 17> digits{};
    int count = 0;
    int exponent = 0;  // decimal exponent of the first digit
};

SignificantDigits ToSignificantDigits(double value, int significant) {
    // "-d.dddddddddddddde-308": the layout of the scientific form is fixed.
    std::array<char, 32> buffer;
    const char* const end =
        detail::WriteScientificDouble(buffer.data(), buffer.data() + buffer.size(), value, significant - 1).ptr;
    SignificantDigits out;
    const char* p = buffer.data();
    out.negative = *p == '-';
    p += out.negative ? 1 : 0;
    out.digits[0] = *p;
    if (significant > 1) std::copy_n(p + 2, significant - 1, out.digits.begin() + 1);
    out.count = significant;
    p += significant > 1 ? significant + 1 : 1;
    // p is at the 'e'.
    const bool negative_exponent = p[1] == '-';
    int exponent = 0;
    for (p += 2; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    out.exponent = negative_exponent ? -exponent : exponent;
    return out;
}

}  // namespace

std::string FormatFixed(double value, FixedPattern pattern, ValuePrecision precision) {
    value = ClampToFinite(value);
    const int decimals = pattern == FixedPattern::OneDecimal ? 1 : 2;
    const SignificantDigits sig = ToSignificantDigits(value, precision == ValuePrecision::Single ? 7 : 15);

    // The value in units of the pattern's last place, as digits behind three
    // leading zeros that take a carry and supply "0." for small values.
    // Digits past the significant ones are zeros; the largest double has 309
    // integer digits.
    constexpr int kLeadingZeros = 3;
    std::array<char, kLeadingZeros + 309 + 2> units;
    const auto unit = [&units](int i) -> char& { return units[static_cast<std::size_t>(i)]; };
    const auto digit = [&sig](int i) { return sig.digits[static_cast<std::size_t>(i)]; };
    std::fill_n(units.begin(), kLeadingZeros, '0');
    int length = kLeadingZeros;
    const int places = sig.exponent + 1 + decimals;  // digits at or above the last place
    for (int i = 0; i < places; ++i) unit(length++) = i < sig.count ? digit(i) : '0';

    // Rounded half away from zero on the decimal digits, not on the binary value.
    if (places >= 0 && places < sig.count && digit(places) >= '5') {
        int i = length - 1;
        for (; unit(i) == '9'; --i) unit(i) = '0';
        ++unit(i);
    }
    int first = 0;
    while (length - first > decimals + 1 && unit(first) == '0') ++first;

    const int point = length - decimals;
    const bool drop_second = pattern == FixedPattern::UpToTwoDecimals && unit(length - 1) == '0';
    std::string text;
    text.reserve(static_cast<std::size_t>(length - first) + 2);
    if (value < 0) text.push_back('-');
    text.append(units.data() + first, static_cast<std::size_t>(point - first));
    text.push_back('.');
    text.append(units.data() + point, static_cast<std::size_t>(drop_second ? 1 : decimals));
    return text;
}

std::string NumberToText(double value) {
    value = ClampToFinite(value);
    if (value == 0) return "0";
    SignificantDigits sig = ToSignificantDigits(value, 15);
    while (sig.count > 1 && sig.digits[static_cast<std::size_t>(sig.count - 1)] == '0') --sig.count;
    const std::string_view digits(sig.digits.data(), static_cast<std::size_t>(sig.count));

    std::string text;
    if (sig.negative) text.push_back('-');
    if (sig.exponent >= 15 || sig.exponent < -4) {
        text.push_back(digits[0]);
        if (digits.size() > 1) {
            text.push_back('.');
            text.append(digits.substr(1));
        }
        text.push_back('E');
        text.push_back(sig.exponent < 0 ? '-' : '+');
        const int magnitude = std::abs(sig.exponent);
        if (magnitude < 10) text.push_back('0');
        text.append(std::to_string(magnitude));
    } else if (sig.exponent >= 0) {
        const auto integer_digits = static_cast<std::size_t>(sig.exponent) + 1;
        if (digits.size() <= integer_digits) {
            text.append(digits);
            text.append(integer_digits - digits.size(), '0');
        } else {
            text.append(digits.substr(0, integer_digits));
            text.push_back('.');
            text.append(digits.substr(integer_digits));
        }
    } else {
        text.append("0.");
        text.append(static_cast<std::size_t>(-sig.exponent - 1), '0');
        text.append(digits);
    }
    return text;
}

}  // namespace quillmere
