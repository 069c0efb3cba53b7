#pragma once

// The bounds that every page and every drawn pattern keep, whichever program
// draws them, and the words that refuse what lies past them. Lengths in
// inches unless said otherwise; texts are UTF-8.
//
//   IsPageSide(8.5)        -> true;  IsPageSide(1e8), IsPageSide(NAN) -> false
//   BeyondLargestPage("--roll 1e300in", "wider")
//       -> "--roll 1e300in is wider than the largest page, 200 in (14400 pt) on a side"
//   LargestTabWidth(4.1231) -> 2.06155

#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

// 14,400 pt: the largest page that common PDF readers show.
inline constexpr double kLargestPageInches = 200;
inline constexpr double kLargestPagePoints = kLargestPageInches * 72;

// Whether a page may be this long on a side: finite, above 0 and at most
// the largest page.
bool IsPageSide(double inches);

// "<subject> is <comparative> than the largest page, 200 in (14400 pt) on a side".
std::string BeyondLargestPage(std::string_view subject, std::string_view comparative);

// Why a pattern of these radii cannot be drawn; nothing when it can. The
// radii are the drawn ones, r2Text the outer radius as the values show it
// in the unit: a pattern whose r2 shows as 0 is a dot, nothing to cut.
std::optional<std::string> DrawnRadiiRefusal(double r1, double r2, std::string_view r2Text, std::string_view unit);

// ("0.0", "in") -> "the pattern is too small to draw: its outer radius r2 is 0.0 in"
std::string TooSmallToDrawText(std::string_view r2Text, std::string_view unit);

// The widest glue tab that a pattern of the outer radius takes: a tab
// wider than half of it would reach past the centre of the arcs.
double LargestTabWidth(double r2);

// Why the tab asked for is too wide for the pattern, naming the widest
// that fits in the unit (rounded down, so that it fits); nothing when it
// fits. tabText is the width as typed, in the unit.
std::optional<std::string> TabWidthRefusal(double tabInches, double r2, std::string_view tabText, std::string_view unit,
                                           double unitsPerInch);

}  // namespace quillmere
