#include "windows/printing/gdi_pattern_print.h"

#include <string>

#include "core/scales/scale_store.h"
#include "core/forms/form1_texts.h"
#include "core/printing/pattern_print.h"
#include "core/printing/print_server_texts.h"
#include "core/sheets/tiling_decision.h"
#include "windows/printing/gdi_device.h"
#include "windows/printing/gdi_document.h"
#include "windows/printing/gdi_printer.h"
#include "windows/printing/local_scale_store.h"
#include "windows/printing/spooler.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::windows_edition {

// The pattern on the default printer's paper at its remembered scale, as
// the core decides: one page as always, tiles once the user agrees, or a
// refusal. In pieces as the exporter's --pieces, or nothing for the whole
// pattern.
std::optional<PrintOutcome> GdiPatternPrintService::Print(const ShownPattern& pattern, std::optional<int> pieces,
                                                          const TilingQuestion& askToTile) {
    // The first print loads the spooler, which asks the print server for
    // its printers: as long as a server has to answer, and no longer.
    if (!SpoolerLoadsInTime()) return PrintOutcome::Failed(std::string(kServerDoesNotAnswerReason));
    const std::wstring name = DefaultPrinterName();
    const std::optional<PrinterPaper> landscape = PaperOfPrinter(name, /*landscape=*/true);
    const std::optional<PrinterPaper> portrait = PaperOfPrinter(name, /*landscape=*/false);
    if (!landscape || !portrait) {
        // No printer to decide on: the one-page print says why.
        if (pieces) return PrintOutcome::Failed(std::string(kNoDefaultPrinterReason));
        GdiPrinter printer;
        return quillmere::PrintPattern(printer, pattern);
    }
    // The printer's remembered factors, as for every print on it; a file
    // that cannot be read changes no print.
    const PrinterScale scale = LocalScaleStore().ScaleOf(Narrow(name));
    // Landscape, as Print lays its page.
    const PrinterSheet sheet{{landscape->PrintableWidth, landscape->PrintableHeight},
                             PaperNameInTexts(portrait->Name),
                             {portrait->Width, portrait->Height},
                             portrait->WidestMargin};
    const TilingDecision decision = DecideTiling(PrintTilingRequest(pattern, pieces, sheet, scale));
    return PrintAsDecided(
        decision, askToTile,
        [&] {
            GdiPrinter printer;
            return quillmere::PrintPattern(printer, pattern);
        },
        [&](const TiledPattern& tiles) {
            GdiPages document;
            document.Landscape = tiles.Plan().Landscape;
            document.Pages = tiles.PageCount();
            document.Title = Widen(TiledPattern::kTitle);
            document.PaintPage = [&tiles](GdiSurface& surface, int page) {
                tiles.PaintPage(surface, surface.DotsPerInchX(), page);
            };
            return PrintPages(name, document);
        });
}

}  // namespace quillmere::windows_edition
