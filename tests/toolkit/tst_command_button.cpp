/*
 * Tests the command buttons that CreateCommandButton makes, on a live and active dialog. Alt with
 * the caption's marked letter clicks an enabled button, while a disabled one takes neither its key
 * nor the mouse. Return and Enter click nothing and leave the dialog open, and the shortcut and
 * focus policy follow the caption. initTestCase builds the dialog once and waits for it to be
 * active, and every test then shares its widgets.
 */
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "toolkit/command_button.h"

using quillmere::toolkit::CreateCommandButton;

// Buttons inside a dialog, where Qt would otherwise make one of them take
// Enter.
class TestCommandButton : public QObject {
    Q_OBJECT

private:
    QDialog dialog_;
    QLineEdit* box_ = nullptr;
    QPushButton* go_ = nullptr;
    QPushButton* off_ = nullptr;

private slots:
    void initTestCase() {
        box_ = new QLineEdit(&dialog_);
        go_ = CreateCommandButton(&dialog_, "go", "&Go");
        go_->move(0, 30);
        off_ = CreateCommandButton(&dialog_, "off", "&Off", /*enabled=*/false);
        off_->move(0, 60);
        dialog_.show();
        dialog_.activateWindow();
        // Key events sent before the dialog is active could go elsewhere, so every later test
        // relies on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&dialog_));
    }

    void accessKeyClicksLater() {
        QSignalSpy clicks(go_, &QPushButton::clicked);
        QTest::keyClick(box_, Qt::Key_G, Qt::AltModifier);
        // The click comes after keyClick returns, so the count is polled rather than compared
        // once.
        QTRY_COMPARE(clicks.count(), 1);
    }

    void disabledButtonIgnoresItsAccessKeyAndTheMouse() {
        QSignalSpy offClicks(off_, &QPushButton::clicked);
        QSignalSpy goClicks(go_, &QPushButton::clicked);
        QTest::keyClick(box_, Qt::Key_O, Qt::AltModifier);
        QTest::mouseClick(off_, Qt::LeftButton);
        // Go's access key, pressed afterwards, clicks after anything Off's
        // would have clicked.
        QTest::keyClick(box_, Qt::Key_G, Qt::AltModifier);
        QTRY_COMPARE(goClicks.count(), 1);
        QCOMPARE(offClicks.count(), 0);
    }

    void enterClicksNoButton() {
        QSignalSpy clicks(go_, &QPushButton::clicked);
        box_->setFocus();
        QTest::keyClick(box_, Qt::Key_Return);
        QTest::keyClick(box_, Qt::Key_Enter);
        // Events are processed once so that any click or accept posted by Return or Enter has run
        // before the checks.
        QCoreApplication::processEvents();
        QCOMPARE(clicks.count(), 0);
        QVERIFY(!go_->isDefault());
        // A visible dialog shows that Enter did not accept or close it either.
        QVERIFY(dialog_.isVisible());
    }

    void captionShowsTheAccessKey() {
        QCOMPARE(go_->shortcut(), QKeySequence("Alt+G"));
        QCOMPARE(go_->focusPolicy(), Qt::StrongFocus);
    }
};

QTEST_MAIN(TestCommandButton)
#include "tst_command_button.moc"
