#pragma once

#include <QImage>

namespace quillmere::pictures {

// The flat pattern: an annular sector with its glue tab, the sector angle
// theta and the radii r1 and r2 marked: 223 x 269, RGB888, at `scale` 1 or 2
// (see drawing_aids.h).
QImage DrawFlatPattern(int scale = 1);

}  // namespace quillmere::pictures
