#pragma once

// Printing the flat pattern of a transition at full scale, one inch to the
// inch, on a page of its own: the outer arc with its two straight edges, the
// glue tab along the counter-clockwise edge, the inner arc across both, and a
// white disc that clears the edges inside the inner arc.

#include "core/printing/printer.h"
#include "core/printing/shown_pattern.h"

namespace quillmere {

// The print queue's name of the job, in both editions, as for the tiles.
inline constexpr const char* kPatternJobTitle = "Transition pattern";

// The outer arc's top lies this far below the printable area's top.
inline constexpr double kPatternGapAboveInches = 0.1;
// The tan of the glue tab's angle times r1 + r2.
inline constexpr double kPatternTabConstant = 0.5;

// The quarter turn of the printed angles, from pi taken as 3.14159265.
inline constexpr double kPrintQuarterTurn = 3.14159265 / 2;
inline constexpr double kPrintFullTurn = 3.14159265 * 2;

// Prints on the printer the pattern as the window shows it: its stored
// sector angle and its displayed radii. The four settings that it changes (scale mode, orientation, fill
// colour and fill style) read afterwards as before, also when the printer
// fails; the outcome says whether the page was printed.
PrintOutcome PrintPattern(Printer& printer, const ShownPattern& pattern);

// The printed angle q + offset, brought within one turn so that every sector
// angle draws its whole pattern, rounded to single precision, and negated when
// the straight line from the centre to that end of the arc is wanted.
float PatternAngle(double offsetFromQuarterTurn, bool withRadiusLine);

}  // namespace quillmere
