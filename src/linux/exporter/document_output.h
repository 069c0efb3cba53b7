#pragma once

// Where the drawn sheets go: a PDF file; and the paper of a print queue, for
// sheets that go to a printer. A file is written whole or not at all: it
// appears under its name only once every page is drawn, and a failure leaves
// what was there before.

#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <optional>
#include <string>

#include "linux/sheets/paged_document.h"
#include "linux/cups/print_queue.h"

namespace quillmere {

bool WritePdfFile(const QString& fileName, const PagedDocument& document, std::string& why);

// The paper of a print queue, its own or the one wanted, and the widest of
// the margins it cannot print on there.
struct PrinterPaper {
    QPageSize Size;
    double LargestMarginInches = 0;
};
PrinterPaper PaperOfQueue(const PrintQueue& queue, const std::optional<QPageSize>& wanted);

}  // namespace quillmere
