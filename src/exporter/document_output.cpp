/*
 * Writes a paged document to a PDF or a one-page SVG through a QSaveFile, so that the named file
 * is replaced only on commit. On any failure the write is cancelled and why gets a readable
 * reason. Also picks a print queue's paper and its widest unprintable margin.
 */
#include "exporter/document_output.h"

#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

#include "printing/pdf_page_device.h"

namespace quillmere {
namespace {

// The SVG's coordinates are dots at this resolution, and PaintPage draws at the same rate.
constexpr int kSvgDotsPerInch = 1200;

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
        // Cancelling discards the partial output, so the file already on disk stays as it was.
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
    // Rounding up makes the canvas cover the whole size: 8.5 in gives 10200 dots, and 8.5001 in
    // gives 10202.
    const QSize dots(int(std::ceil(canvasInches.width() * kSvgDotsPerInch)),
                     int(std::ceil(canvasInches.height() * kSvgDotsPerInch)));
    generator.setSize(dots);
    // A view box equal to the size makes one SVG unit one dot.
    generator.setViewBox(QRect(QPoint(0, 0), dots));
    generator.setTitle(document.Title);
    QPainter painter;
    if (!painter.begin(&generator)) {
        file.cancelWriting();
        why = "the SVG could not be started";
        return false;
    }
    // Only page 0 is painted, since the SVG holds one page.
    document.PaintPage(painter, kSvgDotsPerInch, 0);
    if (!painter.end()) {
        file.cancelWriting();
        why = "the SVG could not be finished";
        return false;
    }
    return Commit(file, why);
}

PrinterPaper PaperOfQueue(const PrintQueue& queue, const std::optional<QPageSize>& wanted) {
    const QPageSize size = wanted.value_or(PageSizeOfQueue(queue));
    // For a wanted size, the queue's margins for that size are used when it reports them, and its
    // default margins otherwise.
    const QMarginsF margins = wanted ? queue.MarginsPointsFor(wanted->size(QPageSize::Point)).value_or(queue.MarginsPoints())
                                     : queue.MarginsPoints();
    const double largest = std::max({margins.left(), margins.top(), margins.right(), margins.bottom()});
    // Points to inches at 72 per inch, so a largest margin of 18 pt gives 0.25 in.
    return PrinterPaper{size, largest / 72};
}

}  // namespace quillmere
