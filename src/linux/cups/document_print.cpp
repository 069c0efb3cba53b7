/*
 * Draws the document into an in-memory PDF and submits those bytes to a queue as one job; the name
 * overload first looks the queue up and turns a failed lookup into a failed outcome.
 */
#include "linux/cups/document_print.h"

#include <QBuffer>

namespace quillmere {

PrintOutcome PrintDocument(const PagedDocument& document, const PrintQueue& queue) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    std::string why;
    // Nothing reaches the queue when the PDF cannot be written; why carries the reason into the
    // outcome.
    if (!WritePdf(pdf, document, why)) return PrintOutcome::Failed(why);
    const QByteArray& bytes = pdf.data();
    return queue.SubmitPdf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                           document.Title.toStdString());
}

PrintOutcome PrintDocument(const PagedDocument& document, const std::string& queueName) {
    std::string why;
    const std::optional<PrintQueue> queue = FindPrintQueue(queueName, why);
    if (!queue) return PrintOutcome::Failed(why);
    return PrintDocument(document, *queue);
}

}  // namespace quillmere
