#pragma once

// The message shown when the entries pass the checks but the geometry has
// no result: what is wrong with the entries and how to get a result, one
// wording for each kind of limit.

#include <string>

#include "core/geometry/transition.h"

namespace quillmere {

// D1 and D2 as read for the computation (after any swap) let the message
// give the shortest usable length:
//   LengthTooShort, D1 = 1, D2 = 2 -> "... L must be larger than
//   |D2 − D1| / 8192, that is larger than 0.0001220703125. ..."
std::string LimitMessage(ArithmeticLimit limit, double D1, double D2);

}  // namespace quillmere
