/*
 * Converts design twips to pixels and places controls by them. Each value is scaled by the logical
 * dpi, held at no less than 96, and rounded to the nearest pixel; PlaceAtTwips and MoveToTwips
 * read the dpi from the control itself.
 */
#include "linux/toolkit/twips.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quillmere::linux_edition::toolkit {

int TwipsToPixels(int twips, double logicalDpi) {
    // At 72 dpi this still uses 96: 1500 twips give 100 px, not 75.
    const double dpi = std::max(logicalDpi, kDesignDpi);
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

double LogicalDpiOf(const QWidget* widget) { return widget->logicalDpiX(); }

QRect TwipsRect(int left, int top, int width, int height, double logicalDpi) {
    // Each of the four values is rounded on its own, so the right edge can differ by a pixel from
    // a rounded left-plus-width.
    return QRect(TwipsToPixels(left, logicalDpi), TwipsToPixels(top, logicalDpi), TwipsToPixels(width, logicalDpi),
                 TwipsToPixels(height, logicalDpi));
}

void PlaceAtTwips(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(TwipsRect(left, top, width, height, LogicalDpiOf(control)));
}

void MoveToTwips(QWidget* control, int left, int top) {
    const double dpi = LogicalDpiOf(control);
    control->move(TwipsToPixels(left, dpi), TwipsToPixels(top, dpi));
}

}  // namespace quillmere::linux_edition::toolkit
