#pragma once

// The pointing-hand cursor of the web link: a white hand with a black
// outline, the index finger upright.

#include <QImage>
#include <QPoint>

namespace quillmere::pictures {

// Tip of the index finger, where the click lands.
inline constexpr QPoint kPointingHandHotSpot{12, 1};

// 32 x 32, black, white, grey and full transparency only.
QImage DrawPointingHand();

}  // namespace quillmere::pictures
