/*
 * Decides whether an entry is one complete number in the grammar ParseLeadingNumber reads.
 * IsNumericText trims spaces and tabs, then checks either the &H or &O form through
 * IsBasedInteger, or the decimal form with SkipDigits; IsNumericEntry also refuses a number beyond
 * the double range. Line feeds are not trimmed, and inner blanks are refused although the reader
 * skips them.
 */
#include "core/geometry/numeric_check.h"

#include <cstdint>

#include "core/geometry/digits.h"
#include "core/geometry/number_text.h"

namespace quillmere {
namespace {

using detail::DigitValue;
using detail::IsDigit;

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// "&H1F", "&o17": digits of the base only, and no more than 32 bits.
bool IsBasedInteger(std::string_view digits, int base) {
    if (digits.empty()) return false;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0) return false;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Checked after every digit, so the value stays below 2^36 before the next multiplication
        // and cannot overflow; "&HFFFFFFFF" passes and a ninth F fails, while leading zeros never
        // count.
        if (value > 0xFFFFFFFFu) return false;
    }
    return true;
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos;
}

}  // namespace

bool IsNumericText(std::string_view text) {
    text = TrimBlanks(text);
    // A lone "&" has no prefix letter and falls to the decimal grammar, which refuses it for
    // having no digits.
    if (text.size() >= 2 && text[0] == '&') {
        const char prefix = text[1];
        if (prefix == 'H' || prefix == 'h') return IsBasedInteger(text.substr(2), 16);
        if (prefix == 'O' || prefix == 'o') return IsBasedInteger(text.substr(2), 8);
        return false;
    }

    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    const std::size_t integer_end = SkipDigits(text, pos);
    bool has_digits = integer_end > pos;
    pos = integer_end;
    // One period at most; "5." and ".5" pass because digits on either side count, and "." alone
    // fails below.
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fraction_end = SkipDigits(text, pos + 1);
        has_digits |= fraction_end > pos + 1;
        pos = fraction_end;
    }
    if (!has_digits) return false;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        const std::size_t exponent_end = SkipDigits(text, pos);
        // An exponent letter needs digits after its sign, so "1e" and "1e+" are refused.
        if (exponent_end == pos) return false;
        pos = exponent_end;
    }
    // Anything left over, such as "abc" or the blank in "1 2", refuses the entry.
    return pos == text.size();
}

bool IsNumericEntry(std::string_view text) { return IsNumericText(text) && !IsBeyondDoubleRange(text); }

}  // namespace quillmere
