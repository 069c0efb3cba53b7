#include "core/printing/pattern_print.h"

#include <cmath>

#include "core/geometry/single_precision.h"

namespace quillmere {
namespace {

constexpr float kInnerArcThreshold = 0.0f;
constexpr float kDiscThreshold = 0.02f;
constexpr double kDiscInsetInches = 0.01;

// Each working value is rounded to single precision.
float Single(double value) { return detail::RoundToSingleOrInfinity(value); }

}  // namespace

float PatternAngle(double offsetFromQuarterTurn, bool withRadiusLine) {
    double angle = kPrintQuarterTurn + offsetFromQuarterTurn;
    // A sector wider than half a turn starts below the horizontal: the same
    // direction one turn on is a positive angle, which the sign can mark.
    if (angle < 0 || angle > kPrintFullTurn) {
        angle = std::fmod(angle, kPrintFullTurn);  // exact; NaN and infinities stay NaN
        if (angle < 0) angle += kPrintFullTurn;
    }
    const float single = Single(angle);
    return withRadiusLine ? -single : single;
}

PrintOutcome PrintPattern(Printer& printer, const ShownPattern& pattern) {
    const std::int16_t keptScaleMode = printer.ScaleMode();
    const std::int16_t keptOrientation = printer.Orientation();
    const Colour keptFillColor = printer.FillColor();
    const std::int16_t keptFillStyle = printer.FillStyle();

    printer.SetScaleMode(kScaleModeInches);
    printer.SetOrientation(kOrientationLandscape);

    const float halfTheta = Single(static_cast<double>(pattern.Theta) / 2);
    float r1 = pattern.R1;
    const float r2 = pattern.R2;
    const float y = Single(static_cast<double>(r2) + kPatternGapAboveInches);
    const float x = Single(static_cast<double>(printer.ScaleWidth()) / 2);
    const float alpha = Single(std::atan(kPatternTabConstant / (static_cast<double>(r2) + static_cast<double>(r1))));

    const double half = halfTheta;
    const double tab = alpha;
    // The pattern, with its two straight edges.
    printer.Circle({.X = x,
                    .Y = y,
                    .Radius = r2,
                    .Color = {},
                    .Start = PatternAngle(-half, true),
                    .End = PatternAngle(half, true),
                    .Aspect = {}});
    // The glue tab, from the edge it shares with the pattern.
    printer.Circle({.X = x,
                    .Y = y,
                    .Radius = r2,
                    .Color = {},
                    .Start = PatternAngle(half, true),
                    .End = PatternAngle(half + tab, true),
                    .Aspect = {}});
    if (r1 > kInnerArcThreshold) {
        if (2 * half + tab < kPrintFullTurn) {
            printer.Circle({.X = x,
                            .Y = y,
                            .Radius = r1,
                            .Color = {},
                            .Start = PatternAngle(-half, false),
                            .End = PatternAngle(half + tab, false),
                            .Aspect = {}});
        } else {
            // Pattern and tab together go round more than once: an arc
            // within one turn would be short, the whole circle is what shows.
            printer.Circle({.X = x, .Y = y, .Radius = r1, .Color = {}, .Start = {}, .End = {}, .Aspect = {}});
        }
    }
    if (r1 > kDiscThreshold) {
        r1 = Single(static_cast<double>(r1) - kDiscInsetInches);
        printer.SetFillColor(kColorWhite);
        printer.SetFillStyle(kFillStyleSolid);
        printer.Circle({.X = x, .Y = y, .Radius = r1, .Color = kColorWhite, .Start = {}, .End = {}, .Aspect = {}});
    }
    const PrintOutcome outcome = printer.EndDoc();

    printer.SetScaleMode(keptScaleMode);
    printer.SetOrientation(keptOrientation);
    printer.SetFillColor(keptFillColor);
    printer.SetFillStyle(keptFillStyle);
    return outcome;
}

}  // namespace quillmere
