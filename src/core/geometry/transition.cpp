#include "core/geometry/transition.h"

#include <cmath>

#include "core/geometry/single_precision.h"

namespace quillmere {
namespace {

using detail::RoundToSingle;

// The degree conversion and the sector angle use these rounded values of
// pi and 2 pi; they decide the displayed digits.
constexpr double kPiForDegrees = 3.14159;
constexpr double kTwoPi = 6.28318;
constexpr float kDegreesPerHalfTurn = 180.0f;
// What the sector angle is divided by for its half, in single precision.
constexpr float kHalvingDivisor = 2.0f;

std::string DegreesText(float radians) {
    return FormatFixed((static_cast<double>(radians) * kDegreesPerHalfTurn) / kPiForDegrees, FixedPattern::OneDecimal,
                       ValuePrecision::Double);
}

}  // namespace

TransitionOutcome ComputeTransition(double D1, double D2, double L) {
    if (std::isnan(D1) || std::isnan(D2) || std::isnan(L)) return ArithmeticLimit::NotANumber;

    const std::optional<float> radial_step = RoundToSingle((D2 - D1) / 2.0);
    if (!radial_step) return ArithmeticLimit::DiameterDifferenceTooLarge;
    const double Y = *radial_step;
    if (Y == 0) return ArithmeticLimit::DiametersTooClose;
    const double t = L / Y;

    TransitionResult r;
    r.SinPhi = static_cast<float>(1.0 / std::sqrt(t * t + 1.0));  // in (0, 1]: always fits
    const double sin_phi = r.SinPhi;
    if (sin_phi == 1.0) return ArithmeticLimit::LengthTooShort;
    // The arcsine, written with the arctangent.
    r.Phi = static_cast<float>(std::atan(sin_phi / std::sqrt((sin_phi * -1.0f) * sin_phi + 1.0f)));
    r.PhiText = DegreesText(r.Phi);

    const double sin_of_phi = std::sin(static_cast<double>(r.Phi));
    r.Theta = static_cast<float>(sin_of_phi * kTwoPi);
    r.ThetaText = DegreesText(r.Theta);

    if (sin_of_phi == 0) return ArithmeticLimit::LengthTooLong;
    const double r1 = D1 / 2.0 / sin_of_phi;
    const double r2 = D2 / 2.0 / sin_of_phi;
    if (!std::isfinite(r1) || !std::isfinite(r2)) return ArithmeticLimit::RadiusOutOfRange;
    r.R1Exact = r1;
    r.R2Exact = r2;
    r.R1Text = FormatFixed(r1, FixedPattern::UpToTwoDecimals, ValuePrecision::Double);
    r.R2Text = FormatFixed(r2, FixedPattern::UpToTwoDecimals, ValuePrecision::Double);

    // The size follows the radii as shown, not as computed.
    r.R1Shown = ParseLeadingNumber(r.R1Text);
    r.R2Shown = ParseLeadingNumber(r.R2Text);
    const double half_theta = static_cast<double>(r.Theta) / kHalvingDivisor;
    const double cos_half_theta = std::cos(half_theta);
    std::optional<float> width;
    std::optional<float> height;
    if (cos_half_theta >= 0) {
        // Up to a half turn the chord between the ends of the outer arc is
        // the width, and the depth from the inner arc's ends the height.
        width = RoundToSingle((r.R2Shown * 2.0) * std::sin(half_theta));
        height = RoundToSingle(r.R2Shown - cos_half_theta * r.R1Shown);
    } else {
        // Past a half turn the sector spans the whole outer diameter, and
        // its height runs down to the ends of the outer arc.
        width = RoundToSingle(r.R2Shown * 2.0);
        height = RoundToSingle(r.R2Shown - cos_half_theta * r.R2Shown);
    }
    if (!width || !height) return ArithmeticLimit::SizeOutOfRange;
    r.W = *width;
    r.H = *height;
    r.WText = FormatFixed(r.W, FixedPattern::OneDecimal, ValuePrecision::Single);
    r.HText = FormatFixed(r.H, FixedPattern::OneDecimal, ValuePrecision::Single);
    return r;
}

}  // namespace quillmere
