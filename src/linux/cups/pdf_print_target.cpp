/*
 * Implements the core's print target as a PDF from the core's own writer, handed to a subclass as
 * bytes. PreparePage must come first: it fixes the paper and orientation and returns the printable
 * area in points and the stretch. Begin starts one page of the paper's size in inches, turned for
 * landscape. End finishes the writer and calls Deliver. The default-queue target submits each PDF
 * to a CUPS queue.
 */
#include "linux/cups/pdf_print_target.h"

#include "core/exporter/paper_sizes.h"
#include "core/forms/form1_texts.h"
#include "core/printing/pattern_print.h"
#include "linux/cups/locale_paper.h"
#include "linux/cups/printer_scale_store.h"

namespace quillmere::linux_edition {

std::optional<TargetPage> PdfPrintTarget::PreparePage(bool landscape, std::string& why) {
    // A writer left over from a document that never ended is dropped here.
    writer_.reset();
    paper_ = PreparePaper(why);
    if (!paper_) return std::nullopt;
    landscape_ = landscape;
    TargetPage page;
    page.DotsPerInchX = kPdfDotsPerInch;
    page.DotsPerInchY = kPdfDotsPerInch;
    // At 72 dots per inch the page's dots are its points.
    page.PrintableDots = PrintablePoints(paper_->Points, paper_->MarginsPoints, landscape);
    // The factors belong to the paper; a landscape page lies turned on it.
    page.Stretch = StretchAbout(page.PrintableDots, kPdfDotsPerInch, paper_->StretchAnchorBelowTopInches,
                                ScaleOnPage(paper_->Scale, landscape));
    return page;
}

DrawingSurface* PdfPrintTarget::Begin(std::string& why) {
    if (!paper_) {
        why = std::string(kNoDefaultPrinterReason);
        return nullptr;
    }
    writer_.emplace(kPatternJobTitle);
    // Points to inches: Letter's 612 x 792 points become 8.5 x 11 inches, turned to 11 x 8.5 for
    // landscape.
    const Size inches{paper_->Points.Width / 72, paper_->Points.Height / 72};
    return &writer_->BeginPage(landscape_ ? inches.Turned() : inches);
}

PrintOutcome PdfPrintTarget::End() {
    // The paper is cleared even on failure, so the next document must call PreparePage again
    // before Begin.
    paper_.reset();
    if (!writer_) return PrintOutcome::Failed("the page could not be finished");
    const std::string pdf = writer_->Finish();
    writer_.reset();
    return Deliver(pdf);
}

Rect PrintablePoints(Size paperPoints, const Margins& marginsPoints, bool landscape) {
    Size paper = paperPoints;
    Margins margins = marginsPoints;
    if (landscape) {
        // The queue gives its margins for the upright sheet. CUPS lays a
        // landscape page on it turned a quarter counter-clockwise, its top
        // along the sheet's left edge: the margins turn with the page.
        paper = paperPoints.Turned();
        margins = {marginsPoints.Bottom, marginsPoints.Left, marginsPoints.Top, marginsPoints.Right};
    }
    return {{margins.Left, margins.Top},
            {paper.Width - margins.Left - margins.Right, paper.Height - margins.Top - margins.Bottom}};
}

Paper PaperOfQueue(const PrintQueue& queue) {
    const Size points = queue.PaperPoints();
    // The negated test also catches NaN: a zero, negative or undefined size means the queue names
    // no paper.
    if (!(points.Width > 0 && points.Height > 0)) return LocalePaper();
    return PaperForPoints(points.Width, points.Height);
}

Size PaperPointsOfQueue(const PrintQueue& queue) {
    // The points are rebuilt from the chosen paper, so a queue that matches one of the exporter's
    // papers gets that paper's exact size.
    const Size inches = PaperSizeInches(PaperOfQueue(queue));
    return {inches.Width * 72, inches.Height * 72};
}

std::optional<PdfPrintTarget::Paper> DefaultQueuePdfTarget::PreparePaper(std::string& why) {
    // As with the Qt device, a given queue is used for one document only; otherwise the default
    // queue is looked up anew.
    queue_ = given_ ? std::move(given_) : FindPrintQueue(std::string(), why);
    given_.reset();
    if (!queue_) return std::nullopt;
    return Paper{PaperPointsOfQueue(*queue_), queue_->MarginsPoints(), ConfigFolderScaleStore().ScaleOf(queue_->Name()),
                 stretchAnchorBelowTopInches_};
}

PrintOutcome DefaultQueuePdfTarget::Deliver(const std::string& pdf) {
    if (!queue_) return PrintOutcome::Failed(std::string(kNoDefaultPrinterReason));
    PrintOutcome outcome = queue_->SubmitPdf(pdf, kPatternJobTitle);
    queue_.reset();
    return outcome;
}

}  // namespace quillmere::linux_edition
