#pragma once

#include <string_view>

namespace quillmere {

// Whether an entry is a number that ParseLeadingNumber reads in full, apart
// from blanks before and after it:
//   "12" "-1.5" "+.5" "5." "1E-3" "2d4" "&HFF" "&o17" " 3 "  -> true
//   "" "  " "." "12abc" "1 2" "1,000" "$5" "1e" "&H"         -> false
// A hexadecimal or octal number longer than 32 bits is refused, since the
// reader stops before it ends.
bool IsNumericText(std::string_view text);

// An entry that Calculate computes with: a number by IsNumericText whose
// value a double holds. "1e400" would be read as the largest double, and
// two such entries as the same number:
//   "1.7976931348623157e308" "1e-400" -> true;  "1e400" "-2D999" -> false
bool IsNumericEntry(std::string_view text);

}  // namespace quillmere
