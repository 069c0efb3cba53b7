/*
 * Converts between doubles and the program's number texts. ParseLeadingNumber reads the number at
 * the start of a text and skips blanks anywhere in it. An &H or &O prefix gives a 16- or 32-bit
 * signed integer. Otherwise ScanDecimal finds the decimal number's span, sign and rough magnitude,
 * and ConvertDecimal hands the compacted digits to from_chars. The formatters first clamp NaN and
 * infinities, then take correctly rounded significant digits from to_chars: FormatFixed rounds
 * them to one or two decimal places, and NumberToText prints up to 15 digits in fixed or E form.
 */
#include "geometry/number_text.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace quillmere {
namespace {

// Only space, tab and line feed count as blanks, so a carriage return is not skipped and ends or
// prevents a number.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Reads a text as the number reader sees it: blanks are skipped wherever
// they stand.
class BlankSkippingCursor {
public:
    // Blanks before the first character are skipped at once, so the cursor always rests on a
    // non-blank character or at the end.
    explicit BlankSkippingCursor(std::string_view text) : text_(text) { SkipBlanks(); }

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The '\0' returned at the end is neither a digit, a sign nor a period, so every reading loop
    // stops there.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    // The character after the current one, blanks skipped.
    char PeekNext() const {
        // Looks ahead without moving, so ScanDecimal can check what follows an exponent letter
        // before it takes the letter.
        std::size_t next = pos_ + 1;
        while (next < text_.size() && IsBlank(text_[next])) ++next;
        return next < text_.size() ? text_[next] : '\0';
    }
    void Advance() {
        ++pos_;
        SkipBlanks();
    }
    // Position indexes the original text, blanks included, so a span built from two positions can
    // contain blanks.
    std::size_t Position() const { return pos_; }

private:
    void SkipBlanks() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Hex letters in either case give 10 to 15, and any value not below base gives -1: '8', '9' and
// 'A' to 'F' all end an &O number.
int DigitValue(char c, int base) {
    int value = -1;
    if (IsDigit(c)) value = c - '0';
    else if (Upper(c) >= 'A' && Upper(c) <= 'F') value = Upper(c) - 'A' + 10;
    return value < base ? value : -1;
}

// &H / &O: at most 16 bits read as a 16-bit two's-complement number, more
// as a 32-bit one. A digit that would pass 32 bits ends the number.
double ReadBasedInteger(BlankSkippingCursor& cursor, int base) {
    std::uint64_t value = 0;
    // Stops at the first character that is not a digit of the base, so "&H" followed by no digits
    // yields 0.
    for (int digit; (digit = DigitValue(cursor.Peek(), base)) >= 0; cursor.Advance()) {
        const std::uint64_t next = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // A digit that would take the value past 32 bits is left unread, e.g. a ninth F after
        // &HFFFFFFFF.
        if (next > 0xFFFFFFFFu) break;
        value = next;
    }
    // Example: &HFFFF is 65535, which fits in 16 bits, so it reads as -1; &H10000 reads as 65536,
    // and &HFFFFFFFF reads as -1 through the 32-bit cast.
    if (value <= 0xFFFFu) return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// The decimal number at the cursor: its extent in the text and what a
// conversion needs to know about it.
struct DecimalScan {
    bool negative = false;
    std::size_t begin = 0;  // first character after the sign
    std::size_t end = 0;    // one past the last character of the number
    // False when no digit was seen, as for "." or "-" alone; the caller then returns 0 without
    // converting.
    bool has_digits = false;
    // Set for an exponent letter D or d, which ConvertDecimal rewrites because from_chars only
    // knows E.
    bool exponent_is_d = false;
    // Decimal exponent of the first significant digit, to tell an overflow
    // from an underflow; saturated far beyond the double range.
    long long magnitude = 0;
};

// Consumes an optional sign, then digits with at most one period, then an exponent only when
// digits complete it.
DecimalScan ScanDecimal(BlankSkippingCursor& cursor) {
    DecimalScan scan;
    if (cursor.Peek() == '+' || cursor.Peek() == '-') {
        scan.negative = cursor.Peek() == '-';
        cursor.Advance();
    }
    // begin excludes the sign, so from_chars, which refuses a leading '+', sees only the unsigned
    // number; ConvertDecimal applies the sign afterwards.
    scan.begin = cursor.Position();

    long long integer_significant = 0;  // integer digits from the first non-zero one
    long long fraction_leading_zeros = 0;
    bool seen_nonzero = false;
    bool seen_period = false;
    while (true) {
        const char c = cursor.Peek();
        if (IsDigit(c)) {
            scan.has_digits = true;
            if (!seen_period) {
                // Leading integer zeros are not significant, so "00120.5" counts 3 here.
                if (c != '0' || seen_nonzero) ++integer_significant;
            } else if (!seen_nonzero && c == '0') {
                // Counts zeros between the period and the first non-zero digit, e.g. 2 for ".005";
                // once a non-zero digit has been seen, none are counted.
                ++fraction_leading_zeros;
            }
            seen_nonzero |= c != '0';
        } else if (c == '.' && !seen_period) {
            // A second period falls to the else branch and ends the number, so "1.2.3" reads as
            // 1.2.
            seen_period = true;
        } else {
            break;
        }
        // end moves past each consumed character only, so blanks after the number stay outside the
        // span.
        scan.end = cursor.Position() + 1;
        cursor.Advance();
    }
    if (!scan.has_digits) return scan;

    long long exponent = 0;
    const char letter = Upper(cursor.Peek());
    if (letter == 'E' || letter == 'D') {
        // The letter belongs to the number only when digits follow it.
        const char after = cursor.PeekNext();
        if (IsDigit(after) || after == '+' || after == '-') {
            // The exponent is tried on a copy of the cursor, so "2E+" or "2E-x" leaves the cursor
            // on the letter and the number as 2.
            BlankSkippingCursor probe = cursor;
            probe.Advance();
            bool exponent_negative = false;
            if (probe.Peek() == '+' || probe.Peek() == '-') {
                exponent_negative = probe.Peek() == '-';
                probe.Advance();
            }
            if (IsDigit(probe.Peek())) {
                scan.exponent_is_d = letter == 'D';
                for (; IsDigit(probe.Peek()); probe.Advance()) {
                    // Digits past the billionth still belong to the number but no longer grow the
                    // exponent, which stays below 10^10 and cannot overflow long long.
                    if (exponent < 1'000'000'000) exponent = exponent * 10 + (probe.Peek() - '0');
                    scan.end = probe.Position() + 1;
                }
                if (exponent_negative) exponent = -exponent;
                cursor = probe;
            }
        }
    }
    // Only the sign of magnitude is used later. Examples: "123.4E5" gives 5 + 3 = 8, and
    // "0.001E-400" gives -400 - 2 = -402.
    scan.magnitude = exponent + (integer_significant > 0 ? integer_significant : -fraction_leading_zeros);
    return scan;
}

double ConvertDecimal(std::string_view text, const DecimalScan& scan) {
    // The span still holds any blanks the cursor skipped inside the number, so "1 2.5" reads as
    // 12.5.
    std::string_view number = text.substr(scan.begin, scan.end - scan.begin);
    std::string compacted;
    // from_chars reads neither blanks nor the exponent letter D.
    if (scan.exponent_is_d || number.find_first_of(" \t\n") != std::string_view::npos) {
        compacted.reserve(number.size());
        for (const char c : number) {
            if (IsBlank(c)) continue;
            compacted.push_back(Upper(c) == 'D' ? 'E' : c);
        }
        number = compacted;
    }
    double value = 0;
    // general accepts both the plain form and the exponent form.
    const auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    (void)ptr;
    // On out_of_range, from_chars leaves value unmodified, so the result is chosen from magnitude:
    // 1E400 becomes DBL_MAX and 1E-400 becomes 0.
    if (error == std::errc::result_out_of_range) {
        value = scan.magnitude > 0 ? DBL_MAX : 0.0;
    }
    return scan.negative ? -value : value;
}

}  // namespace

// Anything after the number is ignored, and a text holding no number reads as 0.
double ParseLeadingNumber(std::string_view text) {
    BlankSkippingCursor cursor(text);
    if (cursor.Peek() == '&') {
        cursor.Advance();
        const char prefix = Upper(cursor.Peek());
        // An & followed by any letter other than H or O reads as 0.
        if (prefix != 'H' && prefix != 'O') return 0;
        cursor.Advance();
        return ReadBasedInteger(cursor, prefix == 'H' ? 16 : 8);
    }
    const DecimalScan scan = ScanDecimal(cursor);
    return scan.has_digits ? ConvertDecimal(text, scan) : 0.0;
}

namespace {

// NaN becomes 0 and each infinity becomes the largest finite double of its sign, so the formatters
// always have digits to print.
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

// Callers pass 7 or 15, and the digits array holds at most 17. Scientific to_chars with precision
// significant - 1 prints exactly that many digits, one of them before the point.
SignificantDigits ToSignificantDigits(double value, int significant) {
    // "-d.dddddddddddddde-308": sign, 17 digits and the point, an exponent of up to 5.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, significant - 1);
    SignificantDigits out;
    const char* p = buffer.data();
    if (*p == '-') {
        out.negative = true;
        ++p;
    }
    // Collects the mantissa digits and skips the point: 1234.5 at 7 digits prints "1.234500e+03",
    // which gives the digits 1234500 and the exponent 3.
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (*p != '.') out.digits[static_cast<std::size_t>(out.count++)] = *p;
    }
    // Integer from_chars refuses a '+', so it is stepped over, while a '-' is read as part of the
    // exponent.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, out.exponent);
    return out;
}

}  // namespace

std::string FormatFixed(double value, FixedPattern pattern, ValuePrecision precision) {
    value = ClampToFinite(value);
    // Every pattern other than OneDecimal uses two places.
    const int decimals = pattern == FixedPattern::OneDecimal ? 1 : 2;
    // Single precision keeps 7 significant digits and any other precision keeps 15, before
    // rounding to places.
    const SignificantDigits sig = ToSignificantDigits(value, precision == ValuePrecision::Single ? 7 : 15);

    // The digits down to the pattern's last decimal place, as one integer in
    // units of that place, rounded half away from zero on the decimal form.
    const int kept = value == 0 ? 0 : sig.exponent + 1 + decimals;
    std::string units;
    if (kept > 0) {
        units.reserve(static_cast<std::size_t>(kept) + 1);
        for (int i = 0; i < kept; ++i) units.push_back(i < sig.count ? sig.digits[static_cast<std::size_t>(i)] : '0');
    }
    // The first dropped digit decides the rounding. With kept 0 that is the leading digit, so
    // 0.006 at 2 decimals (exponent -3) rounds up to 0.01. With a negative kept nothing rounds, so
    // 0.0004 prints 0.00.
    const bool round_up = value != 0 && kept >= 0 && kept < sig.count && sig.digits[static_cast<std::size_t>(kept)] >= '5';
    if (round_up) {
        int i = static_cast<int>(units.size()) - 1;
        // The carry turns trailing 9s into 0s, and when all digits are 9 a new leading 1 is added:
        // 9.995 gives "999", then "1000", printed as 10.00.
        for (; i >= 0 && units[static_cast<std::size_t>(i)] == '9'; --i) units[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) ++units[static_cast<std::size_t>(i)];
        else units.insert(units.begin(), '1');
    }
    // Leading zeros ensure at least one digit before the point: "7" at 2 decimals becomes "007",
    // printed as 0.07.
    if (units.size() < static_cast<std::size_t>(decimals) + 1) {
        units.insert(units.begin(), static_cast<std::size_t>(decimals) + 1 - units.size(), '0');
    }

    std::string text;
    text.reserve(units.size() + 2);
    // -0.0 compares equal to zero, so it prints without a sign.
    if (value < 0) text.push_back('-');
    text.append(units, 0, units.size() - static_cast<std::size_t>(decimals));
    text.push_back('.');
    text.append(units, units.size() - static_cast<std::size_t>(decimals));
    // At most one trailing zero is dropped: 1.50 gives 1.5, but 1.00 gives 1.0.
    if (pattern == FixedPattern::UpToTwoDecimals && text.back() == '0') text.pop_back();
    return text;
}

// Prints up to 15 significant digits without trailing zeros. Fixed form is used when the first
// digit's exponent is from -4 to 14, and E form otherwise; zero, -0.0 included, prints as "0".
std::string NumberToText(double value) {
    value = ClampToFinite(value);
    if (value == 0) return "0";
    SignificantDigits sig = ToSignificantDigits(value, 15);
    while (sig.count > 1 && sig.digits[static_cast<std::size_t>(sig.count - 1)] == '0') --sig.count;
    const std::string_view digits(sig.digits.data(), static_cast<std::size_t>(sig.count));

    std::string text;
    if (sig.negative) text.push_back('-');
    // Examples: 1.5e-5 has exponent -5 and prints as 1.5E-05; 1e15 prints as 1E+15.
    if (sig.exponent >= 15 || sig.exponent < -4) {
        text.push_back(digits[0]);
        if (digits.size() > 1) {
            text.push_back('.');
            text.append(digits.substr(1));
        }
        text.push_back('E');
        text.push_back(sig.exponent < 0 ? '-' : '+');
        const int magnitude = std::abs(sig.exponent);
        // The exponent always shows at least two digits.
        if (magnitude < 10) text.push_back('0');
        text.append(std::to_string(magnitude));
    } else if (sig.exponent >= 0) {
        const auto integer_digits = static_cast<std::size_t>(sig.exponent) + 1;
        if (digits.size() <= integer_digits) {
            text.append(digits);
            // Fewer digits than integer places are padded with zeros: 1200 leaves the digits "12"
            // with exponent 3 and prints as 1200.
            text.append(integer_digits - digits.size(), '0');
        } else {
            text.append(digits.substr(0, integer_digits));
            text.push_back('.');
            // Example: 123.45 has exponent 2, so three integer digits come before the point.
            text.append(digits.substr(integer_digits));
        }
    } else {
        text.append("0.");
        // Example: 0.00012 has exponent -4, so three zeros follow "0." before "12".
        text.append(static_cast<std::size_t>(-sig.exponent - 1), '0');
        text.append(digits);
    }
    return text;
}

}  // namespace quillmere
