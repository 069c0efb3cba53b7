#pragma once

// A picture box: a fixed bitmap at the top-left corner inside a sunken 3-D
// border two pixels wide, the box exactly as large as the bitmap plus that
// border. It is a tab stop and takes the focus, but draws no focus mark.
//
// On a screen of a device-pixel ratio above 1 it can show a denser rendering
// of the same picture in the same place; that one is asked for when the box
// is first painted there, so that a 1x screen never reads it.

#include <QImage>
#include <QWidget>

#include <functional>

namespace quillmere::linux_edition::toolkit {

// The picture for a screen's device-pixel ratio: the 1x bitmap at 1, else a
// rendering at a higher density with its own device-pixel ratio set.
using PictureForRatio = std::function<QImage(qreal devicePixelRatio)>;

class PictureBox : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBorderWidth = 2;

    PictureBox(QWidget* parent, const QString& name, const QImage& picture);
    PictureBox(QWidget* parent, const QString& name, PictureForRatio pictureForRatio);

    // The 1x bitmap, which sets the box's size on every screen.
    const QImage& picture() const { return picture_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& PictureFor(qreal devicePixelRatio);

    QImage picture_;
    PictureForRatio pictureForRatio_;
    QImage denser_;
    qreal denserRatio_ = 1;
};

}  // namespace quillmere::linux_edition::toolkit
