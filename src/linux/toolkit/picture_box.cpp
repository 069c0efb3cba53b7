#include "linux/toolkit/picture_box.h"

#include <QPainter>
#include <qdrawutil.h>

#include <utility>

namespace quillmere::linux_edition::toolkit {

PictureBox::PictureBox(QWidget* parent, const QString& name, const QImage& picture)
        : QWidget(parent), picture_(picture) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

PictureBox::PictureBox(QWidget* parent, const QString& name, PictureForRatio pictureForRatio)
        : PictureBox(parent, name, pictureForRatio(1)) {
    pictureForRatio_ = std::move(pictureForRatio);
}

QSize PictureBox::sizeHint() const {
    // The bitmap keeps its pixels on any screen, so the box does too.
    return picture_.deviceIndependentSize().toSize() + QSize(2 * kBorderWidth, 2 * kBorderWidth);
}

const QImage& PictureBox::PictureFor(qreal devicePixelRatio) {
    if (devicePixelRatio <= 1 || !pictureForRatio_) return picture_;
    if (denser_.isNull() || denserRatio_ != devicePixelRatio) {
        denser_ = pictureForRatio_(devicePixelRatio);
        denserRatio_ = devicePixelRatio;
    }
    // A rendering of another size is not this picture; the bitmap stays.
    return denser_.deviceIndependentSize() == picture_.deviceIndependentSize() ? denser_ : picture_;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& shown = PictureFor(devicePixelRatioF());
    // A 2x rendering on a screen of another ratio is fitted smoothly.
    if (&shown == &denser_ && shown.devicePixelRatio() != devicePixelRatioF())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPoint(kBorderWidth, kBorderWidth), shown);
    // The classic sunken border: dark grey and black above and to the left,
    // light and white below and to the right.
    qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true);
}

}  // namespace quillmere::linux_edition::toolkit
