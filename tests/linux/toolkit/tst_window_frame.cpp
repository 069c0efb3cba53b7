/*
 * Tests the window helpers. SetFixedDialogFrame must give a fixed-size dialog with only a title,
 * system menu and close button, and CentreOnScreen must centre it within two pixels. ShowModal
 * must run a dialog modal to its owner and centred on it, then return its result. EndProgram must
 * hide every window without asking any to close and make every running event loop return, the
 * modal one included.
 */
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "linux/toolkit/end_program.h"
#include "linux/toolkit/modal_dialog.h"
#include "linux/toolkit/window_frame.h"

using namespace quillmere::linux_edition::toolkit;

namespace {

// Records whether anything asked it to close.
class Window : public QWidget {
public:
    // Set only by closeEvent, so the end-program test can tell an asked-for close from windows
    // simply going away.
    bool closeAsked = false;

protected:
    void closeEvent(QCloseEvent* event) override {
        closeAsked = true;
        QWidget::closeEvent(event);
    }
};

}  // namespace

class TestWindowFrame : public QObject {
    Q_OBJECT

private slots:
    void fixedDialogFrame() {
        QWidget window;
        SetFixedDialogFrame(&window, 9345, 6450);
        const Qt::WindowFlags flags = window.windowFlags();
        // The window type must be exactly Dialog once the hint bits are masked off.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The size is 9345 by 6450 twips at 96 dpi; equal minimum and maximum fix it.
        QCOMPARE(window.minimumSize(), QSize(623, 430));
        QCOMPARE(window.maximumSize(), QSize(623, 430));
    }

    void centredOnTheScreen() {
        QWidget window;
        SetFixedDialogFrame(&window, 9345, 6450);
        CentreOnScreen(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint offset = window.frameGeometry().center() - window.screen()->availableGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    // While the dialog is open the owner takes no click; the dialog stands
    // centred on it; ShowModal returns when it closes.
    void modalDialogWithAnOwner() {
        QWidget owner;
        owner.resize(400, 300);
        owner.move(100, 80);
        auto* ownerButton = new QPushButton("press", &owner);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QSignalSpy ownerClicks(ownerButton, &QPushButton::clicked);

        QDialog dialog;
        dialog.resize(100, 60);
        // Starts far from zero so the check below fails if the timer's lambda never ran.
        QPoint offset(99, 99);
        bool wasModal = false;
        // A zero timer fires only once an event loop runs, here the one ShowModal starts, so these
        // checks see the dialog while it is open.
        QTimer::singleShot(0, &dialog, [&] {
            wasModal = QApplication::activeModalWidget() == &dialog;
            offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
            // Through the window system, where modality applies.
            QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {}, ownerButton->geometry().center());
            // Lets the click be delivered or blocked before the dialog closes and ownerClicks is
            // read.
            QCoreApplication::processEvents();
            dialog.accept();
        });
        QCOMPARE(ShowModal(&dialog, &owner), int(QDialog::Accepted));
        QVERIFY(wasModal);
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
        QCOMPARE(ownerClicks.count(), 0);
        QVERIFY(owner.isVisible());
        QCOMPARE(dialog.parentWidget(), &owner);
    }

    // Every window goes at once, none is asked to close, and every running
    // event loop returns, the modal dialog's included.
    void endProgram() {
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QDialog dialog;
        int dialogResult = -1;
        // Fires inside QApplication::exec below. ShowModal then nests the dialog's loop, and the
        // inner timer calls EndProgram from within it, so both loops have to return.
        QTimer::singleShot(0, &window, [&] {
            QTimer::singleShot(0, &dialog, [] { EndProgram(); });
            dialogResult = ShowModal(&dialog, &window);
        });
        // Exits with 99 after five seconds if a loop stays running, so a hang fails the comparison
        // with 0 instead of stalling the test.
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(dialogResult, int(QDialog::Rejected));
        QVERIFY(!window.isVisible());
        QVERIFY(!dialog.isVisible());
        QVERIFY(!window.closeAsked);
    }
};

QTEST_MAIN(TestWindowFrame)
#include "tst_window_frame.moc"
