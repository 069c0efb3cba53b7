#pragma once

// Where the drawn sheets go: a PDF file, an SVG file, or the default
// printer. A file is written whole or not at all: it appears under its name
// only once every page is drawn, and a failure leaves what was there before.

#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QIODevice;
class QPainter;

namespace quillmere {

// Pages of one size and orientation, each drawn by PaintPage on a painter
// in dots of the given resolution from the paper's top-left corner.
struct PagedDocument {
    QPageSize PageSize;
    bool Landscape = false;
    int Pages = 1;
    QString Title;
    std::function<void(QPainter& painter, double dotsPerInch, int page)> PaintPage;
};

inline constexpr int kPdfDotsPerInch = 1200;

bool WritePdf(QIODevice& output, const PagedDocument& document, std::string& why);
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
