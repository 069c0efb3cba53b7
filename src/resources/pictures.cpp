#include "resources/pictures.h"

#include <QPixmap>

namespace quillmere::resources {
namespace {

QImage Placeholder(int width, int height, QImage::Format format) {
    QImage image(width, height, format);
    image.fill(Qt::white);
    return image;
}

}  // namespace

QImage SideViewDiagram() { return Placeholder(248, 125, QImage::Format_RGB888); }

QImage FlatPatternDiagram() { return Placeholder(223, 269, QImage::Format_RGB888); }

QImage RocketIconImage() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QIcon RocketIcon() { return QIcon(QPixmap::fromImage(RocketIconImage())); }

QCursor PointingHandCursor() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return QCursor(QPixmap::fromImage(image), 12, 1);
}

}  // namespace quillmere::resources
