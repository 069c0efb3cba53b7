/*
 * Prints the calibration sheet to a Windows printer for the exporter's command line.
 * PrintCalibrationSheet finds the printer, reads its portrait paper, resolves the run's scale and
 * checks that the paper has room for the bars. It then paints a GDI page with the core's sheet
 * painter and writes the core's report line to out. Failures write a line to err and return
 * kExitNotWritten; success returns kExitDone.
 */
#include "windows/exporter/calibration_print.h"

#include <string>

#include "core/exporter/calibration_report.h"
#include "core/exporter/exit_status.h"
#include "core/exporter/exporter_program.h"
#include "core/exporter/scale_commands.h"
#include "core/printing/pattern_fit.h"
#include "core/sheets/sheet_painter.h"
#include "windows/printing/gdi_device.h"
#include "windows/printing/gdi_document.h"
#include "windows/toolkit/system_text.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::win {
namespace {

// The running program's full path, as the system started it.
std::wstring ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    // Doubles the buffer while GetModuleFileNameW fills it completely, which is how a cut-off path
    // shows; a length shorter than the buffer is complete, and a length of zero gives an empty
    // path.
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

int PrintCalibrationSheet(const ExportRequest& request, const ScaleStore& store, const PrinterLookup& printers,
                          std::ostream& out, std::ostream& err) {
    const char* const what = kCalibrationSheetWhat;
    std::string why;
    const std::optional<std::string> printer = printers.FindPrinter(request.PrinterName, why);
    if (!printer) {
        err << kExporterName << ": " << NotPrintedText(request, what) << why << "\n";
        return kExitNotWritten;
    }
    const std::wstring name = Widen(*printer);
    const std::optional<PrinterPaper> paper = PaperOfPrinter(name, /*landscape=*/false);
    if (!paper) {
        // The reason is the system's text for the thread's last error code.
        err << kExporterName << ": " << NotPrintedText(request, what) << SystemText(GetLastError()) << "\n";
        return kExitNotWritten;
    }
    const std::string paperName = PaperNameInTexts(paper->Name);
    const Size inches{paper->Width, paper->Height};
    const RunScale scale = ScaleForQueue(request, *printer, store, err);
    const CalibrationBars bars = CalibrationBarsFor(inches, scale.Factors.X, scale.Factors.Y);
    // A bar of zero or negative length means the paper cannot hold the bars at this scale, so
    // nothing is sent to the printer.
    if (bars.AcrossMm <= 0 || bars.DownMm <= 0) {
        err << kExporterName << ": " << PaperTooSmallForBarsText(paperName, inches) << "\n";
        return kExitNotWritten;
    }
    // Quoted: the path may hold blanks, as Program Files does.
    const std::string command = "\"" + Narrow(ProgramPath()) + "\"";
    GdiPages document;
    document.Title = Widen(kCalibrationSheetTitle);
    // Painted at the device's horizontal resolution; the page index is ignored.
    document.PaintPage = [&](GdiSurface& surface, int) {
        PaintCalibrationSheet(surface, surface.DotsPerInchX(), inches, scale.Factors.X, scale.Factors.Y, *printer,
                              command);
    };
    const PrintOutcome outcome = PrintPages(name, document);
    if (!outcome) {
        err << kExporterName << ": " << NotPrintedText(request, what) << outcome.Reason << "\n";
        return kExitNotWritten;
    }
    // The report names the queue and job id that PrintPages returned.
    out << CalibrationSheetLine(bars, paperName, PrinterJobText(outcome.Queue, outcome.JobId), scale) << "\n";
    return kExitDone;
}

}  // namespace quillmere::win
