#pragma once

// Small drawing helpers shared by the two diagrams: arrowheads, labels and
// the grey ramp that makes tubes look like polished metal.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QString>

namespace quillmere::pictures {

// A filled arrowhead whose tip touches `tip`; `towards` is the direction the
// arrow points in (need not be of unit length). Drawn with smoothed edges,
// for lines at any slope.
void DrawArrowhead(QPainter& painter, QPointF tip, QPointF towards);

enum class Towards { Up, Down, Left, Right };

// An arrowhead on a horizontal or vertical line, set pixel by pixel so it
// stays sharp: its tip is the pixel `tip`.
void DrawPixelArrowhead(QPainter& painter, QPoint tip, Towards towards);

// The lettering font at a pixel size. DejaVu Sans is asked for by name so that
// a redraw on another machine gives the same pictures; Generator checks it.
QFont LetteringFont(int pixelSize);

// Draws `text` so that the ink of its glyphs is centred on `centre`, and
// returns the rectangle of that ink in picture coordinates.
QRect DrawCentredText(QPainter& painter, const QString& text, const QFont& font, QPointF centre);

// Measures the ink of `text` without drawing it.
QRect InkRect(const QString& text, const QFont& font);

// A capital with a subscript digit beside its foot (D1, r2), its ink centred
// on `centre`; returns the ink rectangle.
QRect DrawSubscripted(QPainter& painter, const QString& letter, const QString& digit,
                      int letterPixelSize, QPointF centre);

// Grey of polished metal across a tube, `across` running from 0 at the top
// edge to 1 at the bottom edge: dark at both edges, a light band just below
// the top edge.
QColor MetalShade(double across);

}  // namespace quillmere::pictures
