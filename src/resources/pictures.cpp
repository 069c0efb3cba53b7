#include "resources/pictures.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

#include <array>

// The resource file sits in a static library, where nothing else refers to
// its data; registering it by hand keeps the linker from dropping it.
static void RegisterPictures() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)registered;
}

namespace quillmere::resources {
namespace {

QString PicturePath(const char* name) {
    RegisterPictures();
    return QStringLiteral(":/quillmere/pictures/") + QLatin1String(name);
}

// Our pictures are BMP and PNG, which Qt reads itself; without format
// detection it goes straight to its own reader instead of loading every image
// plugin at start to ask which one knows the file.
QImage ReadPicture(const char* name, const char* format) {
    QImageReader reader(PicturePath(name), format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// A screen denser than 1x gets the 2x rendering, which Qt fits to any ratio.
bool WantsDenser(qreal devicePixelRatio) { return devicePixelRatio > 1; }

QImage DenserPicture(const char* name, const char* format, QImage::Format pixels) {
    QImage image = ReadPicture(name, format).convertToFormat(pixels);
    image.setDevicePixelRatio(2);
    return image;
}

QImage DiagramImage(const char* name, const char* denserName, qreal devicePixelRatio) {
    if (WantsDenser(devicePixelRatio)) return DenserPicture(denserName, "PNG", QImage::Format_RGB888);
    return ReadPicture(name, "BMP").convertToFormat(QImage::Format_RGB888);
}

}  // namespace

QImage SideViewDiagram(qreal devicePixelRatio) {
    return DiagramImage("side_view.bmp", "side_view@2x.png", devicePixelRatio);
}

QImage FlatPatternDiagram(qreal devicePixelRatio) {
    return DiagramImage("flat_pattern.bmp", "flat_pattern@2x.png", devicePixelRatio);
}

QImage RocketIconImage(qreal devicePixelRatio) {
    if (WantsDenser(devicePixelRatio)) return DenserPicture("rocket_64.png", "PNG", QImage::Format_ARGB32);
    return ReadPicture("rocket_32.png", "PNG").convertToFormat(QImage::Format_ARGB32);
}

QIcon RocketIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(RocketIconImage()));
    for (const char* name : std::array{"rocket_48.png", "rocket_64.png", "rocket_128.png", "rocket_256.png"}) {
        icon.addPixmap(QPixmap::fromImage(ReadPicture(name, "PNG")));
    }
    return icon;
}

QCursor PointingHandCursor() {
    constexpr int kHotSpotX = 12;  // the tip of the index finger
    constexpr int kHotSpotY = 1;
    return QCursor(QPixmap::fromImage(ReadPicture("pointing_hand.png", "PNG")), kHotSpotX, kHotSpotY);
}

std::function<QImage(qreal)> PictureOfDesign(Picture picture) {
    switch (picture) {
        case Picture::SideView:
            return &SideViewDiagram;
        case Picture::FlatPattern:
            return &FlatPatternDiagram;
        case Picture::RocketIcon:
            return &RocketIconImage;
        case Picture::None:
            break;
    }
    return [](qreal) { return QImage(); };
}

QCursor CursorOfDesign(Pointer pointer) { return pointer == Pointer::PointingHand ? PointingHandCursor() : QCursor(); }

}  // namespace quillmere::resources
