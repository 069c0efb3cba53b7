/*
 * Turns the two calibration bars' lengths, as the user typed them in millimetres, into the
 * printer's factors across and along the paper. Length accepts only numeric text above 0.
 * ScaleFromMeasuredBars refuses missing lengths with kMeasuredLengthsNeeded and takes each bar's
 * drawn length from CalibrationBarsFor. It rounds each factor through its text form and refuses
 * any factor outside kSmallestScale to kLargestScale with OutsideText's message.
 */
#include "core/page/page_scale.h"

#include "core/geometry/number_text.h"
#include "core/geometry/numeric_check.h"
#include "core/sheets/sheet_painter.h"

namespace quillmere {
namespace {

std::optional<double> Length(std::string_view text) {
    if (!IsNumericText(text)) return std::nullopt;
    const double value = ParseLeadingNumber(text);
    // Written negated so that NaN, as well as zero and negative lengths, counts as no length.
    if (!(value > 0)) return std::nullopt;
    return value;
}

std::string OutsideText(double factor) {
    return "A factor of " + NumberToText(factor) + " lies outside " + NumberToText(kSmallestScale) + " to " +
           NumberToText(kLargestScale) + ": please measure the bars again, from end tick to end tick.";
}

}  // namespace

MeasuredScale ScaleFromMeasuredBars(const Paper& paper, const PrinterScale& drawnAt, std::string_view acrossMm,
                                    std::string_view downMm) {
    const std::optional<double> across = Length(acrossMm);
    const std::optional<double> down = Length(downMm);
    if (!across || !down) return {std::nullopt, kMeasuredLengthsNeeded};
    const CalibrationBars bars = CalibrationBarsFor(PaperSizeInches(paper), drawnAt.X, drawnAt.Y);
    // Rounded as the remembered lines keep them, so that what is shown is
    // what every later print takes.
    const PrinterScale scale{ParseLeadingNumber(NumberToText(drawnAt.X * bars.AcrossMm / *across)),
                             ParseLeadingNumber(NumberToText(drawnAt.Y * bars.DownMm / *down))};
    for (const double factor : {scale.X, scale.Y}) {
        // Written negated so that a NaN factor is refused too; X is checked first, so when both
        // lie outside, the message names X.
        if (!(factor >= kSmallestScale && factor <= kLargestScale)) return {std::nullopt, OutsideText(factor)};
    }
    return {scale, {}};
}

}  // namespace quillmere
