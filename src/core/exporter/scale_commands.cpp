/*
 * Carries out the three scale commands and chooses a run's factors. RunScaleCommand either lists
 * the remembered scales and marks the default printer, or looks the printer up and asks the store
 * to remember or forget it. It puts results on out and failures on err, and returns an exit
 * status. ScaleForQueue fills each factor the command line left out from the printer's remembered
 * ones. Both report the file's ignored lines on err.
 */
#include "core/exporter/scale_commands.h"

#include <optional>

#include "core/exporter/exit_status.h"
#include "core/exporter/exporter_program.h"
#include "core/geometry/number_text.h"

namespace quillmere {
namespace {

// Each problem goes on its own line, prefixed with the program's name and the file.
void ReportIgnored(const std::string& file, const std::vector<std::string>& problems, std::ostream& err) {
    for (const std::string& problem : problems)
        err << kExporterName << ": ignored in " << file << ": " << problem << "\n";
}

// The factors in the form of the options that set them.
std::string Factors(const PrinterScale& scale) {
    return "--scale-x " + NumberToText(scale.X) + " --scale-y " + NumberToText(scale.Y);
}

}  // namespace

RunScale ScaleForQueue(const ExportRequest& request, const std::string& queue, const ScaleStore& store,
                       std::ostream& err) {
    // With both factors given, the file is never read, so none of its problems are reported.
    if (request.ScaleX && request.ScaleY) return {{*request.ScaleX, *request.ScaleY}, {}};
    const RememberedScales scales = store.Remembered();
    ReportIgnored(store.Location(), scales.Problems, err);
    const std::optional<PrinterScale> remembered = RememberedScaleOf(scales, queue, store.NameComparison());
    // With no remembered scale, each missing factor is 1 and no words are returned.
    if (!remembered) return {{request.ScaleX.value_or(1), request.ScaleY.value_or(1)}, {}};
    const PrinterScale factors{request.ScaleX.value_or(remembered->X), request.ScaleY.value_or(remembered->Y)};
    // Only factors taken from the file are named: with 1.02 across given and 1.01, 0.99
    // remembered, the run uses 1.02 and 0.99 and the words get only the 0.99.
    return {factors, RememberedScaleText(queue, request.ScaleX ? std::nullopt : std::optional<double>(factors.X),
                                         request.ScaleY ? std::nullopt : std::optional<double>(factors.Y))};
}

int RunScaleCommand(const ExportRequest& request, ScaleStore& store, const PrinterLookup& printers, std::ostream& out,
                    std::ostream& err) {
    const std::string file = store.Location();
    if (request.Scale == ExportRequest::ScaleCommand::Show) {
        const ScaleFileText read = store.ReadText();
        if (!read.Problem.empty()) {
            err << kExporterName << ": the printer scales in " << file << " " << read.Problem << "\n";
            return kExitNotWritten;
        }
        const RememberedScales remembered = ParsePrinterScales(read.Text, store.NameComparison());
        ReportIgnored(file, remembered.Problems, err);
        std::string why;
        // The default printer is looked up only to mark its line; why is not used, and with no
        // default no line is marked.
        const std::optional<std::string> fallback = printers.FindPrinter({}, why);
        if (remembered.Scales.empty()) out << "No printer's scale is remembered.\n";
        // The default's line is matched with the store's name comparison, not plain string
        // equality.
        for (const auto& [queue, scale] : remembered.Scales) {
            out << ShownText(queue) << ": " << Factors(scale)
                << (fallback && store.NameComparison()(*fallback, queue) ? " (the default printer)" : "") << "\n";
        }
        return kExitDone;
    }

    // The printer by the name its system gives it, as remember and forget
    // both look it up, so that its line is found as the system spells it;
    // a named printer that is gone can still be forgotten by the name
    // typed, but one to remember must be there. Forget names the printer as
    // the user did.
    const bool remember = request.Scale == ExportRequest::ScaleCommand::Remember;
    std::string why;
    const std::optional<std::string> found = printers.FindPrinter(request.PrinterName, why);
    // An empty name asks for the default printer, which must exist; remember also needs the
    // printer found, while forget goes on with the name typed.
    if (!found && (request.PrinterName.empty() || remember)) {
        err << kExporterName << ": " << why << "\n";
        return kExitNotWritten;
    }
    const std::string queue = found.value_or(request.PrinterName);
    // Messages use the system's spelling when remembering or for the default, and the typed name
    // when forgetting a named printer.
    const std::string named = remember || request.PrinterName.empty() ? queue : request.PrinterName;
    // Remember reads both factors from the request, so both must be set; forget passes no scale.
    const std::optional<PrinterScale> scale =
        remember ? std::optional<PrinterScale>(PrinterScale{*request.ScaleX, *request.ScaleY}) : std::nullopt;
    const ScaleChange change = store.Change(queue, scale);
    // On failure the ignored lines of the file are not reported, only why.
    if (!change.Done) {
        err << kExporterName << ": " << ShownText(change.Why) << "\n";
        return kExitNotWritten;
    }
    ReportIgnored(file, change.Ignored, err);
    if (remember)
        out << "Remembered " << Factors(*scale) << " for printer " << ShownText(queue) << ".\n";
    else if (change.WasRemembered)
        out << "Forgot the scale of printer " << ShownText(named) << ".\n";
    else
        out << "No scale was remembered for printer " << ShownText(named) << ".\n";
    return kExitDone;
}

}  // namespace quillmere
