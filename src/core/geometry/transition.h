#pragma once

// The geometry of a conical transition and its flat pattern, with the texts
// in which the window shows it. Pure functions: no window, no printer.

#include <string>
#include <variant>

#include "core/geometry/number_text.h"

namespace quillmere {

struct TransitionResult {
    float SinPhi = 0;       // sin of the cone angle
    float Phi = 0;          // cone angle, radians
    float Theta = 0;        // sector angle of the flat pattern, radians
    std::string PhiText;    // degrees, "0.0"
    std::string ThetaText;  // degrees, "0.0"
    std::string R1Text;     // inner pattern radius, "0.0#"
    std::string R2Text;     // outer pattern radius, "0.0#"
    double R1Shown = 0;     // R1Text read back
    double R2Shown = 0;     // R2Text read back
    // The radii as computed, before their texts round them: for drawings
    // that go beyond the window's print.
    double R1Exact = 0;
    double R2Exact = 0;
    float W = 0;        // width of the rectangle that holds the sector (tab excluded)
    float H = 0;        // its height
    std::string WText;  // "0.0"
    std::string HText;  // "0.0"
};

// Where the computation stopped without a result.
enum class ArithmeticLimit {
    NotANumber,                  // an input is NaN
    DiameterDifferenceTooLarge,  // |D2 - D1| / 2 beyond the single range
    DiametersTooClose,           // (D2 - D1) / 2 is zero in single precision
    LengthTooShort,              // |L| at most about |D2 - D1| / 8192: sin phi is 1
    LengthTooLong,               // |L| so large that sin phi is 0
    RadiusOutOfRange,            // r1 or r2 beyond the double range
    SizeOutOfRange,              // W or H beyond the single range
};

// Either a TransitionResult or the limit that was met.
class TransitionOutcome {
public:
    TransitionOutcome(TransitionResult result) : value_(std::move(result)) {}
    TransitionOutcome(ArithmeticLimit limit) : value_(limit) {}

    explicit operator bool() const { return std::holds_alternative<TransitionResult>(value_); }
    const TransitionResult* operator->() const { return &std::get<TransitionResult>(value_); }
    const TransitionResult& operator*() const { return std::get<TransitionResult>(value_); }
    // Only meaningful when there is no result.
    ArithmeticLimit limit() const { return std::get<ArithmeticLimit>(value_); }

private:
    std::variant<TransitionResult, ArithmeticLimit> value_;
};

// D1 = 1, D2 = 2, L = 2 -> phi "14.0", theta "87.3", r1 "2.06", r2 "4.12",
//                          W "5.7", H "2.6", Theta 1.523895f
// D1 = 1, D2 = 3, L = 0.5 -> "63.4", "322.0", "0.56", "1.68", W "3.4", H "3.3"
// L = 0 -> ArithmeticLimit::LengthTooShort
// The order of D1 and D2 does not matter to the computation; the sign of L
// neither.
TransitionOutcome ComputeTransition(double D1, double D2, double L);

}  // namespace quillmere
