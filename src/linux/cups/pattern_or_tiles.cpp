#include "linux/cups/pattern_or_tiles.h"

#include <QPageSize>
#include <QSizeF>

#include "core/documents/pdf_document.h"
#include "core/printing/pattern_print.h"
#include "core/sheets/tiling_decision.h"
#include "linux/cups/default_printer.h"
#include "linux/cups/pdf_print_target.h"
#include "linux/cups/print_queue.h"
#include "linux/cups/printer_scale_store.h"

namespace quillmere::linux_edition {
namespace {

constexpr double kPointsPerInch = 72;

// The paper's common name, as Qt names the standard size it matches:
// "Letter" of Qt's "Letter / ANSI A".
std::string PaperName(Size paperPoints) {
    const QString name =
        QPageSize(QSizeF(paperPoints.Width, paperPoints.Height), QPageSize::Point, QString(), QPageSize::FuzzyMatch)
            .name();
    return name.left(name.indexOf(QLatin1String(" / "))).toStdString();
}

// The tiles' pages handed to the queue as one job of the core's PDF.
PrintOutcome PrintTiles(const TiledPattern& tiles, Size paperInches, const PrintQueue& queue) {
    const PagedDocument document{
        paperInches, tiles.Plan().Landscape, tiles.PageCount(), TiledPattern::kTitle,
        [&tiles](DrawingSurface& surface, double dpi, int page) { tiles.PaintPage(surface, dpi, page); }};
    return queue.SubmitPdf(PdfBytes(document), document.Title);
}

}  // namespace

// The pattern on the default queue's paper at the queue's remembered scale,
// as the core decides: one page as always, tiles once the user agrees, or a
// refusal.
std::optional<PrintOutcome> PrintPatternOrTiles(const ShownPattern& pattern, std::optional<int> pieces,
                                                const TilingQuestion& askToTile) {
    std::string why;
    std::optional<PrintQueue> found = FindPrintQueue(std::string(), why);
    // Not looked up again: a server that does not answer would keep the
    // window waiting twice.
    if (!found) return PrintOutcome::Failed(why);
    PrintQueue queue = *std::move(found);
    const Size paper = PaperPointsOfQueue(queue);
    const Size paperInches{paper.Width / kPointsPerInch, paper.Height / kPointsPerInch};
    // The queue's remembered factors, as for every print on it.
    const PrinterScale scale = ConfigFolderScaleStore().ScaleOf(queue.Name());
    // Landscape, as Print lays its page.
    const Size printable = PrintablePoints(paper, queue.MarginsPoints(), true).Extent;
    const PrinterSheet sheet{{printable.Width / kPointsPerInch, printable.Height / kPointsPerInch},
                             PaperName(paper),
                             paperInches,
                             WidestMarginInches(queue.MarginsPoints())};
    const TilingDecision decision = DecideTiling(PrintTilingRequest(pattern, pieces, sheet, scale));
    return PrintAsDecided(
        decision, askToTile, [&] { return PrintPatternOnDefaultQueue(std::move(queue), pattern); },
        [&](const TiledPattern& tiles) { return PrintTiles(tiles, paperInches, queue); });
}

}  // namespace quillmere::linux_edition
