#pragma once

// Where a print sequence would draw, without a printer: a printer that only
// collects the bounds of each circle call (arcs, their edges to the centre,
// whole circles), in inches from the printable area's corner, so that a
// pattern larger than the sheet is refused before any of it is printed.

#include "core/printing/printer.h"

namespace quillmere::win {

class PatternExtent final : public Printer {
public:
    // The printable area in inches.
    PatternExtent(double width, double height) : width_(width), height_(height) {}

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
    PrintOutcome EndDoc() override { return {}; }

    // Whether everything drawn lies within the printable area.
    bool Fits() const;

private:
    double UnitsPerInch(bool across) const;
    void Include(double x, double y);

    double width_;
    double height_;
    std::int16_t scaleMode_ = kScaleModeTwips;
    std::int16_t orientation_ = kOrientationPortrait;
    std::uint32_t fillColor_ = kColorBlack;
    std::int16_t fillStyle_ = kFillStyleTransparent;
    bool drawn_ = false;
    double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace quillmere::win
