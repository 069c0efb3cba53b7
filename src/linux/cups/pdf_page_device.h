#pragma once

// Documents made as vector PDF by QPdfWriter, on a paper with margins that
// the device cannot print on: the PDF of each document goes to a print queue
// or to a file once the document ends. The page is the whole paper; its
// printable area lies inside those margins.

#include <QBuffer>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>

#include <memory>
#include <optional>

#include "linux/printing/page_device.h"
#include "linux/cups/print_queue.h"
#include "linux/cups/printer_scale_store.h"

namespace quillmere {

class PdfPageDevice : public PageDevice {
public:
    std::optional<PrintablePage> PreparePage(PageOrientation orientation, std::string& why) override;
    bool Begin(QPainter& painter, std::string& why) override;
    PrintOutcome End(QPainter& painter) override;

protected:
    // A paper, portrait, and its margins in points; and the printer's
    // remembered scale, which stretches the drawing about a point the given
    // distance below the middle of the printable area's top.
    struct Paper {
        QPageSize Size;
        QMarginsF MarginsPoints;
        PrinterScale Scale;
        double StretchAnchorBelowTopInches = 0;
    };
    // The paper of the next document, or nothing and why.
    virtual std::optional<Paper> PreparePaper(std::string& why) = 0;
    // Hands on the PDF of a document that ended well.
    virtual PrintOutcome Deliver(const QByteArray& pdf) = 0;

private:
    std::optional<Paper> paper_;
    PageOrientation orientation_ = PageOrientation::Portrait;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
};

// The default print queue that CUPS names, looked up anew for each document,
// on its own default paper and margins, without a dialog, with the scale
// remembered for it (a file that cannot be read changes nothing).
class DefaultQueuePageDevice final : public PdfPageDevice {
public:
    explicit DefaultQueuePageDevice(double stretchAnchorBelowTopInches)
        : stretchAnchorBelowTopInches_(stretchAnchorBelowTopInches) {}

    // The default queue for the next document, when the caller has just
    // looked it up: it is not asked for again.
    void UseQueue(PrintQueue queue) { given_ = std::move(queue); }

protected:
    std::optional<Paper> PreparePaper(std::string& why) override;
    PrintOutcome Deliver(const QByteArray& pdf) override;

private:
    double stretchAnchorBelowTopInches_;
    std::optional<PrintQueue> given_;
    std::optional<PrintQueue> queue_;
};

// A PDF file on the given paper, with no margins.
class PdfFilePageDevice final : public PdfPageDevice {
public:
    PdfFilePageDevice(QString fileName, QPageSize pageSize) : fileName_(std::move(fileName)), pageSize_(pageSize) {}

protected:
    std::optional<Paper> PreparePaper(std::string&) override { return Paper{pageSize_, {}, {}, 0}; }
    PrintOutcome Deliver(const QByteArray& pdf) override;

private:
    QString fileName_;
    QPageSize pageSize_;
};

// The printable area of the paper turned as given, in points from its
// corner, inside margins given for it upright.
QRectF PrintablePoints(const QPageSize& paper, const QMarginsF& marginsPoints, PageOrientation orientation);

// The paper of a queue as Qt's page size: the standard size it matches, or
// one of its own; the locale's paper when the queue names none.
QPageSize PageSizeOfQueue(const PrintQueue& queue);

}  // namespace quillmere
