/*
 * Records each call made on a Printer: every call appends one log entry, and the last value set
 * for each setting is kept and returned when asked. A getter logs its name with '?'; a setter logs
 * its name, '=' and the value, the fill colour as six lowercase hex digits. Each Circle call also
 * stores its arguments with the fill colour and style in force at that moment. A test can thus
 * check both the order of calls and the state each circle was drawn in. EndDoc returns whatever
 * endDocOutcome the test placed there.
 */
#pragma once

// A printer that keeps what was asked of it, in order, for the tests of the
// Print command's calls and settings.

#include <cstdio>
#include <string>
#include <vector>

#include "core/printing/printer.h"

namespace quillmere::testing {

// One Circle call together with the fill settings current when it came.
struct RecordedCircle {
    CircleArguments Arguments;
    Colour FillColorInForce;
    std::int16_t FillStyleInForce = 0;
};

class RecordingPrinter final : public Printer {
public:
    // The comma operator logs first, then yields the stored value.
    std::int16_t ScaleMode() const override { return Log("ScaleMode?"), scaleMode; }
    void SetScaleMode(std::int16_t mode) override { Log("ScaleMode=" + std::to_string(mode)), scaleMode = mode; }
    std::int16_t Orientation() const override { return Log("Orientation?"), orientation; }
    void SetOrientation(std::int16_t value) override {
        Log("Orientation=" + std::to_string(value)), orientation = value;
    }
    Colour FillColor() const override { return Log("FillColor?"), fillColor; }
    void SetFillColor(Colour colour) override {
        char hex[16];
        // Two hex digits per channel, so red 255, green 0, blue 128 logs "ff0080".
        std::snprintf(hex, sizeof hex, "%02x%02x%02x", unsigned(colour.Red), unsigned(colour.Green),
                      unsigned(colour.Blue));
        Log(std::string("FillColor=") + hex), fillColor = colour;
    }
    std::int16_t FillStyle() const override { return Log("FillStyle?"), fillStyle; }
    void SetFillStyle(std::int16_t style) override { Log("FillStyle=" + std::to_string(style)), fillStyle = style; }
    float ScaleWidth() override { return Log("ScaleWidth?"), scaleWidth; }
    void Circle(const CircleArguments& circle) override {
        Log("Circle");
        // The fill settings are copied at this call, so later settings do not change a recorded
        // circle.
        circles.push_back({circle, fillColor, fillStyle});
    }
    PrintOutcome EndDoc() override {
        Log("EndDoc");
        return endDocOutcome;
    }

    // Settings as a printer starts, and the page width in inches.
    std::int16_t scaleMode = kScaleModeTwips;
    std::int16_t orientation = kOrientationPortrait;
    Colour fillColor = kColorBlack;
    std::int16_t fillStyle = kFillStyleTransparent;
    float scaleWidth = 10.5f;
    PrintOutcome endDocOutcome;

    // mutable so the const getters can log too.
    mutable std::vector<std::string> log;
    std::vector<RecordedCircle> circles;

private:
    void Log(const std::string& entry) const { log.push_back(entry); }
};

}  // namespace quillmere::testing
