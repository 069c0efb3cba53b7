#pragma once

// What quillmere-pattern says of a calibration sheet, alike in both
// editions: where it went with its bars, and why it was not printed.

#include <string>
#include <string_view>

#include "core/drawing/plane.h"
#include "core/exporter/export_arguments.h"
#include "core/exporter/scale_commands.h"
#include "core/sheets/sheet_painter.h"

namespace quillmere {

inline constexpr const char* kCalibrationSheetWhat = "calibration sheet";
inline constexpr const char* kCalibrationSheetTitle = "Calibration sheet";

// "the calibration sheet was not printed: " before a printer's reason when
// printing; nothing for a file.
std::string NotPrintedText(const ExportRequest& request, const char* what);

// "printer Office as job 12"; "printer Office" for a job number of 0, not
// known.
std::string PrinterJobText(std::string_view queue, int jobId);

// "2.5" in: a paper's side as the messages give it.
std::string InchesText(double inches);

// Why a printer whose driver has no such paper did not take the pages:
// "printer Office has no paper of 24 by 27.49 in".
std::string PaperNotOnPrinterText(std::string_view printer, Size inches);

// "the paper, A4 of 8.27 by 11.69 in, is too small for the calibration bars"
std::string PaperTooSmallForBarsText(std::string_view paper, Size inches);

// "Calibration sheet with a bar of 180 mm across and one of 260 mm down, on
// A4 paper, to printer Office as job 12", and the remembered factors taken.
std::string CalibrationSheetLine(const CalibrationBars& bars, std::string_view paper, std::string_view where,
                                 const RunScale& scale);

}  // namespace quillmere
