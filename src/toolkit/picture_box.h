#pragma once

// A picture box: a fixed bitmap at the top-left corner inside a sunken 3-D
// border two pixels wide, the box exactly as large as the bitmap plus that
// border. It is a tab stop and takes the focus, but draws no focus mark.

#include <QImage>
#include <QWidget>

namespace quillmere::toolkit {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBorderWidth = 2;

    PictureBox(QWidget* parent, const QString& name, const QImage& picture);

    const QImage& picture() const { return picture_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}  // namespace quillmere::toolkit
