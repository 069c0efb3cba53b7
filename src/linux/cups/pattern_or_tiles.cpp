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

namespace quillmere {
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
    const PagedDocument document{paperInches, tiles.Plan().Landscape, tiles.PageCount(), TiledPattern::kTitle,
                                 [&tiles](DrawingSurface& surface, double dpi, int page) {
                                     tiles.PaintPage(surface, dpi, page);
                                 }};
    return queue.SubmitPdf(PdfBytes(document), document.Title);
}

// The pattern on the queue's paper at the queue's remembered scale, as
// the core decides: one page as always, tiles once the user agrees, or a
// refusal. In pieces as the exporter's --pieces, or nothing for the whole
// pattern.
std::optional<PrintOutcome> PrintOnQueue(PrintQueue queue, float theta, std::string_view r1Text,
                                         std::string_view r2Text, std::optional<int> pieces,
                                         const TilingQuestion& askToTile) {
    const Size paper = PaperPointsOfQueue(queue);
    const Size paperInches{paper.Width / kPointsPerInch, paper.Height / kPointsPerInch};
    // The queue's remembered factors, as for every print on it.
    const PrinterScale scale = ConfigFolderScaleStore().ScaleOf(queue.Name());
    // Landscape, as Print lays its page.
    const Size printable = PrintablePoints(paper, queue.MarginsPoints(), true).Extent;
    const PrinterSheet sheet{{printable.Width / kPointsPerInch, printable.Height / kPointsPerInch},
                             PaperName(paper), paperInches, WidestMarginInches(queue.MarginsPoints())};
    const TilingDecision decision = DecideTiling(PrintTilingRequest(theta, r1Text, r2Text, pieces, sheet, scale));
    return PrintAsDecided(
        decision, askToTile,
        [&] { return PrintPatternOnDefaultQueue(std::move(queue), theta, r1Text, r2Text); },
        [&](const TiledPattern& tiles) { return PrintTiles(tiles, paperInches, queue); });
}

}  // namespace

std::optional<PrintOutcome> PrintPatternOrTiles(float theta, std::string_view r1Text, std::string_view r2Text,
                                                const TilingQuestion& askToTile) {
    std::string why;
    std::optional<PrintQueue> queue = FindPrintQueue(std::string(), why);
    // Not looked up again: a server that does not answer would keep the
    // window waiting twice.
    if (!queue) return PrintOutcome::Failed(why);
    return PrintOnQueue(*std::move(queue), theta, r1Text, r2Text, std::nullopt, askToTile);
}

int PiecesNeeded(float theta, std::string_view r1Text, std::string_view r2Text) {
    return PiecesNeededForShown(theta, r1Text, r2Text);
}

std::optional<PrintOutcome> PrintPiecesOrTiles(float theta, std::string_view r1Text, std::string_view r2Text,
                                               int pieces, const TilingQuestion& askToTile) {
    std::string why;
    std::optional<PrintQueue> queue = FindPrintQueue(std::string(), why);
    if (!queue) return PrintOutcome::Failed(why);
    return PrintOnQueue(*std::move(queue), theta, r1Text, r2Text, pieces, askToTile);
}

}  // namespace quillmere
