/*
 * Fills the exporter's services with CUPS: FindPrinter looks a queue up and gives its paper and
 * widest margin, and Print sends the core's PDF to it. Both share the last queue found, so a print
 * that follows a lookup reuses its connection and paper.
 */
#include "linux/exporter/cups_export_services.h"

#include <memory>

#include "core/documents/pdf_document.h"
#include "linux/cups/print_queue.h"
#include "linux/cups/printer_scale_store.h"
#include "linux/cups/locale_paper.h"
#include "linux/cups/pdf_print_target.h"
#include "linux/exporter/whole_output.h"

namespace quillmere::linux_edition {
namespace {

ExportPrinter PrinterOf(const PrintQueue& queue, const std::optional<Paper>& wanted) {
    if (!wanted) return {queue.Name(), PaperOfQueue(queue), WidestMarginInches(queue.MarginsPoints())};
    const Size inches = PaperSizeInches(*wanted);
    // Wanted paper goes from inches to points, 8.5 × 11 in to 612 × 792 pt; a queue that does not
    // know that size gives its default paper's margins.
    const Margins margins =
        queue.MarginsPointsFor(Size{inches.Width * 72, inches.Height * 72}).value_or(queue.MarginsPoints());
    return {queue.Name(), *wanted, WidestMarginInches(margins)};
}

}  // namespace

ExportServices CupsExportServices() {
    // A single store for every call, which Scales points at for the whole run.
    static ConfigFolderScaleStore store;
    // The queue last found, so that its job goes to the queue whose paper
    // the sheets were laid on without asking the server again.
    auto found = std::make_shared<std::optional<PrintQueue>>();
    ExportServices services;
    services.FindPrinter = [found](const std::string& name, const std::optional<Paper>& wanted,
                                   std::string& why) -> std::optional<ExportPrinter> {
        *found = FindPrintQueue(name, why);
        if (!*found) return std::nullopt;
        return PrinterOf(**found, wanted);
    };
    services.Scales = &store;
    // CUPS takes the core's PDF as it is.
    services.Print = [found](const ExportPrinter& printer, const PagedDocument& document) {
        // The queue is looked up again only when none was found or the name differs.
        if (!*found || (*found)->Name() != printer.Name) {
            std::string why;
            *found = FindPrintQueue(printer.Name, why);
            if (!*found) return PrintOutcome::Failed(why);
        }
        return (*found)->SubmitPdf(PdfBytes(document), document.Title);
    };
    services.WriteOutput = WriteWholeOutput;
    services.WaitForJobEnd = WaitForJobEnd;
    services.LocalePaper = LocalePaper;
    return services;
}

}  // namespace quillmere::linux_edition
