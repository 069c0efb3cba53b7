#include "linux/cups/pattern_or_tiles.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/number_text.h"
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

bool PatternFitsPrintableArea(float theta, float r1, float r2, double widthInches, double heightInches) {
    const double half = static_cast<double>(theta) / 2;
    const double alpha = std::atan(kPatternTabConstant / (static_cast<double>(r2) + static_cast<double>(r1)));
    const double from = kPrintQuarterTurn - half;
    const double to = kPrintQuarterTurn + half + alpha;
    // The box of the sector and its tab about the centre, y upward: the ends
    // of both edges, the centre where the edges run to it, and the outer
    // arc where it passes a quarter turn.
    double left = 0, right = 0, up = 0, down = 0;
    bool any = false;
    auto include = [&](double x, double y) {
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x) : x;
        up = any ? std::max(up, y) : y;
        down = any ? std::min(down, y) : y;
        any = true;
    };
    const double inner = std::max(0.0, static_cast<double>(r1));
    for (const double angle : {from, to})
        for (const double radius : {inner, static_cast<double>(r2)})
            include(radius * std::cos(angle), radius * std::sin(angle));
    for (double quarter = -4 * kPrintQuarterTurn; quarter <= 8 * kPrintQuarterTurn; quarter += kPrintQuarterTurn)
        if (quarter > from && quarter < to) include(r2 * std::cos(quarter), r2 * std::sin(quarter));
    const double centreY = static_cast<double>(r2) + kPatternGapAboveInches;
    return centreY - up >= 0 && centreY - down <= heightInches && -left <= widthInches / 2 &&
           right <= widthInches / 2;
}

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
        return PrintOutcome::Failed("the pattern does not fit one sheet of " + PaperName(paper) +
                                    " paper, and that paper is too small to tile it on");
    const TiledPattern tiles(MakePatternOutline(theta, r1, r2, 1), paper, options, std::nullopt);
    const std::size_t sheets = tiles.PrintedSheets().size();
    if (tiles.Plan().SheetCount() > kMostSheets)
        return PrintOutcome::Failed("the pattern would need more than " + NumberToText(kMostSheets) + " sheets");
    const std::string question =
        "The pattern does not fit on one sheet of " + PaperName(paper) + " paper. It needs " +
        std::to_string(sheets) + " sheets of " + PaperName(paper) + " paper, tiled, " +
        (tiles.WithMap() ? "after a page that maps them. " : "") + "Print it on " +
        std::to_string(sheets + (tiles.WithMap() ? 1 : 0)) + " pages?";
    if (!askToTile(question)) return std::nullopt;
    return PrintDocument(tiles.Document(), *queue);
}

}  // namespace quillmere
