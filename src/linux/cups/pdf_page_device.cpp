/*
 * Draws each document as vector PDF into a memory buffer and hands the bytes to a subclass once it
 * ends. PreparePage must come first: it fixes the paper and orientation and returns the printable
 * area and the stretch. Begin opens a QPdfWriter whose page is the whole paper with no margins.
 * End closes the painter, drops the writer, buffer and paper, and calls Deliver. The queue device
 * submits the bytes to CUPS and the file device saves them.
 */
#include "linux/cups/pdf_page_device.h"

#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QSaveFile>

#include "core/forms/form1_texts.h"

#include "linux/sheets/paged_document.h"
#include "linux/sheets/qt_plane.h"

namespace quillmere {

std::optional<PrintablePage> PdfPageDevice::PreparePage(PageOrientation orientation, std::string& why) {
    // The paper is kept for Begin, which fails without it.
    paper_ = PreparePaper(why);
    if (!paper_) return std::nullopt;
    orientation_ = orientation;
    // Points are 1/72 inch, so this ratio turns the printable rectangle's points into the page's
    // dots.
    const double dotsPerPoint = kPdfDotsPerInch / 72.0;
    const QRectF printable = PrintablePoints(paper_->Size, paper_->MarginsPoints, orientation);
    PrintablePage page;
    page.DotsPerInchX = kPdfDotsPerInch;
    page.DotsPerInchY = kPdfDotsPerInch;
    page.PrintableDots = QRectF(printable.topLeft() * dotsPerPoint, printable.size() * dotsPerPoint);
    // The stretch centre sits mid-width, the anchor distance below the printable top: for example,
    // dots spanning x 100 to 700 with top 50, an anchor of 0.5 in and 300 dots per inch give (400,
    // 200).
    const QPointF anchor(page.PrintableDots.center().x(),
                         page.PrintableDots.top() + paper_->StretchAnchorBelowTopInches * kPdfDotsPerInch);
    // The factors belong to the paper; a landscape page lies turned on it.
    const PrinterScale scale = ScaleOnPage(paper_->Scale, orientation == PageOrientation::Landscape);
    // Translating to the anchor, scaling and translating back keeps the anchor fixed while every
    // other point moves away from it by the factors.
    page.Stretch = QTransform::fromTranslate(anchor.x(), anchor.y())
                       .scale(scale.X, scale.Y)
                       .translate(-anchor.x(), -anchor.y());
    return page;
}

bool PdfPageDevice::Begin(QPainter& painter, std::string& why) {
    if (!paper_) {
        why = "there is no printer";
        return false;
    }
    buffer_ = std::make_unique<QBuffer>();
    buffer_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    writer_->setResolution(kPdfDotsPerInch);
    writer_->setTitle(QStringLiteral("Transition pattern"));
    writer_->setCreator(QStringLiteral("Quillmere"));
    const QPageLayout layout(paper_->Size,
                             orientation_ == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait,
                             QMarginsF(0, 0, 0, 0), QPageLayout::Point, QMarginsF(0, 0, 0, 0));
    // Both the layout and the painter must start; otherwise the writer and buffer are dropped, so
    // End later finds no PDF.
    if (writer_->setPageLayout(layout) && painter.begin(writer_.get())) return true;
    why = "the page could not be started";
    writer_.reset();
    buffer_.reset();
    return false;
}

PrintOutcome PdfPageDevice::End(QPainter& painter) {
    // The painter ends first, so the PDF is finished into the buffer before the writer is
    // destroyed and the bytes are taken.
    const bool ended = painter.end();
    writer_.reset();
    const QByteArray pdf = buffer_ ? buffer_->data() : QByteArray();
    buffer_.reset();
    paper_.reset();
    if (!ended || pdf.isEmpty()) return PrintOutcome::Failed("the page could not be finished");
    return Deliver(pdf);
}

QRectF PrintablePoints(const QPageSize& paper, const QMarginsF& marginsPoints, PageOrientation orientation) {
    const QSizeF portrait = paper.size(QPageSize::Point);
    if (orientation == PageOrientation::Portrait) return QRectF(QPointF(0, 0), portrait).marginsRemoved(marginsPoints);
    // The queue gives its margins for the upright sheet. CUPS lays a
    // landscape page on it turned a quarter counter-clockwise, its top along
    // the sheet's left edge: the margins turn with the page.
    const QMarginsF turned(marginsPoints.bottom(), marginsPoints.left(), marginsPoints.top(), marginsPoints.right());
    return QRectF(QPointF(0, 0), portrait.transposed()).marginsRemoved(turned);
}

QPageSize PageSizeOfQueue(const PrintQueue& queue) {
    const QSizeF points = ToQt(queue.PaperPoints());
    // A queue that names no paper gives an empty size: Letter is then used under the US imperial
    // measurement system, A4 otherwise.
    if (points.isEmpty()) {
        return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                           : QPageSize::A4);
    }
    return QPageSize(points, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
}

std::optional<PdfPageDevice::Paper> DefaultQueuePageDevice::PreparePaper(std::string& why) {
    // A queue given by UseQueue serves one document only and is cleared; otherwise the default is
    // looked up now, so each document sees the current default.
    queue_ = given_ ? std::move(given_) : FindPrintQueue(std::string(), why);
    given_.reset();
    if (!queue_) return std::nullopt;
    return Paper{PageSizeOfQueue(*queue_), ToQt(queue_->MarginsPoints()),
                 ScaleOfQueue(ReadPrinterScales(PrinterScaleFile()), queue_->Name()), stretchAnchorBelowTopInches_};
}

PrintOutcome DefaultQueuePageDevice::Deliver(const QByteArray& pdf) {
    if (!queue_) return PrintOutcome::Failed(std::string(kNoDefaultPrinterReason));
    const std::string_view bytes(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    PrintOutcome outcome = queue_->SubmitPdf(bytes, "Transition pattern");
    queue_.reset();
    return outcome;
}

PrintOutcome PdfFilePageDevice::Deliver(const QByteArray& pdf) {
    QSaveFile file(fileName_);
    // QSaveFile writes to a temporary file and replaces the named file only on commit, so a failed
    // write leaves an existing file as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.flush() && file.commit()) return {};
    return PrintOutcome::Failed("the file " + fileName_.toStdString() + " could not be written");
}

}  // namespace quillmere
