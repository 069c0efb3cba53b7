#pragma once

// The printer as the Print command sees it: a few settings that it keeps and
// puts back, the width of the printable area, circles and arcs, and the end of
// the document. Lengths are in the units of the current scale mode.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/drawing/colour.h"

namespace quillmere {

// Scale modes: how many units make an inch, and where the origin lies.
inline constexpr std::int16_t kScaleModeTwips = 1;       // 1440 to the inch, the default
inline constexpr std::int16_t kScaleModePoints = 2;      // 72 to the inch
inline constexpr std::int16_t kScaleModePixels = 3;      // device dots
inline constexpr std::int16_t kScaleModeCharacters = 4;  // 120 twips across, 240 down
inline constexpr std::int16_t kScaleModeInches = 5;
inline constexpr std::int16_t kScaleModeMillimetres = 6;
inline constexpr std::int16_t kScaleModeCentimetres = 7;

inline constexpr std::int16_t kOrientationPortrait = 1;  // the default
inline constexpr std::int16_t kOrientationLandscape = 2;

// Fill styles of closed figures.
inline constexpr std::int16_t kFillStyleSolid = 0;
inline constexpr std::int16_t kFillStyleTransparent = 1;  // the default
inline constexpr std::int16_t kFillStyleHorizontalLines = 2;
inline constexpr std::int16_t kFillStyleVerticalLines = 3;
inline constexpr std::int16_t kFillStyleUpwardDiagonal = 4;
inline constexpr std::int16_t kFillStyleDownwardDiagonal = 5;
inline constexpr std::int16_t kFillStyleCross = 6;
inline constexpr std::int16_t kFillStyleDiagonalCross = 7;

inline constexpr Colour kColorBlack{0, 0, 0};
inline constexpr Colour kColorWhite{255, 255, 255};

// One circle, arc or pie slice. Angles are radians, counter-clockwise as
// seen on the page, 0 to the right. Start and end omitted draw the whole
// circle; given, the arc runs counter-clockwise from |Start| to |End|, and a
// negative value (-0 included) adds the straight line from the centre to that
// end of the arc. Colour omitted draws in the foreground colour, black.
// Aspect is the height of the figure over its width; omitted, a true circle.
struct CircleArguments {
    float X = 0;
    float Y = 0;
    float Radius = 0;
    std::optional<Colour> Color;
    std::optional<float> Start;
    std::optional<float> End;
    std::optional<float> Aspect;
};

// What became of a document: printed (handed to the printer, as job JobId of
// Queue when it went to a print queue), waiting in a paused queue, or not
// printed, with the reason.
struct PrintOutcome {
    enum class Result { Printed, Waiting, NotPrinted };
    Result State = Result::Printed;
    std::string Queue;
    int JobId = 0;
    std::string Reason;  // why not printed, or why waiting

    // Whether the printer took the document, now or for later.
    explicit operator bool() const { return State != Result::NotPrinted; }
    static PrintOutcome Failed(std::string reason) { return {Result::NotPrinted, {}, 0, std::move(reason)}; }
};

class Printer {
public:
    virtual ~Printer() = default;

    virtual std::int16_t ScaleMode() const = 0;
    virtual void SetScaleMode(std::int16_t mode) = 0;
    virtual std::int16_t Orientation() const = 0;
    // Applies to the document that the next drawing starts.
    virtual void SetOrientation(std::int16_t orientation) = 0;
    virtual Colour FillColor() const = 0;
    virtual void SetFillColor(Colour colour) = 0;
    virtual std::int16_t FillStyle() const = 0;
    virtual void SetFillStyle(std::int16_t style) = 0;

    // The width of the printable area in current units, for the orientation
    // in force. Zero when there is no page to print on; EndDoc then says why.
    virtual float ScaleWidth() = 0;

    // The first drawing of a document starts it. Lines are the thinnest the
    // printer draws; a closed figure (whole circle or pie slice) is filled by
    // the fill style and colour in force, over what it covers.
    virtual void Circle(const CircleArguments& circle) = 0;

    // Ends the document and hands its page to the printer; reports whether
    // the document started, was drawn and was handed on.
    virtual PrintOutcome EndDoc() = 0;
};

}  // namespace quillmere
