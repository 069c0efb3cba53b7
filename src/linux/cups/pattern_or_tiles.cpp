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

}  // namespace

std::optional<PrintOutcome> PrintPatternOrTiles(float theta, std::string_view r1Text, std::string_view r2Text,
                                                const TilingQuestion& askToTile) {
    std::string why;
    std::optional<PrintQueue> queue = FindPrintQueue(std::string(), why);
    // Printed the usual way, which says why there is no queue.
    if (!queue) return PrintPatternOnDefaultPrinter(theta, r1Text, r2Text);
    const QPageSize paper = PageSizeOfQueue(*queue);
    const QMarginsF margins = queue->MarginsPoints();
    // Landscape, as Print lays its page.
    const QSizeF printable = PrintablePoints(paper, margins, PageOrientation::Landscape).size() / kPointsPerInch;
    const float r1 = static_cast<float>(ParseLeadingNumber(r1Text));
    const float r2 = static_cast<float>(ParseLeadingNumber(r2Text));
    if (PatternFitsPrintableArea(theta, r1, r2, printable.width(), printable.height()))
        return PrintPatternOnDefaultQueue(*std::move(queue), theta, r1Text, r2Text);

    // The queue's remembered factors, as for every print on it.
    const PrinterScale scale = ScaleOfQueue(ReadPrinterScales(PrinterScaleFile()), queue->Name());
    SheetOptions options;
    options.ScaleX = scale.X;
    options.ScaleY = scale.Y;
    options.MarginInches = std::max(kSheetMarginInches, WidestMarginInches(margins));
    if (!PaperHoldsSheets(paper.size(QPageSize::Inch), options))
        return PrintOutcome::Failed(PaperTooSmallToTileText(PaperName(paper)));
    const TiledPattern tiles(MakePatternOutline(theta, r1, r2, 1), paper, options, std::nullopt);
    const std::size_t sheets = tiles.PrintedSheets().size();
    if (tiles.Plan().SheetCount() > kMostSheets)
        return PrintOutcome::Failed(TooManySheetsText(kMostSheets));
    const std::string question = TilingQuestionText(PaperName(paper), sheets, tiles.WithMap());
    if (!askToTile(question)) return std::nullopt;
    return PrintDocument(tiles.Document(), *queue);
}

}  // namespace quillmere
