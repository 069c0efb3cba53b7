#include "core/exporter/scale_commands.h"

#include <optional>

#include "core/exporter/exit_status.h"
#include "core/exporter/exporter_program.h"
#include "core/geometry/number_text.h"

namespace quillmere {
namespace {

void ReportIgnored(const std::string& file, const std::vector<std::string>& problems, std::ostream& err) {
    for (const std::string& problem : problems)
        err << kExporterName << ": ignored in " << file << ": " << problem << "\n";
}

std::string Factors(const PrinterScale& scale) {
    return "--scale-x " + NumberToText(scale.X) + " --scale-y " + NumberToText(scale.Y);
}

}  // namespace

RunScale ScaleForQueue(const ExportRequest& request, const std::string& queue, const ScaleStore& store,
                       std::ostream& err) {
    if (request.ScaleX && request.ScaleY) return {{*request.ScaleX, *request.ScaleY}, {}};
    const RememberedScales scales = ReadRememberedScales(store);
    ReportIgnored(store.Location(), scales.Problems, err);
    const std::optional<PrinterScale> remembered = RememberedScaleOf(scales, queue);
    if (!remembered) return {{request.ScaleX.value_or(1), request.ScaleY.value_or(1)}, {}};
    const PrinterScale factors{request.ScaleX.value_or(remembered->X), request.ScaleY.value_or(remembered->Y)};
    return {factors, RememberedScaleText(queue, request.ScaleX ? std::nullopt : std::optional<double>(factors.X),
                                         request.ScaleY ? std::nullopt : std::optional<double>(factors.Y))};
}

int RunScaleCommand(const ExportRequest& request, ScaleStore& store, const PrinterLookup& printers,
                    std::ostream& out, std::ostream& err) {
    const std::string file = store.Location();
    if (request.Scale == ExportRequest::ScaleCommand::Show) {
        const ScaleFileText read = store.ReadText();
        if (!read.Problem.empty()) {
            err << kExporterName << ": the printer scales in " << file << " " << read.Problem << "\n";
            return kExitNotWritten;
        }
        const RememberedScales remembered = ParsePrinterScales(read.Text);
        ReportIgnored(file, remembered.Problems, err);
        std::string why;
        const std::optional<std::string> fallback = printers.FindPrinter({}, why);
        if (remembered.Scales.empty()) out << "No printer's scale is remembered.\n";
        for (const auto& [queue, scale] : remembered.Scales) {
            out << ShownText(queue) << ": " << Factors(scale)
                << (fallback && SameQueueName(*fallback, queue) ? " (the default printer)" : "") << "\n";
        }
        return kExitDone;
    }

    // A named printer that is gone can still be forgotten; one to remember must be there.
    std::string queue = request.PrinterName;
    if (queue.empty() || request.Scale == ExportRequest::ScaleCommand::Remember) {
        std::string why;
        const std::optional<std::string> found = printers.FindPrinter(queue, why);
        if (!found) {
            err << kExporterName << ": " << why << "\n";
            return kExitNotWritten;
        }
        queue = *found;
    }
    const bool remember = request.Scale == ExportRequest::ScaleCommand::Remember;
    const std::optional<PrinterScale> scale =
        remember ? std::optional<PrinterScale>(PrinterScale{*request.ScaleX, *request.ScaleY}) : std::nullopt;
    const ScaleChange change = store.Change(queue, scale);
    if (!change.Done) {
        err << kExporterName << ": " << ShownText(change.Why) << "\n";
        return kExitNotWritten;
    }
    ReportIgnored(file, change.Ignored, err);
    if (remember)
        out << "Remembered " << Factors(*scale) << " for printer " << ShownText(queue) << ".\n";
    else if (change.WasRemembered)
        out << "Forgot the scale of printer " << ShownText(queue) << ".\n";
    else
        out << "No scale was remembered for printer " << ShownText(queue) << ".\n";
    return kExitDone;
}

}  // namespace quillmere
