#pragma once

// The core's printer model drawing a PDF made by the core, on a paper with
// margins that the device cannot print on: the PDF of each document goes to
// a print queue (or, in tests, wherever a target of their own sends it) once
// the document ends. The page is the whole paper, drawn in points from its
// corner; its printable area lies inside those margins.
//
//   Letter with 0.25 in margins, landscape -> a page of 792 x 612 points whose
//   printable area is (18, 18) to (774, 594)

#include <optional>
#include <string>

#include "core/documents/pdf_document.h"
#include "core/exporter/paper_sizes.h"
#include "core/printing/printer_scale.h"
#include "core/printing/surface_printer.h"
#include "linux/cups/print_queue.h"

namespace quillmere::linux_edition {

class PdfPrintTarget : public PrintTarget {
public:
    std::optional<TargetPage> PreparePage(bool landscape, std::string& why) override;
    DrawingSurface* Begin(std::string& why) override;
    PrintOutcome End() override;

protected:
    // A paper, portrait, and its margins, in points; and the printer's
    // remembered scale, which stretches the drawing about a point the given
    // distance below the middle of the printable area's top.
    struct Paper {
        Size Points;
        Margins MarginsPoints;
        PrinterScale Scale;
        double StretchAnchorBelowTopInches = 0;
    };
    // The paper of the next document, or nothing and why.
    virtual std::optional<Paper> PreparePaper(std::string& why) = 0;
    // Hands on the PDF of a document that ended well.
    virtual PrintOutcome Deliver(const std::string& pdf) = 0;

private:
    std::optional<Paper> paper_;
    bool landscape_ = false;
    std::optional<PdfWriter> writer_;
};

// The default print queue that CUPS names, looked up anew for each document,
// on its own default paper and margins, without a dialog, with the scale
// remembered for it (a file that cannot be read changes nothing).
class DefaultQueuePdfTarget final : public PdfPrintTarget {
public:
    explicit DefaultQueuePdfTarget(double stretchAnchorBelowTopInches)
            : stretchAnchorBelowTopInches_(stretchAnchorBelowTopInches) {}

    // The default queue for the next document, when the caller has just
    // looked it up: it is not asked for again.
    void UseQueue(PrintQueue queue) { given_ = std::move(queue); }

protected:
    std::optional<Paper> PreparePaper(std::string& why) override;
    PrintOutcome Deliver(const std::string& pdf) override;

private:
    double stretchAnchorBelowTopInches_;
    std::optional<PrintQueue> given_;
    std::optional<PrintQueue> queue_;
};

// The printable area of the paper (portrait, in points) turned as given, in
// points from its corner, inside margins given for it upright.
Rect PrintablePoints(Size paperPoints, const Margins& marginsPoints, bool landscape);

// The paper of a queue, portrait: the exporter's paper it matches, or one
// of its own; the locale's paper when the queue names none.
Paper PaperOfQueue(const PrintQueue& queue);
// The same in points.
Size PaperPointsOfQueue(const PrintQueue& queue);

}  // namespace quillmere::linux_edition
