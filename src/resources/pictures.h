#pragma once

// The program's pictures: the two diagrams of the calculator window, the
// rocket icon and the pointing-hand cursor. They are compiled into the
// program; the generator under generator/ draws them.
//
// The diagrams and the icon picture come at two densities. Given a screen's
// device-pixel ratio above 1, they are the rendering at twice the density,
// with twice the pixels each way and a device-pixel ratio of 2; at 1 they are
// the 1x bitmaps. Only the one asked for is read.

#include <QCursor>
#include <QIcon>
#include <QImage>

#include <functional>

#include "core/forms/control_layout.h"

namespace quillmere::resources {

// Side view of the transition, 248 x 125, RGB888.
QImage SideViewDiagram(qreal devicePixelRatio = 1);

// Flat pattern of the transition, 223 x 269, RGB888.
QImage FlatPatternDiagram(qreal devicePixelRatio = 1);

// The window icon: the 32 x 32 picture plus larger renderings.
QIcon RocketIcon();

// The 32 x 32 icon picture, its transparency mask as alpha; at twice the
// density the smooth 64 x 64 rendering of the same shapes.
QImage RocketIconImage(qreal devicePixelRatio = 1);

// Pointing hand, hot spot at the tip of the index finger (12, 1).
QCursor PointingHandCursor();

// The picture that a window's design names, for each screen density; an
// empty picture for none.
std::function<QImage(qreal)> PictureOfDesign(Picture picture);

// The pointer that a window's design names.
QCursor CursorOfDesign(Pointer pointer);

}  // namespace quillmere::resources
