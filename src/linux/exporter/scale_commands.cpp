/*
 * Settles which printer scale an export uses and runs the commands that show, remember or forget a
 * printer's scale. ScaleForQueue prefers the factors on the command line, fills any missing one
 * from the scale remembered for the queue and returns a note naming only the remembered factors.
 * RunScaleCommand reads or changes the file from PrinterScaleFile, reports each entry the reader
 * ignored to err and returns kExitNotWritten when the file cannot be read or changed or the queue
 * is not found, otherwise kExitDone.
 */
#include "linux/exporter/scale_commands.h"

#include <optional>

#include "linux/exporter/pattern_export.h"
#include "core/geometry/number_text.h"
#include "linux/cups/print_queue.h"

namespace quillmere {
namespace {

constexpr const char* kProgram = "quillmere-pattern";

// One err line per ignored entry, prefixed with the program name and the file.
void ReportIgnored(const QString& file, const std::vector<std::string>& problems, std::ostream& err) {
    for (const std::string& problem : problems)
        err << kProgram << ": ignored in " << file.toStdString() << ": " << problem << "\n";
}

// The problems are reported, but the scales that did parse are still returned and used.
RememberedScales ReadAndReport(std::ostream& err) {
    const QString file = PrinterScaleFile();
    RememberedScales remembered = ReadPrinterScales(file);
    ReportIgnored(file, remembered.Problems, err);
    return remembered;
}

// The same option names as on the command line; e.g. a scale of 1.02 and 0.98 shows as "--scale-x
// 1.02 --scale-y 0.98", give or take NumberToText's formatting.
std::string Factors(const PrinterScale& scale) {
    return "--scale-x " + NumberToText(scale.X) + " --scale-y " + NumberToText(scale.Y);
}

}  // namespace

RunScale ScaleForQueue(const ExportRequest& request, const std::string& queue, std::ostream& err) {
    // With both factors given, the file is not read at all and no note comes back.
    if (request.ScaleX && request.ScaleY) return {{*request.ScaleX, *request.ScaleY}, {}};
    const std::optional<PrinterScale> remembered = RememberedScaleOf(ReadAndReport(err), queue);
    // Nothing is remembered for this queue, so each missing factor is 1 and there is no note.
    if (!remembered) return {{request.ScaleX.value_or(1), request.ScaleY.value_or(1)}, {}};
    const PrinterScale factors{request.ScaleX.value_or(remembered->X), request.ScaleY.value_or(remembered->Y)};
    // The note names only the factors taken from memory; e.g. --scale-x 1.1 with 1.02 and 0.98
    // remembered gives factors 1.1 and 0.98 and a note with Y alone.
    return {factors, RememberedScaleText(queue, request.ScaleX ? std::nullopt : std::optional<double>(factors.X),
                                         request.ScaleY ? std::nullopt : std::optional<double>(factors.Y))};
}

int RunScaleCommand(const ExportRequest& request, std::ostream& out, std::ostream& err) {
    const QString file = PrinterScaleFile();
    if (request.Scale == ExportRequest::ScaleCommand::Show) {
        const ScaleFileText read = ReadPrinterScaleText(file);
        // A file that cannot be read fails the command, while entries it ignores are only
        // reported.
        if (!read.Problem.empty()) {
            err << kProgram << ": the printer scales in " << file.toStdString() << " " << read.Problem << "\n";
            return kExitNotWritten;
        }
        const RememberedScales remembered = ParsePrinterScales(read.Text);
        ReportIgnored(file, remembered.Problems, err);
        std::string why;
        // The default queue serves only to mark its line; failing to find it is no error, and why
        // is dropped.
        const std::optional<PrintQueue> fallback = FindPrintQueue({}, why);
        if (remembered.Scales.empty()) out << "No printer's scale is remembered.\n";
        for (const auto& [queue, scale] : remembered.Scales) {
            out << ShownText(queue) << ": " << Factors(scale)
                << (fallback && SameQueueName(fallback->Name(), queue) ? " (the default printer)" : "") << "\n";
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
        // The found queue's name replaces the given one, so an empty name becomes the default
        // queue's.
        queue = found->Name();
    }
    const bool remember = request.Scale == ExportRequest::ScaleCommand::Remember;
    // Both factors are read without a check, so a Remember request must carry ScaleX and ScaleY;
    // no scale means the queue's entry is forgotten.
    const std::optional<PrinterScale> scale =
        remember ? std::optional<PrinterScale>(PrinterScale{*request.ScaleX, *request.ScaleY}) : std::nullopt;
    const ScaleChange change = ChangePrinterScale(file, queue, scale);
    if (!change.Done) {
        err << kProgram << ": " << ShownText(change.Why) << "\n";
        return kExitNotWritten;
    }
    ReportIgnored(file, change.Ignored, err);
    // Three outcomes: remembered, forgotten, or nothing there to forget, taken from
    // change.WasRemembered.
    if (remember)
        out << "Remembered " << Factors(*scale) << " for printer " << ShownText(queue) << ".\n";
    else if (change.WasRemembered)
        out << "Forgot the scale of printer " << ShownText(queue) << ".\n";
    else
        out << "No scale was remembered for printer " << ShownText(queue) << ".\n";
    return kExitDone;
}

}  // namespace quillmere
