/*
 * Draws a line control as a thin widget spanning its end points and filled with its colour.
 */
#include "linux/toolkit/line_control.h"

#include <QPainter>

#include "linux/toolkit/twips.h"

namespace quillmere::linux_edition::toolkit {

LineControl::LineControl(QWidget* parent, const QString& name, int index, int x1Twips, int x2Twips, int yTwips,
                         const QColor& colour, int widthPixels)
        : QWidget(parent), colour_(colour) {
    setObjectName(name);
    // Members of a control array share one object name, so Index tells them apart.
    setProperty("Index", index);
    // Clicks pass through to whatever lies under the line.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const double dpi = toolkit::LogicalDpiOf(parent);
    const int left = toolkit::TwipsToPixels(x1Twips, dpi);
    // Both end points are drawn.
    const int right = toolkit::TwipsToPixels(x2Twips, dpi);
    // At 96 dpi, points at 1440 and 2880 twips give left 96 and right 192, so the width is 97 px.
    setGeometry(left, toolkit::TwipsToPixels(yTwips, dpi), right - left + 1, widthPixels);
}

void LineControl::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), colour_); }

}  // namespace quillmere::linux_edition::toolkit
