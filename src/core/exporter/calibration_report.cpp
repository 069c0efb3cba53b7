/*
 * Builds the one-line texts a calibration run reports: the lead-in before a printer's refusal,
 * where the sheet went, paper sides in inches and the closing summary line. Each function only
 * joins strings, and InchesText does the number formatting for both paper messages.
 */
#include "core/exporter/calibration_report.h"

#include "core/geometry/number_text.h"

namespace quillmere {

std::string NotPrintedText(const ExportRequest& request, const char* what) {
    // A file write yields the empty string, so a caller can put the result before any reason
    // without testing Print itself.
    return request.Print ? std::string("the ") + what + " was not printed: " : std::string();
}

std::string PrinterJobText(std::string_view queue, int jobId) {
    // A job whose number the spooler does not know is named by none.
    if (jobId <= 0) return "printer " + std::string(queue);
    return "printer " + std::string(queue) + " as job " + std::to_string(jobId);
}

std::string InchesText(double inches) {
    return FormatFixed(inches, FixedPattern::UpToTwoDecimals, ValuePrecision::Double);
}

std::string PaperNotOnPrinterText(std::string_view printer, Size inches) {
    return "printer " + std::string(printer) + " has no paper of " + InchesText(inches.Width) + " by " +
           InchesText(inches.Height) + " in";
}

std::string PaperTooSmallForBarsText(std::string_view paper, Size inches) {
    return "the paper, " + std::string(paper) + " of " + InchesText(inches.Width) + " by " + InchesText(inches.Height) +
           " in, is too small for the calibration bars";
}

std::string CalibrationSheetLine(const CalibrationBars& bars, std::string_view paper, std::string_view where,
                                 const RunScale& scale) {
    // The remembered factors follow after a comma only when that text is non-empty, so a run
    // without them ends at the destination.
    return "Calibration sheet with a bar of " + std::to_string(bars.AcrossMm) + " mm across and one of " +
           std::to_string(bars.DownMm) + " mm down, on " + std::string(paper) + " paper, to " + std::string(where) +
           (scale.Remembered.empty() ? std::string() : ", " + scale.Remembered);
}

}  // namespace quillmere
