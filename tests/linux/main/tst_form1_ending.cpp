/*
 * Each slot shows a Form1, then hands control to the application's own event loop through
 * RunEventLoopWith and checks two things: that the loop ends with exit code 0 after Quit, Alt+Q or
 * closing the window, and that the window is hidden by then. A guard timer ends the loop with 99
 * if the action never does, so a hang shows up as a failed compare instead of a test that never
 * ends.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "linux/main/form1.h"

using quillmere::linux_edition::Form1;

// Each case runs the application's event loop as the program does and
// checks that it returns, and how.
class TestForm1Ending : public QObject {
    Q_OBJECT

private:
    // Runs the event loop with the action scheduled inside it; a guard ends
    // the loop with 99 if the action does not.
    static int RunEventLoopWith(const std::function<void()>& action) {
        // The zero-delay timer only fires once exec has started the loop. Calling the action
        // directly would run it before any loop exists for it to quit.
        QTimer::singleShot(0, action);
        QTimer guard;
        guard.setSingleShot(true);
        // 99 can never equal the 0 that every slot expects, so a timeout fails the QCOMPARE on the
        // returned code.
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(5000);
        return QApplication::exec();
    }

private slots:
    void quitEndsTheProgramWhileResultsAreShown() {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* d1 = form.findChild<QLineEdit*>("txtD1");
        auto* d2 = form.findChild<QLineEdit*>("txtD2");
        auto* l = form.findChild<QLineEdit*>("txtL");
        QTest::keyClicks(d1, "1");
        QTest::keyClicks(d2, "2");
        QTest::keyClicks(l, "2");
        // D1 1, D2 2 and L 2 give results and enable Print, so the quit below happens while
        // results are shown.
        QTest::mouseClick(form.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(form.findChild<QPushButton*>("cmdPrint")->isEnabled());

        bool modalSeen = false;
        const int code = RunEventLoopWith([&] {
            QTest::mouseClick(form.findChild<QPushButton*>("Command2"), Qt::LeftButton);
            // This is read as soon as the click returns. A confirmation box opened by Quit would
            // still be the active modal widget at this point.
            modalSeen = QApplication::activeModalWidget() != nullptr;
        });
        QCOMPARE(code, 0);
        QVERIFY(!modalSeen);
        QVERIFY(!form.isVisible());
    }

    void quitAccessKeyEndsTheProgram() {
        Form1 form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        bool hiddenAtOnce = false;
        const int code = RunEventLoopWith([&] {
            QTest::keyClick(&form, Qt::Key_Q, Qt::AltModifier);
            // This is read straight after the key click, inside the loop, so the window has to be
            // hidden at once rather than after a later event.
            hiddenAtOnce = !form.isVisible();
        });
        QCOMPARE(code, 0);
        QVERIFY(hiddenAtOnce);
    }

    void closingTheWindowEndsTheProgram() {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const int code = RunEventLoopWith([&] { form.close(); });
        QCOMPARE(code, 0);
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(TestForm1Ending)
#include "tst_form1_ending.moc"
