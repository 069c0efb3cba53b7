#include "linux/toolkit/window_frame.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "linux/toolkit/twips.h"

namespace quillmere::linux_edition::toolkit {

void SetFixedDialogFrame(QWidget* window, int clientWidthTwips, int clientHeightTwips) {
    // A dialog window has no taskbar button; the customise hint drops every
    // title-bar button that is not named here.
    window->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const double dpi = LogicalDpiOf(window);
    window->setFixedSize(TwipsToPixels(clientWidthTwips, dpi), TwipsToPixels(clientHeightTwips, dpi));
}

void SetNoTitleBarIcon(QWidget* window) {
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    window->setWindowIcon(QIcon(blank));
}

namespace {

// The window's outer rectangle for its size, centred on a point. The frame is
// known once the native window exists, which is made here if need be.
QPoint FrameTopLeftCentredOn(QWidget* window, QPoint centre) {
    window->winId();
    const QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    QRect outer(QPoint(), window->size().grownBy(frame));
    outer.moveCenter(centre);
    return outer.topLeft();
}

}  // namespace

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    window->move(FrameTopLeftCentredOn(window, screen->availableGeometry().center()));
}

void CentreOnOwner(QWidget* window, const QWidget* owner) {
    window->move(FrameTopLeftCentredOn(window, owner->frameGeometry().center()));
}

}  // namespace quillmere::linux_edition::toolkit
