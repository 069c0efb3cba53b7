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

}  // namespace quillmere
