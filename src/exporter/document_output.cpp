#include "exporter/document_output.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

#include "printing/printer_page_device.h"

namespace quillmere {
namespace {

constexpr int kSvgDotsPerInch = 1200;

void PaintPages(QPainter& painter, QPagedPaintDevice& device, double dpi, const PagedDocument& document) {
    for (int page = 0; page < document.Pages; ++page) {
        if (page > 0) device.newPage();
        document.PaintPage(painter, dpi, page);
    }
}

std::string CannotWrite(const QSaveFile& file) {
    return "cannot write " + file.fileName().toStdString() + ": " + file.errorString().toStdString();
}

// Opens the file that replaces the named one on commit.
bool OpenSaveFile(QSaveFile& file, std::string& why) {
    if (file.open(QIODevice::WriteOnly)) return true;
    why = CannotWrite(file);
    return false;
}

bool Commit(QSaveFile& file, std::string& why) {
    if (file.commit()) return true;
    why = CannotWrite(file);
    return false;
}

}  // namespace

bool WritePdfFile(const QString& fileName, const PagedDocument& document, std::string& why) {
    QSaveFile file(fileName);
    if (!OpenSaveFile(file, why)) return false;
    if (!WritePdf(file, document, why)) {
        file.cancelWriting();
        return false;
    }
    return Commit(file, why);
}

bool WriteSvgFile(const QString& fileName, QSizeF canvasInches, const PagedDocument& document, std::string& why) {
    QSaveFile file(fileName);
    if (!OpenSaveFile(file, why)) return false;
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setResolution(kSvgDotsPerInch);
    const QSize dots(int(std::ceil(canvasInches.width() * kSvgDotsPerInch)),
                     int(std::ceil(canvasInches.height() * kSvgDotsPerInch)));
    generator.setSize(dots);
    generator.setViewBox(QRect(QPoint(0, 0), dots));
    generator.setTitle(document.Title);
    QPainter painter;
    if (!painter.begin(&generator)) {
        file.cancelWriting();
        why = "the SVG could not be started";
        return false;
    }
    document.PaintPage(painter, kSvgDotsPerInch, 0);
    if (!painter.end()) {
        file.cancelWriting();
        why = "the SVG could not be finished";
        return false;
    }
    return Commit(file, why);
}

std::optional<PrinterPaper> DefaultPrinterPaper(const std::optional<QPageSize>& wanted, std::string& why) {
    const std::unique_ptr<QPrinter> printer = MakeDefaultPrinter(why);
    if (!printer) return std::nullopt;
    if (wanted) printer->setPageSize(*wanted);
    QPageLayout layout = printer->pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF margins = layout.minimumMargins();
    const double largest = std::max({margins.left(), margins.top(), margins.right(), margins.bottom()});
    return PrinterPaper{layout.pageSize(), largest / 72};
}

bool PrintOnDefaultPrinter(const PagedDocument& document, std::string& why) {
    const std::unique_ptr<QPrinter> printer = MakeDefaultPrinter(why);
    if (!printer) return false;
    // Paper and orientation one by one: a layout with margins below the
    // printer's own would be refused whole. Full page: the origin is the
    // paper's corner, as on a PDF.
    printer->setFullPage(true);
    printer->setDocName(document.Title);
    printer->setPageSize(document.PageSize);
    printer->setPageOrientation(document.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(printer.get())) {
        why = "the printer " + printer->printerName().toStdString() + " could not start the job";
        return false;
    }
    PaintPages(painter, *printer, printer->resolution(), document);
    if (!painter.end() || printer->printerState() == QPrinter::Error) {
        why = "the printer " + printer->printerName().toStdString() + " could not finish the job";
        return false;
    }
    return true;
}

}  // namespace quillmere
