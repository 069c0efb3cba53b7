#pragma once

// The core's printer on the default Windows printer through GDI: the job
// starts at the first drawing, in landscape when asked, for this job only
// (the printer's own settings are a copy), with lengths in inches from the
// device's dots per inch and the origin at the printable area's corner.

#include <windows.h>
#include <winspool.h>

#include <optional>
#include <string>
#include <vector>

#include "core/printing/printer.h"

namespace quillmere::win {

class GdiPrinter final : public Printer {
public:
    GdiPrinter() = default;
    GdiPrinter(const GdiPrinter&) = delete;
    GdiPrinter& operator=(const GdiPrinter&) = delete;
    ~GdiPrinter() override;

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

    // The default printer's name, empty when there is none.
    static std::wstring DefaultPrinterName();

    // The default printer's printable area in inches and its paper's name,
    // in the orientation given; none without a default printer.
    struct Sheet {
        double Width = 0;
        double Height = 0;
        std::string Paper;
    };
    static std::optional<Sheet> DefaultPrinterSheet(bool landscape);

private:
    bool OpenDevice();
    bool StartDocument();
    double UnitsPerInch(bool across) const;
    void Fail(const char* step, DWORD error);
    void Close();

    std::int16_t scaleMode_ = kScaleModeTwips;
    std::int16_t orientation_ = kOrientationPortrait;
    std::uint32_t fillColor_ = kColorBlack;
    std::int16_t fillStyle_ = kFillStyleTransparent;

    HDC dc_ = nullptr;
    std::wstring name_;
    bool started_ = false;
    int jobId_ = 0;
    std::string failure_;
};

}  // namespace quillmere::win
