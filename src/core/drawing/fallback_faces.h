#pragma once

// The faces that a printed page's text falls back on for the letters its
// own sans face lacks, such as a folder name in Chinese, Japanese or Korean
// in the calibration sheet's command. The first face that has every letter
// of a run draws it: first those that Windows ships for each script, then
// those that a Linux system under Wine offers through fontconfig.

#include <array>
#include <string_view>

namespace quillmere {

inline constexpr std::array<std::string_view, 14> kFallbackFaces{
    "Microsoft YaHei",
    "SimSun",
    "Microsoft JhengHei",
    "MingLiU",
    "Yu Gothic",
    "Meiryo",
    "MS Gothic",
    "Malgun Gothic",
    "Gulim",
    "Arial Unicode MS",
    "Noto Sans CJK SC",
    "WenQuanYi Micro Hei",
    "WenQuanYi Zen Hei",
    "Droid Sans Fallback",
};

}  // namespace quillmere
