#pragma once

#include <QImage>

namespace quillmere::pictures {

// The flat pattern: an annular sector with its glue tab, the sector angle
// theta and the radii r1 and r2 marked: 223 x 269, RGB888.
QImage DrawFlatPattern();

}  // namespace quillmere::pictures
