#pragma once

// A printer whose four settings are plain values that it keeps itself, at
// their defaults until set: twips, portrait, black, transparent.

#include "core/printing/printer.h"

namespace quillmere {

class StoredSettingsPrinter : public Printer {
public:
    std::int16_t ScaleMode() const override { return scaleMode_; }
    void SetScaleMode(std::int16_t mode) override { scaleMode_ = mode; }
    std::int16_t Orientation() const override { return orientation_; }
    void SetOrientation(std::int16_t orientation) override { orientation_ = orientation; }
    Colour FillColor() const override { return fillColor_; }
    void SetFillColor(Colour colour) override { fillColor_ = colour; }
    std::int16_t FillStyle() const override { return fillStyle_; }
    void SetFillStyle(std::int16_t style) override { fillStyle_ = style; }

private:
    std::int16_t scaleMode_ = kScaleModeTwips;
    std::int16_t orientation_ = kOrientationPortrait;
    Colour fillColor_ = kColorBlack;
    std::int16_t fillStyle_ = kFillStyleTransparent;
};

}  // namespace quillmere
