#pragma once

#include <QImage>

namespace quillmere::pictures {

// Side view of a transition between a small and a large tube, with the
// dimensions D1, D2, Y, L and the cone angle phi marked: 248 x 125, RGB888,
// at `scale` 1 or 2 (see drawing_aids.h).
QImage DrawSideView(int scale = 1);

}  // namespace quillmere::pictures
