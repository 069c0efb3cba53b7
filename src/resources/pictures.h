#pragma once

// The program's pictures: the two diagrams of the calculator window, the
// rocket icon and the pointing-hand cursor. They are compiled into the
// program; the generator under generator/ draws them.

#include <QCursor>
#include <QIcon>
#include <QImage>

namespace quillmere::resources {

// Side view of the transition, 248 x 125, RGB888.
QImage SideViewDiagram();

// Flat pattern of the transition, 223 x 269, RGB888.
QImage FlatPatternDiagram();

// The window icon: the 32 x 32 picture plus larger renderings.
QIcon RocketIcon();

// The 32 x 32 icon picture, its transparency mask as alpha.
QImage RocketIconImage();

// Pointing hand, hot spot at the tip of the index finger (12, 1).
QCursor PointingHandCursor();

}  // namespace quillmere::resources
