#pragma once

// The number texts of the window: how a typed or displayed text is read, and
// how results are written. Only the period is a decimal separator, whatever
// the locale, so that every text written here reads back unchanged.

#include <string>
#include <string_view>

namespace quillmere {

// Reads the number at the start of a text; the rest is ignored.
//   "12abc"   -> 12        "1 2 3"   -> 123 (blanks, tabs, line feeds skipped)
//   "1,000"   -> 1         "$5"      -> 0   ""  -> 0
//   "-.5e1"   -> -5        "2D3"     -> 2000 (E or D, either case)
//   "&HFFFF"  -> -1        "&H10000" -> 65536 "&HFFFFFFFF" -> -1 "&O17" -> 15
//   "1e400"   -> the largest double (a magnitude beyond range saturates)
//   "1e-400"  -> 0
// A hexadecimal or octal number ends at the digit that would take it past
// 32 bits.
double ParseLeadingNumber(std::string_view text);

// Whether the number at the start of the text lies beyond the double range,
// so that ParseLeadingNumber saturates it: "1e400", "-2D999" -> true;
// "1.7976931348623157e308", "1e-400", "12abc" -> false.
bool IsBeyondDoubleRange(std::string_view text);

enum class FixedPattern {
    OneDecimal,       // "0.0"
    UpToTwoDecimals,  // "0.0#"
};

// Whether the value comes from a single- or a double-precision quantity: it
// decides how many significant digits (7 or 15) the rounding starts from.
enum class ValuePrecision { Single, Double };

// Writes a value with a fixed pattern. The value is first written with 7 or
// 15 correctly rounded significant digits, and that decimal text is rounded
// to the pattern, halves away from zero:
//   2.25, OneDecimal            -> "2.3"     -2.25 -> "-2.3"
//   0.15 (double), OneDecimal   -> "0.2"
//   4.85f (single), OneDecimal  -> "4.9"
//   -0.004, UpToTwoDecimals     -> "-0.0"
//   2.5 -> "2.5", 2.05 -> "2.05", 2.0 -> "2.0" (UpToTwoDecimals)
//   1e20, OneDecimal            -> "100000000000000000000.0"
// Never an exponent or a grouping separator. A non-finite value is written as
// the largest finite double of its sign, NaN as zero.
std::string FormatFixed(double value, FixedPattern pattern, ValuePrecision precision);

// The general form: 15 significant digits, no trailing zeros, no leading blank.
//   3.5 -> "3.5"   10 -> "10"   1.0/3 -> "0.333333333333333"   -0.25 -> "-0.25"
//   1e15 -> "1E+15"   1.5e-7 -> "1.5E-07"   0.0001 -> "0.0001"   0.00005 -> "5E-05"
// Magnitudes below 0.0001 take the exponent form too; ParseLeadingNumber reads every
// text made here back as the same 15-digit value. A non-finite value is
// written as the largest finite double of its sign, NaN as "0".
std::string NumberToText(double value);

}  // namespace quillmere
