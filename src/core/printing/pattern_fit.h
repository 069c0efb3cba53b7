#pragma once

// Whether the pattern fits one sheet of the printer's paper, and what the
// user is told when it does not: the question before a tiled print, and the
// reasons a tiled print is refused. Texts are UTF-8.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quillmere {

// Whether the pattern as Print draws it (landscape, centred across, its
// outer arc 0.1 in below the top) lies within a printable area of the size
// in inches.
bool PatternFitsPrintableArea(float theta, float r1, float r2, double widthInches, double heightInches);

// Whether Print's glue tab, the wedge beside the counter-clockwise edge,
// would reach past a full turn and lie over the sector's start (theta near
// 360 degrees).
bool PatternTabOverStart(float theta, float r1, float r2);

// Asked, instead of printing a tab across the sector, whether to print the
// pattern in that many pieces, each with a tab of its own.
std::string PiecesQuestionText(int pieces);

// The paper's name as the texts below take it: as the printer names it, or
// "the printer's" when it names none.
std::string PaperNameInTexts(std::string_view printerPaperName);

// How the tiled sheets come out of the printer.
enum class SheetOrientation { Portrait, Landscape };

// Asked before the pattern is printed on `sheets` tiled sheets of the named
// paper ("Letter", "A4") in the orientation they come out in, which need not
// be the landscape of a one-page print, after a page that maps them when
// withMap.
std::string TilingQuestionText(std::string_view paper, std::size_t sheets, SheetOrientation orientation, bool withMap);

// Asks that question of the user: true for yes.
using TilingQuestion = std::function<bool(const std::string& question)>;

// Why no tiled print is offered: the paper is smaller than a sheet's margins
// and overlap; the plan needs more sheets than the most that are printed.
std::string PaperTooSmallToTileText(std::string_view paper);
std::string TooManySheetsText(double mostSheets);

}  // namespace quillmere
