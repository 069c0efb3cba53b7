#pragma once

// The core's points, boxes, lines, transforms and figure paths as Qt's, and
// back, where tests and fuzzers hand them to QPainter or read Qt's sizes.

#include <QLineF>
#include <QMarginsF>
#include <QPageSize>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include "core/drawing/figure_path.h"
#include "core/drawing/plane.h"

namespace quillmere::linux_edition {

inline QPointF ToQt(Point point) { return {point.X, point.Y}; }
inline QSizeF ToQt(Size size) { return {size.Width, size.Height}; }
inline QRectF ToQt(const Rect& box) { return {ToQt(box.TopLeft), ToQt(box.Extent)}; }
inline QLineF ToQt(const Line& line) { return {ToQt(line.From), ToQt(line.To)}; }
inline QMarginsF ToQt(const Margins& m) { return {m.Left, m.Top, m.Right, m.Bottom}; }
// Qt's matrix is the transpose of ours: x' = m11 x + m21 y + dx.
inline QTransform ToQt(const Transform& t) { return {t.XX, t.YX, t.XY, t.YY, t.DX, t.DY}; }
QPainterPath ToQt(const FigurePath& path);

inline Point FromQt(QPointF point) { return {point.x(), point.y()}; }
inline Size FromQt(QSizeF size) { return {size.width(), size.height()}; }
inline Rect FromQt(const QRectF& box) { return {FromQt(box.topLeft()), FromQt(box.size())}; }

// A paper, portrait, in inches as Qt gives them, as the sheet plan takes it.
inline Size InchesOf(const QPageSize& paper) { return FromQt(paper.size(QPageSize::Inch)); }

}  // namespace quillmere::linux_edition
