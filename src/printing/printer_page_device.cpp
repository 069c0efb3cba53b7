/*
 * Drives a document on a QPrinter in three calls: PreparePage creates the printer through
 * MakePrinter if none is held and measures its page, Begin opens the painter on it, and End closes
 * it. A failed Begin and every End drop the printer, so the next document asks MakePrinter again
 * and sees the queue as it is then. The two MakePrinter forms give either the default queue's
 * printer or a printer that writes a PDF file.
 */
#include "printing/printer_page_device.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinterInfo>

namespace quillmere {

std::optional<PrintablePage> PrinterPageDevice::PreparePage(PageOrientation orientation, std::string& why) {
    // The printer is kept across repeated PreparePage calls; only a failed Begin or an End clears
    // it.
    if (!printer_) printer_ = MakePrinter(why);
    if (!printer_) return std::nullopt;
    // Full-page mode puts the origin at the paper's corner, so the printable rectangle below is in
    // paper coordinates.
    printer_->setFullPage(true);
    printer_->setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    // Points are exact; inches are rounded to hundredths by Qt.
    QPageLayout layout = printer_->pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QRectF paper = layout.fullRect();
    const QMarginsF hardware = layout.minimumMargins();
    // For example, at 600 dpi a point is 600 / 72 ≈ 8.33 dots, so a 12-point hardware margin
    // starts the printable area 100 dots in.
    const double dotsPerPoint = printer_->resolution() / 72.0;
    PrintablePage page;
    page.DotsPerInchX = printer_->resolution();
    page.DotsPerInchY = printer_->resolution();
    // The width and height are the paper less both hardware margins on each axis.
    page.PrintableDots = QRectF(hardware.left() * dotsPerPoint, hardware.top() * dotsPerPoint,
                                (paper.width() - hardware.left() - hardware.right()) * dotsPerPoint,
                                (paper.height() - hardware.top() - hardware.bottom()) * dotsPerPoint);
    return page;
}

bool PrinterPageDevice::Begin(QPainter& painter, std::string& why) {
    if (printer_ && painter.begin(printer_.get())) return true;
    why = printer_ ? "the printer " + printer_->printerName().toStdString() + " could not start the job"
                   : "there is no printer";
    printer_.reset();
    return false;
}

bool PrinterPageDevice::End(QPainter& painter, std::string& why) {
    const bool ended = painter.end();
    // A painter can end cleanly and still leave the printer in its error state, so both are
    // checked.
    const bool failed = !ended || printer_->printerState() == QPrinter::Error;
    if (failed) {
        // An output file name means a PDF job, so the message names the file instead of the queue.
        why = printer_->outputFileName().isEmpty()
                  ? "the printer " + printer_->printerName().toStdString() + " could not finish the job"
                  : "the file " + printer_->outputFileName().toStdString() + " could not be written";
    }
    // The printer is dropped whether or not the job succeeded.
    printer_.reset();
    return !failed;
}

std::unique_ptr<QPrinter> MakeDefaultPrinter(std::string& why) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        // Without a default, QPrinter would pick some queue of its own.
        why = "there is no default printer";
        return nullptr;
    }
    // HighResolution takes the printer's own resolution rather than the screen's.
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // QPrinter does not take the printer's own paper by itself. A queue
    // without a driver names none; Qt's default paper stands then.
    if (info.defaultPageSize().isValid()) printer->setPageSize(info.defaultPageSize());
    return printer;
}

std::unique_ptr<QPrinter> DefaultPrinterDevice::MakePrinter(std::string& why) {
    std::unique_ptr<QPrinter> printer = MakeDefaultPrinter(why);
    if (printer) printer->setDocName(QStringLiteral("Transition pattern"));
    return printer;
}

// This never fails, so the reason is left untouched; a file that cannot be written shows up in
// End.
std::unique_ptr<QPrinter> PdfFilePageDevice::MakePrinter(std::string&) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName_);
    printer->setPageSize(pageSize_);
    printer->setDocName(QStringLiteral("Transition pattern"));
    return printer;
}

}  // namespace quillmere
