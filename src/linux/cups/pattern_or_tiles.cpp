#include "linux/cups/pattern_or_tiles.h"

#include "core/printing/pattern_print.h"
#include "core/sheets/tiling_decision.h"
#include "linux/cups/default_printer.h"
#include "linux/cups/document_print.h"
#include "linux/cups/pdf_page_device.h"
#include "linux/cups/print_queue.h"
#include "linux/cups/printer_scale_store.h"
#include "linux/sheets/qt_plane.h"
#include "linux/sheets/tiled_document.h"

namespace quillmere {
namespace {

constexpr double kPointsPerInch = 72;

// The paper's common name: "Letter" of Qt's "Letter / ANSI A".
std::string PaperName(const QPageSize& paper) {
    const QString name = paper.name();
    return name.left(name.indexOf(QLatin1String(" / "))).toStdString();
}

// The pattern on the queue's paper at the queue's remembered scale, as
// the core decides: one page as always, tiles once the user agrees, or a
// refusal. In pieces as the exporter's --pieces, or nothing for the whole
// pattern.
std::optional<PrintOutcome> PrintOnQueue(PrintQueue queue, float theta, std::string_view r1Text,
                                         std::string_view r2Text, std::optional<int> pieces,
                                         const TilingQuestion& askToTile) {
    const QPageSize paper = PageSizeOfQueue(queue);
    // The queue's remembered factors, as for every print on it.
    const PrinterScale scale = ScaleOfQueue(ReadPrinterScales(PrinterScaleFile()), queue.Name());
    // Landscape, as Print lays its page.
    const PrinterSheet sheet{
        FromQt(PrintablePoints(paper, ToQt(queue.MarginsPoints()), PageOrientation::Landscape).size() / kPointsPerInch),
        PaperName(paper), InchesOf(paper), WidestMarginInches(queue.MarginsPoints())};
    const TilingDecision decision = DecideTiling(PrintTilingRequest(theta, r1Text, r2Text, pieces, sheet, scale));
    return PrintAsDecided(
        decision, askToTile,
        [&] { return PrintPatternOnDefaultQueue(std::move(queue), theta, r1Text, r2Text); },
        [&](const TiledPattern& tiles) { return PrintDocument(TiledDocument(tiles, paper), queue); });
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
