#pragma once

// Where the drawn sheets go: a PDF file, an SVG file, or the default
// printer. A file is written whole or not at all: it appears under its name
// only once every page is drawn, and a failure leaves what was there before.

#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <optional>
#include <string>

#include "printing/paged_document.h"

namespace quillmere {

bool WritePdfFile(const QString& fileName, const PagedDocument& document, std::string& why);

// One canvas of the size in inches: the first page of the document only.
bool WriteSvgFile(const QString& fileName, QSizeF canvasInches, const PagedDocument& document, std::string& why);

// The paper of the default printer, its own or the one wanted, and the
// widest of the margins it cannot print on; nothing and why without one.
struct PrinterPaper {
    QPageSize Size;
    double LargestMarginInches = 0;
};
std::optional<PrinterPaper> DefaultPrinterPaper(const std::optional<QPageSize>& wanted, std::string& why);
bool PrintOnDefaultPrinter(const PagedDocument& document, std::string& why);

}  // namespace quillmere
