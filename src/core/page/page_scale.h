#pragma once

// The printer's factors that the page remembers from the calibration sheet
// as the browser printed it: each bar's length as drawn over what it
// measured, times the factor it was drawn with, as the sheet itself says.
//
//   A4, drawn at 1 and 1 (bars of 150 and 190 mm), measured "148.5" and "191.9"
//     -> 1.01010101010101 across the paper, 0.99009900990099 along it

#include <optional>
#include <string>
#include <string_view>

#include "core/exporter/paper_sizes.h"
#include "core/printing/printer_scale.h"

namespace quillmere {

struct MeasuredScale {
    std::optional<PrinterScale> Scale;
    std::string Message;  // why there is none
};

MeasuredScale ScaleFromMeasuredBars(const Paper& paper, const PrinterScale& drawnAt, std::string_view acrossMm,
                                    std::string_view downMm);

inline constexpr const char* kMeasuredLengthsNeeded =
    "Please enter both bars' measured lengths in millimetres, as numbers above 0.";

}  // namespace quillmere
