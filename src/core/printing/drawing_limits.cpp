#include "core/printing/drawing_limits.h"

#include <cmath>

#include "core/geometry/number_text.h"

namespace quillmere {
namespace {

// The largest multiple of 1/scale at most the value, for a power of ten
// that is a whole number: its text reads back as no more than the value.
// Corrected by a step either way, since value * scale rounds.
double FloorToStep(double value, double scale) {
    double steps = std::floor(value * scale);
    if ((steps + 1) / scale <= value) {
        steps += 1;
    } else if (steps / scale > value) {
        steps -= 1;
    }
    return steps / scale;
}

// The value rounded down to hundredths, or for one below a hundredth to
// three significant digits, so that the text never names more than fits.
// The powers of ten are multiplied up exactly, not taken from pow(), whose
// last bit differs between C libraries.
std::string RoundedDownText(double value) {
    if (value >= 0.01) return NumberToText(FloorToStep(value, 100));
    if (!(value > 0)) return "0";
    double scale = 100;
    while (value * scale < 100 && scale < 1e300) scale *= 10;
    return NumberToText(FloorToStep(value, scale));
}

}  // namespace

bool IsPageSide(double inches) { return std::isfinite(inches) && inches > 0 && inches <= kLargestPageInches; }

std::string BeyondLargestPage(std::string_view subject, std::string_view comparative) {
    return std::string(subject) + " is " + std::string(comparative) + " than the largest page, " +
           NumberToText(kLargestPageInches) + " in (" + NumberToText(kLargestPagePoints) + " pt) on a side";
}

std::optional<std::string> DrawnRadiiRefusal(double r1, double r2, std::string_view r2Text, std::string_view unit) {
    if (!(std::isfinite(r1) && std::isfinite(r2) && r1 >= 0 && r2 > 0))
        return std::string("the pattern cannot be drawn: its radii are not lengths above 0");
    if (!(ParseLeadingNumber(r2Text) > 0)) return TooSmallToDrawText(r2Text, unit);
    return std::nullopt;
}

std::string TooSmallToDrawText(std::string_view r2Text, std::string_view unit) {
    return "the pattern is too small to draw: its outer radius r2 is " + std::string(r2Text) + " " + std::string(unit);
}

double LargestTabWidth(double r2) { return r2 / 2; }

std::optional<std::string> TabWidthRefusal(double tabInches, double r2, std::string_view tabText, std::string_view unit,
                                           double unitsPerInch) {
    const double largest = LargestTabWidth(r2);
    if (tabInches <= largest) return std::nullopt;
    return "--tab " + std::string(tabText) + " is wider than the pattern allows: at most " +
           RoundedDownText(largest * unitsPerInch) + " " + std::string(unit) + " fits";
}

}  // namespace quillmere
