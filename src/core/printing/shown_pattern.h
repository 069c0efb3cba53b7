#pragma once

// The pattern as the main window shows it, read once per Print: the sector
// angle Calculate stored, and the radii as the labels display them, which
// is what every page of the print draws.

#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

struct ShownPattern {
    float Theta = 0;     // radians, as stored, not the rounded degrees shown
    std::string R1Text;  // as the labels show them: "2.06", "4.12"
    std::string R2Text;
    double R1Shown = 0;  // the numbers at the start of those texts
    double R2Shown = 0;
    float R1 = 0;  // the same in single precision, as Print draws them
    float R2 = 0;
};

// (1.523895f, "2.06", "4.12") -> the worked example, R1 2.06 and R2 4.12.
ShownPattern ReadShownPattern(float theta, std::string_view r1Text, std::string_view r2Text);

// Why the pattern is not printed: both radii shown as 0.0 (0.001, 0.002,
// 0.001 shows r1 = r2 = 0.0) would print a dot, nothing to cut. Nothing for
// a pattern that draws.
std::optional<std::string> ShownPatternRefusal(const ShownPattern& pattern);

}  // namespace quillmere
