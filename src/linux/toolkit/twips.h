#pragma once

// Layout units: designs are in twips (1440 to the inch), drawn at 15 twips to
// the pixel on a 96-dpi screen. On a screen of a higher logical dpi the layout
// scales with it; below 96 dpi it keeps its 96-dpi size, because the picture
// boxes keep their bitmaps' pixels and a smaller layout would put them over
// their neighbours. (Qt itself mostly shows a higher dpi as 96 dpi with a
// larger device pixel ratio, so that the layout stays as designed there too.)

#include <QRect>

class QWidget;

namespace quillmere::linux_edition::toolkit {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr double kDesignDpi = 96.0;

// Twips to device-independent pixels at a logical dpi, never fewer than at
// 96 dpi, rounded to the nearest pixel: 9345 twips -> 623 px at 96 dpi and
// below, 779 px at 120 dpi.
int TwipsToPixels(int twips, double logicalDpi = kDesignDpi);

// The logical dpi of the screen the widget is (or will be) shown on.
double LogicalDpiOf(const QWidget* widget);

// A rectangle given in twips (left, top, width, height), in pixels.
QRect TwipsRect(int left, int top, int width, int height, double logicalDpi = kDesignDpi);

// Moves and sizes a control to its design rectangle in twips.
void PlaceAtTwips(QWidget* control, int left, int top, int width, int height);

// Moves a control's top-left corner to its design position in twips, leaving
// its size alone (for controls sized to their content).
void MoveToTwips(QWidget* control, int left, int top);

}  // namespace quillmere::linux_edition::toolkit
