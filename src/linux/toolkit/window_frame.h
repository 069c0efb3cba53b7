#pragma once

// Top-level windows with a fixed dialog frame, and where they appear.

class QWidget;

namespace quillmere::linux_edition::toolkit {

// Gives a top-level window a fixed dialog frame: a title bar with the system
// menu and the close button only (no minimise, no maximise), no taskbar
// button of its own, and a client area of the given size in twips that the
// user cannot resize.
void SetFixedDialogFrame(QWidget* window, int clientWidthTwips, int clientHeightTwips);

// Leaves the title bar without an icon. Qt gives a window without an icon of
// its own its owner's or the application's, so "none" is a blank one.
void SetNoTitleBarIcon(QWidget* window);

// Places a window that is about to be shown so that it, frame and all, is
// centred on the available area of its screen.
void CentreOnScreen(QWidget* window);

// Places a window so that it is centred on its owner window.
void CentreOnOwner(QWidget* window, const QWidget* owner);

}  // namespace quillmere::linux_edition::toolkit
