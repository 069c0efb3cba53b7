#pragma once

// Documents on a QPrinter: the system's default printer, or a PDF file made by
// the same kind of QPrinter. The page is the printer's paper in full-page
// coordinates; its printable area lies inside the printer's hardware margins,
// not inside the margin that Qt adds of its own.

#include <QPrinter>

#include <memory>

#include "printing/page_device.h"

namespace quillmere {

// A printer on the default queue that the print system names, on that
// queue's own paper; nothing, with the reason, when there is no default.
std::unique_ptr<QPrinter> MakeDefaultPrinter(std::string& why);

class PrinterPageDevice : public PageDevice {
public:
    std::optional<PrintablePage> PreparePage(PageOrientation orientation, std::string& why) override;
    bool Begin(QPainter& painter, std::string& why) override;
    bool End(QPainter& painter, std::string& why) override;

    // The printer of the document in preparation or in progress, if any.
    QPrinter* CurrentPrinter() const { return printer_.get(); }

protected:
    // A printer ready for the next document, or nothing and why.
    virtual std::unique_ptr<QPrinter> MakePrinter(std::string& why) = 0;

private:
    std::unique_ptr<QPrinter> printer_;
};

// The default printer that the print system names, looked up anew for each
// document, on its own default paper, without a dialog.
class DefaultPrinterDevice final : public PrinterPageDevice {
protected:
    std::unique_ptr<QPrinter> MakePrinter(std::string& why) override;
};

// A PDF file written by QPrinter, on the given paper.
class PdfFilePageDevice final : public PrinterPageDevice {
public:
    PdfFilePageDevice(QString fileName, QPageSize pageSize) : fileName_(std::move(fileName)), pageSize_(pageSize) {}

protected:
    std::unique_ptr<QPrinter> MakePrinter(std::string& why) override;

private:
    QString fileName_;
    QPageSize pageSize_;
};

}  // namespace quillmere
