/*
 * Writes a paged document as a PDF file and gives a queue's paper with its widest margin. The PDF
 * is made whole in memory first, so no file is written when making it fails.
 */
#include "linux/exporter/document_output.h"

#include <QBuffer>

#include <algorithm>

#include "linux/exporter/whole_output.h"
#include "linux/cups/pdf_page_device.h"

namespace quillmere {

bool WritePdfFile(const QString& fileName, const PagedDocument& document, std::string& why) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!WritePdf(pdf, document, why)) return false;
    return WriteWholeOutput(fileName, pdf.data(), why);
}

PrinterPaper PaperOfQueue(const PrintQueue& queue, const std::optional<QPageSize>& wanted) {
    const QPageSize size = wanted.value_or(PageSizeOfQueue(queue));
    // Margins for the wanted size, else those of the queue's default paper.
    const QMarginsF margins = wanted ? queue.MarginsPointsFor(wanted->size(QPageSize::Point)).value_or(queue.MarginsPoints())
                                     : queue.MarginsPoints();
    return PrinterPaper{size, WidestMarginInches(margins)};
}

}  // namespace quillmere
