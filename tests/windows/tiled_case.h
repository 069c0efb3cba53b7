#pragma once

// The pattern that the window's tiled print tests take, and what the core
// makes of it on the capturing queue's paper: A4 (the paper Wine's
// PostScript driver gives a queue without a PPD), with the sheets' own
// margin, wider than the driver's. D1 1, D2 10, L 2 does not fit the
// landscape page; tiled, it takes two rows and two columns of sheets, at
// no scale or at the scale that the tests remember for the queue.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "core/sheets/tiled_pattern.h"

namespace quillmere::testing {

inline constexpr const char* kTiledD1 = "1";
inline constexpr const char* kTiledD2 = "10";
inline constexpr const char* kTiledL = "2";
inline constexpr const char* kTiledScaleXText = "1.03";
inline constexpr const char* kTiledScaleYText = "0.97";
inline constexpr double kTiledScaleX = 1.03;
inline constexpr double kTiledScaleY = 0.97;

struct TilingExpectation {
    std::string Question;
    std::size_t Sheets = 0;
    bool Landscape = false;
    std::shared_ptr<const TiledPattern> Tiles;
};

// None when the core does not ask to tile the case.
std::optional<TilingExpectation> ExpectedTiling(double scaleX = 1, double scaleY = 1);

}  // namespace quillmere::testing
