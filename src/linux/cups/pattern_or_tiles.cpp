#include "linux/cups/pattern_or_tiles.h"

#include <algorithm>

#include "core/geometry/number_text.h"
#include "core/printing/pattern_fit.h"
#include "linux/cups/default_printer.h"
#include "linux/cups/document_print.h"
#include "linux/sheets/pattern_outline.h"
#include "core/printing/pattern_print.h"
#include "linux/cups/pdf_page_device.h"
#include "linux/cups/print_queue.h"
#include "linux/cups/printer_scale_store.h"
#include "linux/sheets/tiled_pattern.h"

namespace quillmere {
namespace {

constexpr double kPointsPerInch = 72;

// The paper's common name: "Letter" of Qt's "Letter / ANSI A".
std::string PaperName(const QPageSize& paper) {
    const QString name = paper.name();
    return name.left(name.indexOf(QLatin1String(" / "))).toStdString();
}

// The outline on sheets of the queue's paper as the exporter tiles it, at
// the queue's remembered scale; asked first when it takes more than one
// sheet, or always when askAlways.
std::optional<PrintOutcome> PrintTiled(const PrintQueue& queue, const PatternOutline& outline,
                                       const TilingQuestion& askToTile, bool askAlways) {
    const QPageSize paper = PageSizeOfQueue(queue);
    // The queue's remembered factors, as for every print on it.
    const PrinterScale scale = ScaleOfQueue(ReadPrinterScales(PrinterScaleFile()), queue.Name());
    SheetOptions options;
    options.ScaleX = scale.X;
    options.ScaleY = scale.Y;
    options.MarginInches = std::max(kSheetMarginInches, WidestMarginInches(queue.MarginsPoints()));
    if (!PaperHoldsSheets(paper.size(QPageSize::Inch), options))
        return PrintOutcome::Failed(PaperTooSmallToTileText(PaperName(paper)));
    const TiledPattern tiles(outline, paper, options, std::nullopt);
    const std::size_t sheets = tiles.PrintedSheets().size();
    if (tiles.Plan().SheetCount() > kMostSheets) return PrintOutcome::Failed(TooManySheetsText(kMostSheets));
    if (askAlways || sheets > 1) {
        const SheetOrientation orientation =
            tiles.Plan().Landscape ? SheetOrientation::Landscape : SheetOrientation::Portrait;
        if (!askToTile(TilingQuestionText(PaperName(paper), sheets, orientation, tiles.WithMap()))) return std::nullopt;
    }
    return PrintDocument(tiles.Document(), queue);
}

}  // namespace

std::optional<PrintOutcome> PrintPatternOrTiles(float theta, std::string_view r1Text, std::string_view r2Text,
                                                const TilingQuestion& askToTile) {
    std::string why;
    std::optional<PrintQueue> queue = FindPrintQueue(std::string(), why);
    // Not looked up again: a server that does not answer would keep the
    // window waiting twice.
    if (!queue) return PrintOutcome::Failed(why);
    const QPageSize paper = PageSizeOfQueue(*queue);
    const QMarginsF margins = queue->MarginsPoints();
    // Landscape, as Print lays its page.
    const QSizeF printable = PrintablePoints(paper, margins, PageOrientation::Landscape).size() / kPointsPerInch;
    const float r1 = static_cast<float>(ParseLeadingNumber(r1Text));
    const float r2 = static_cast<float>(ParseLeadingNumber(r2Text));
    if (PatternFitsPrintableArea(theta, r1, r2, printable.width(), printable.height()))
        return PrintPatternOnDefaultQueue(*std::move(queue), theta, r1Text, r2Text);
    return PrintTiled(*queue, MakePatternOutline(theta, r1, r2, 1), askToTile, true);
}

int PiecesNeeded(float theta, std::string_view r1Text, std::string_view r2Text) {
    return FewestClearPieces(theta, ParseLeadingNumber(r1Text), ParseLeadingNumber(r2Text));
}

std::optional<PrintOutcome> PrintPiecesOrTiles(float theta, std::string_view r1Text, std::string_view r2Text,
                                               int pieces, const TilingQuestion& askToTile) {
    std::string why;
    const std::optional<PrintQueue> queue = FindPrintQueue(std::string(), why);
    if (!queue) return PrintOutcome::Failed(why);
    // The radii as displayed, as for the whole pattern.
    const float r1 = static_cast<float>(ParseLeadingNumber(r1Text));
    const float r2 = static_cast<float>(ParseLeadingNumber(r2Text));
    return PrintTiled(*queue, MakePatternOutline(theta, r1, r2, pieces), askToTile, false);
}

}  // namespace quillmere
