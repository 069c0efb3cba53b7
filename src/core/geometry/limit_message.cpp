/*
 * Turns the limit at which the transition computation stopped into the message for the user, one
 * fixed wording for each kind. Only LengthTooShort uses D1 and D2: it writes the bound |D2 − D1| /
 * 8192 through NumberToText, so a small bound takes the exponent form; D1 = 1, D2 = 1.5 gives 0.5
 * / 8192, written "6.103515625E-05".
 */
#include "core/geometry/limit_message.h"

#include <cmath>

#include "core/geometry/number_text.h"

namespace quillmere {

std::string LimitMessage(ArithmeticLimit limit, double D1, double D2) {
    switch (limit) {
        case ArithmeticLimit::LengthTooShort:
            return "L is too short for these diameters: the transition would be flat. "
                   "L must be larger than |D2 − D1| / 8192, that is larger than " +
                   NumberToText(std::fabs(D2 - D1) / 8192.0) + ". Enter a longer L.";
        case ArithmeticLimit::LengthTooLong:
            return "L is too long for these diameters: the cone is too slender to compute. "
                   "Enter a shorter L, or diameters that differ more.";
        case ArithmeticLimit::DiametersTooClose:
            return "D1 and D2 are too close to each other to make a cone. "
                   "Enter two diameters that differ more.";
        case ArithmeticLimit::DiameterDifferenceTooLarge:
            return "D1 and D2 differ by too much to compute. "
                   "Enter diameters that differ by less than 6E+38.";
        case ArithmeticLimit::RadiusOutOfRange:
            return "The pattern radii are too large to compute. "
                   "Enter smaller diameters, or a shorter L.";
        case ArithmeticLimit::SizeOutOfRange:
            return "The pattern is too large to compute its size. "
                   "Enter smaller diameters, or a shorter L.";
        case ArithmeticLimit::NotANumber:
            break;
    }
    // NotANumber breaks out of the switch to this wording, as does any value outside the listed
    // kinds.
    return "D1, D2 or L is not a usable number. Enter plain numbers for all three.";
}

}  // namespace quillmere
