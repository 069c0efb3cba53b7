#include "toolkit/picture_box.h"

#include <QPainter>
#include <qdrawutil.h>

namespace quillmere::toolkit {

PictureBox::PictureBox(QWidget* parent, const QString& name, const QImage& picture)
    : QWidget(parent), picture_(picture) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

QSize PictureBox::sizeHint() const {
    // The bitmap keeps its pixels on any screen, so the box does too.
    return picture_.deviceIndependentSize().toSize() + QSize(2 * kBorderWidth, 2 * kBorderWidth);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(kBorderWidth, kBorderWidth), picture_);
    // The classic sunken border: dark grey and black above and to the left,
    // light and white below and to the right.
    qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true);
}

}  // namespace quillmere::toolkit
