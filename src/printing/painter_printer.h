#pragma once

// The printer interface over QPainter, on whatever page device it is given.
// The settings live here and outlast documents, as a printer's do; the page is
// looked up anew for each document, so that a printer that comes or goes
// between two documents is seen.

#include <QPainter>

#include <optional>
#include <string>

#include "printing/page_device.h"
#include "printing/printer.h"

namespace quillmere {

class PainterPrinter final : public Printer {
public:
    explicit PainterPrinter(PageDevice& device) : device_(device) {}
    ~PainterPrinter() override;

    std::int16_t ScaleMode() const override { return scaleMode_; }
    void SetScaleMode(std::int16_t mode) override { scaleMode_ = mode; }
    std::int16_t Orientation() const override { return orientation_; }
    void SetOrientation(std::int16_t orientation) override { orientation_ = orientation; }
    std::uint32_t FillColor() const override { return fillColor_; }
    void SetFillColor(std::uint32_t color) override { fillColor_ = color; }
    std::int16_t FillStyle() const override { return fillStyle_; }
    void SetFillStyle(std::int16_t style) override { fillStyle_ = style; }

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
    std::int16_t scaleMode_ = kScaleModeTwips;
    std::int16_t orientation_ = kOrientationPortrait;
    std::uint32_t fillColor_ = kColorBlack;
    std::int16_t fillStyle_ = kFillStyleTransparent;

    // The current document.
    std::optional<PrintablePage> page_;
    PageOrientation pageOrientation_ = PageOrientation::Portrait;
    QPainter painter_;
    bool started_ = false;
    std::optional<std::string> failure_;
};

}  // namespace quillmere
