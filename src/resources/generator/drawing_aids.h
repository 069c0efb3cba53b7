#pragma once

// Small drawing helpers shared by the two diagrams: the picture at its
// density, arrowheads, labels and the grey ramp that makes tubes look like
// polished metal.
//
// A diagram is drawn at its own size (scale 1) or at twice it for screens of
// that density (scale 2). The image then holds twice the pixels each way and
// says so in its device-pixel ratio, so that the drawing code keeps the
// coordinates of the 1x picture and Qt puts them on the finer pixels.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QString>

namespace quillmere::pictures {

// A filled arrowhead whose tip touches `tip`; `towards` is the direction the
// arrow points in (need not be of unit length). Drawn with smoothed edges,
// for lines at any slope.
void DrawArrowhead(QPainter& painter, QPointF tip, QPointF towards);

// A white RGB888 picture of width x height at `scale` (1 or 2).
QImage BlankPicture(int width, int height, int scale);

// The scale of the picture that `painter` draws on.
int PictureScale(const QPainter& painter);

// The scale at which a diagram's pixel at (x, y) of the 1x picture covers
// device pixel (x, y) at 1x and the 2 x 2 device pixels from (2x, 2y) at 2x.
// At 1x a line is Qt's one-pixel pen, lit to the right of and below its
// points; at 2x it is one 1x pixel wide, and the painter is moved by half a
// 1x pixel so that it covers those same device pixels. Nothing at 1x.
void AlignWithPixels(QPainter& painter);

// The pen of the diagrams' lines: one pixel of the 1x picture wide.
QPen LinePen(const QPainter& painter, const QColor& colour = Qt::black);

enum class Towards { Up, Down, Left, Right };

// An arrowhead on a horizontal or vertical line, set pixel by pixel so it
// stays sharp: its tip is the pixel `tip` of the 1x picture. At 2x it is set
// on the finer pixels, with the same length and width.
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
QRect DrawSubscripted(QPainter& painter, const QString& letter, const QString& digit, int letterPixelSize,
                      QPointF centre);

// Grey of polished metal across a tube, `across` running from 0 at the top
// edge to 1 at the bottom edge: dark at both edges, a light band just below
// the top edge.
QColor MetalShade(double across);

}  // namespace quillmere::pictures
