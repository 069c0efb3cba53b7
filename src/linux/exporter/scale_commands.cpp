#include "linux/exporter/scale_commands.h"

#include <optional>

#include "linux/exporter/pattern_export.h"
#include "core/geometry/number_text.h"
#include "linux/cups/print_queue.h"

namespace quillmere {
namespace {

constexpr const char* kProgram = "quillmere-pattern";

RememberedScales ReadAndReport(std::ostream& err) {
    const QString file = PrinterScaleFile();
    RememberedScales remembered = ReadPrinterScales(file);
    for (const std::string& problem : remembered.Problems)
        err << kProgram << ": ignored in " << file.toStdString() << ": " << problem << "\n";
    return remembered;
}

std::string Factors(const PrinterScale& scale) {
    return "--scale-x " + NumberToText(scale.X) + " --scale-y " + NumberToText(scale.Y);
}

}  // namespace

PrinterScale ScaleForQueue(const ExportRequest& request, const std::string& queue, std::ostream& err) {
    PrinterScale remembered;
    if (!(request.ScaleX && request.ScaleY)) remembered = ScaleOfQueue(ReadAndReport(err), queue);
    return {request.ScaleX.value_or(remembered.X), request.ScaleY.value_or(remembered.Y)};
}

int RunScaleCommand(const ExportRequest& request, std::ostream& out, std::ostream& err) {
    RememberedScales remembered = ReadAndReport(err);
    if (request.Scale == ExportRequest::ScaleCommand::Show) {
        std::string why;
        const std::optional<PrintQueue> fallback = FindPrintQueue({}, why);
        if (remembered.Scales.empty()) out << "No printer's scale is remembered.\n";
        for (const auto& [queue, scale] : remembered.Scales) {
            out << queue << ": " << Factors(scale)
                << (fallback && fallback->Name() == queue ? " (the default printer)" : "") << "\n";
        }
        return kExitDone;
    }

    // A named queue that is gone can still be forgotten; one to remember must be there.
    std::string queue = request.PrinterName;
    if (queue.empty() || request.Scale == ExportRequest::ScaleCommand::Remember) {
        std::string why;
        const std::optional<PrintQueue> found = FindPrintQueue(queue, why);
        if (!found) {
            err << kProgram << ": " << why << "\n";
            return kExitNotWritten;
        }
        queue = found->Name();
    }
    if (request.Scale == ExportRequest::ScaleCommand::Remember) {
        remembered.Scales[queue] = PrinterScale{*request.ScaleX, *request.ScaleY};
    } else if (remembered.Scales.erase(queue) == 0) {
        out << "No scale was remembered for printer " << queue << ".\n";
        return kExitDone;
    }
    std::string why;
    if (!WritePrinterScales(PrinterScaleFile(), remembered.Scales, why)) {
        err << kProgram << ": " << why << "\n";
        return kExitNotWritten;
    }
    if (request.Scale == ExportRequest::ScaleCommand::Remember)
        out << "Remembered " << Factors(remembered.Scales[queue]) << " for printer " << queue << ".\n";
    else
        out << "Forgot the scale of printer " << queue << ".\n";
    return kExitDone;
}

}  // namespace quillmere
