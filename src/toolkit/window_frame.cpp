/*
 * Sizes and places the program's windows: a fixed dialog frame sized from twips, and centring on
 * the screen or on an owner window.
 */
#include "toolkit/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "toolkit/twips.h"

namespace quillmere::toolkit {

void SetFixedDialogFrame(QWidget* window, int clientWidthTwips, int clientHeightTwips) {
    // A dialog window has no taskbar button; the customise hint drops every
    // title-bar button that is not named here.
    window->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Width and height both go through TwipsToPixels with the one value that LogicalDpiOf gives
    // for this window.
    const double dpi = LogicalDpiOf(window);
    window->setFixedSize(TwipsToPixels(clientWidthTwips, dpi), TwipsToPixels(clientHeightTwips, dpi));
}

void CentreOnScreen(QWidget* window) {
    // A window with no screen yet falls back to the primary screen; with no screen at all, the
    // window stays where it is.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect placed(QPoint(), window->size());
    placed.moveCenter(screen->availableGeometry().center());
    window->move(placed.topLeft());
}

// owner is read without a check, so it must not be null. Qt's geometry() leaves out the window
// frame, so the frames play no part in the centring.
void CentreOnOwner(QWidget* window, const QWidget* owner) {
    QRect placed(QPoint(), window->size());
    placed.moveCenter(owner->geometry().center());
    window->move(placed.topLeft());
}

}  // namespace quillmere::toolkit
