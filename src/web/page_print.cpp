/*
 * Turns the core's pattern print into SVG pages for the page's print view. PagePrintService::Print
 * reads the current settings, builds a printer sheet from the paper less its margin on each side,
 * and lets the core choose between one page and tiled sheets. The one-page path runs the core's
 * printer over a PageTarget, whose PreparePage must come before Begin and End. The tiled path
 * paints each sheet on its own SvgPageSurface. Either path hands the finished job to the print
 * callback, and CalibrationSheetJob builds a one-page job the same way.
 */
#include "web/page_print.h"

#include <algorithm>

#include "core/documents/pdf_document.h"
#include "core/page/page_texts.h"
#include "core/printing/pattern_print.h"
#include "core/printing/surface_printer.h"
#include "core/sheets/sheet_painter.h"
#include "core/sheets/tiling_decision.h"
#include "web/svg_page_surface.h"

namespace quillmere::web_edition {
namespace {

// The page's dots are points, as in the core's PDF.
constexpr double kDotsPerInch = kPdfDotsPerInch;

// The one-page print's target: the paper, laid as the printer asks, with
// the margin kept on every side and the remembered scale as the stretch.
class PageTarget final : public PrintTarget {
public:
    explicit PageTarget(const PagePrintSettings& settings) : settings_(settings) {}

    // Stores the laid page for Begin and End to use. Example: 8.5 by 11 inch paper, landscape,
    // margin 0.5 inch: the page is 11 by 8.5 inches, the margin is 36 dots, and the printable box
    // starts at (36, 36) and is 720 by 540 dots.
    std::optional<TargetPage> PreparePage(bool landscape, std::string& /*why*/) override {
        const Size portrait = PaperSizeInches(settings_.PaperChoice);
        page_ = landscape ? portrait.Turned() : portrait;
        const double margin = settings_.MarginInches * kDotsPerInch;
        TargetPage page;
        page.DotsPerInchX = kDotsPerInch;
        page.DotsPerInchY = kDotsPerInch;
        // Clamped at zero, so a margin wider than half the paper leaves an empty box rather than a
        // negative one.
        page.PrintableDots = {{margin, margin},
                              {std::max(0.0, page_.Width * kDotsPerInch - 2 * margin),
                               std::max(0.0, page_.Height * kDotsPerInch - 2 * margin)}};
        page.Stretch = StretchAbout(page.PrintableDots, kDotsPerInch, kPatternGapAboveInches,
                                    ScaleOnPage(settings_.Scale, landscape));
        return page;
    }

    // Needs PreparePage first, because the surface takes page_ as it was laid then; emplace
    // replaces any earlier surface.
    DrawingSurface* Begin(std::string& /*why*/) override {
        surface_.emplace(page_, kDotsPerInch);
        return &*surface_;
    }

    // Appends the drawn page only if Begin made one; the reset means a second End without a new
    // Begin adds no page.
    PrintOutcome End() override {
        if (surface_) job_.PagesSvg.push_back(surface_->Finish());
        job_.PageInches = page_;
        surface_.reset();
        return {};
    }

    const PagePrintJob& Job() const { return job_; }

private:
    // A reference, so the settings must outlive the target, as the local copy in Print does.
    const PagePrintSettings& settings_;
    Size page_;
    std::optional<SvgPageSurface> surface_;
    PagePrintJob job_;
};

// Every tile sheet has the same size, turned when the plan lays the tiles landscape, and each
// sheet is drawn on a fresh surface in page order.
PagePrintJob TilesJob(const TiledPattern& tiles, Size portraitPaperInches) {
    PagePrintJob job;
    job.PageInches = tiles.Plan().Landscape ? portraitPaperInches.Turned() : portraitPaperInches;
    for (int page = 0; page < tiles.PageCount(); ++page) {
        SvgPageSurface surface(job.PageInches, kDotsPerInch);
        tiles.PaintPage(surface, kDotsPerInch, page);
        job.PagesSvg.push_back(surface.Finish());
    }
    return job;
}

}  // namespace

std::optional<PrintOutcome> PagePrintService::Print(const ShownPattern& pattern, std::optional<int> pieces,
                                                    const TilingQuestion& askToTile) {
    const PagePrintSettings settings = settings_();
    const Size paperInches = PaperSizeInches(settings.PaperChoice);
    const double margin = settings.MarginInches;
    // The printable size lists the paper's height less two margins first, then its width less two
    // margins: 8.5 by 11 inches with a 0.5 inch margin gives {10, 7.5}.
    const PrinterSheet sheet{
        {std::max(0.0, paperInches.Height - 2 * margin), std::max(0.0, paperInches.Width - 2 * margin)},
        PaperShownName(settings.PaperChoice),
        paperInches,
        margin};
    const TilingDecision decision = DecideTiling(PrintTilingRequest(pattern, pieces, sheet, settings.Scale));
    // The first lambda hands on the one-page job only when the core's outcome tests true; the
    // second always hands on the tiled job.
    return PrintAsDecided(
        decision, askToTile,
        [&] {
            PageTarget target(settings);
            SurfacePrinter printer(target);
            const PrintOutcome outcome = PrintPattern(printer, pattern);
            if (outcome) print_(target.Job());
            return outcome;
        },
        [&](const TiledPattern& tiles) {
            print_(TilesJob(tiles, paperInches));
            return PrintOutcome{};
        });
}

// Always portrait and one page, with the bars drawn from the scale's X and Y factors.
PagePrintJob CalibrationSheetJob(const Paper& paper, const PrinterScale& scale) {
    const Size inches = PaperSizeInches(paper);
    SvgPageSurface surface(inches, kDotsPerInch);
    PaintCalibrationSheet(surface, kDotsPerInch, inches, scale.X, scale.Y, kBrowserPrinterName, std::string());
    return {inches, {surface.Finish()}};
}

}  // namespace quillmere::web_edition
