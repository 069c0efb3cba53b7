#pragma once

// How each kind of line of the exporter's pattern looks, the same in the PDF
// and the SVG: cut lines solid black, the fold dashed in blue, and every
// mark thinner, dotted and green, so that none is taken for a cut.

#include "core/drawing/drawing_surface.h"

namespace quillmere::outline_style {

inline constexpr const char* kCutColour = "#000000";
inline constexpr const char* kFoldColour = "#0050d0";
inline constexpr const char* kMarkColour = "#008a3e";

inline constexpr double kCutPoints = 0.5;
inline constexpr double kFoldPoints = 0.35;
inline constexpr double kMarkPoints = 0.25;

// Dash and gap lengths, inches.
inline constexpr double kFoldDashInches = 0.12;
inline constexpr double kFoldGapInches = 0.06;
inline constexpr double kMarkDashInches = 0.02;
inline constexpr double kMarkGapInches = 0.04;

inline constexpr double kPointsPerInch = 72;

// The colour of a "#rrggbb" text above.
constexpr Colour InkOf(const char* hex) {
    auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    auto byte = [&](int at) { return std::uint8_t(digit(hex[at]) * 16 + digit(hex[at + 1])); };
    return {byte(1), byte(3), byte(5)};
}
static_assert(InkOf(kFoldColour) == Colour{0x00, 0x50, 0xd0});

}  // namespace quillmere::outline_style
