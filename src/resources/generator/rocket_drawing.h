#pragma once

// The rocket icon: one set of vector shapes on a 32-unit grid, rendered
// pixel-exact in sixteen colours at 32 pixels and smoothly at larger sizes.

#include <QImage>
#include <QString>

#include <optional>

namespace quillmere::pictures {

// 32 x 32, only the sixteen palette colours and full transparency.
QImage DrawRocketIcon32();

// A smooth rendering at `size` x `size` pixels, ARGB32.
QImage DrawRocketIcon(int size);

// The same shapes as a scalable SVG document.
QString RocketIconSvg();

// Stores a picture of sixteen colours plus transparency as an indexed image,
// so that its PNG keeps the palette; nothing if another colour is in it.
std::optional<QImage> ToIndexedSixteenColours(const QImage& image);

}  // namespace quillmere::pictures
