#pragma once

// The printer interface over QPainter, on whatever page device it is given.
// The settings live here and outlast documents, as a printer's do; the page is
// looked up anew for each document, so that a printer that comes or goes
// between two documents is seen.

#include <QPainter>

#include <optional>
#include <string>

#include "linux/printing/page_device.h"
#include "core/printing/stored_settings_printer.h"

namespace quillmere {

class PainterPrinter final : public StoredSettingsPrinter {
public:
    explicit PainterPrinter(PageDevice& device) : device_(device) {}
    ~PainterPrinter() override;

    float ScaleWidth() override;
    void Circle(const CircleArguments& circle) override;
    PrintOutcome EndDoc() override;

private:
    // The page of the current document, readied on first need.
    const PrintablePage* Page();
    bool StartDocument();
    double UnitsPerInchX() const;
    double UnitsPerInchY() const;
    QPointF ToDots(double x, double y) const;

    PageDevice& device_;

    // The current document.
    std::optional<PrintablePage> page_;
    PageOrientation pageOrientation_ = PageOrientation::Portrait;
    QPainter painter_;
    bool started_ = false;
    std::optional<std::string> failure_;
};

}  // namespace quillmere
