#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "linux/toolkit/command_button.h"

using quillmere::linux_edition::toolkit::CreateCommandButton;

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
        QVERIFY(QTest::qWaitForWindowActive(&dialog_));
    }

    // The click has run when the key press returns, before any further
    // input; a second press straight after clicks again.
    void accessKeyClicksAtOnce() {
        QSignalSpy clicks(go_, &QPushButton::clicked);
        QTest::keyClick(box_, Qt::Key_G, Qt::AltModifier);
        QCOMPARE(clicks.count(), 1);
        QTest::keyClick(box_, Qt::Key_G, Qt::AltModifier);
        QCOMPARE(clicks.count(), 2);
        // And no animated click of Qt's follows later.
        QTest::qWait(250);
        QCOMPARE(clicks.count(), 2);
    }

    void disabledButtonIgnoresItsAccessKeyAndTheMouse() {
        QSignalSpy offClicks(off_, &QPushButton::clicked);
        QTest::keyClick(box_, Qt::Key_O, Qt::AltModifier);
        QTest::mouseClick(off_, Qt::LeftButton);
        QCOMPARE(offClicks.count(), 0);
        // Enabled, the same key clicks it.
        off_->setEnabled(true);
        QTest::keyClick(box_, Qt::Key_O, Qt::AltModifier);
        off_->setEnabled(false);
        QCOMPARE(offClicks.count(), 1);
    }

    // Two buttons with one access key: each press moves the focus between
    // them and clicks neither, as Qt has it.
    void sharedAccessKeyOnlyMovesTheFocus() {
        QPushButton* first = CreateCommandButton(&dialog_, "first", "&Twin");
        QPushButton* second = CreateCommandButton(&dialog_, "second", "&Tandem");
        first->move(100, 30);
        second->move(100, 60);
        first->show();
        second->show();
        QSignalSpy firstClicks(first, &QPushButton::clicked);
        QSignalSpy secondClicks(second, &QPushButton::clicked);
        box_->setFocus();
        QTest::keyClick(box_, Qt::Key_T, Qt::AltModifier);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused == first || focused == second);
        QTest::keyClick(focused, Qt::Key_T, Qt::AltModifier);
        QVERIFY(QApplication::focusWidget() != focused);
        QVERIFY(QApplication::focusWidget() == first || QApplication::focusWidget() == second);
        QCOMPARE(firstClicks.count() + secondClicks.count(), 0);
        delete first;
        delete second;
    }

    void enterClicksNoButton() {
        QSignalSpy clicks(go_, &QPushButton::clicked);
        box_->setFocus();
        QTest::keyClick(box_, Qt::Key_Return);
        QTest::keyClick(box_, Qt::Key_Enter);
        QCoreApplication::processEvents();
        QCOMPARE(clicks.count(), 0);
        QVERIFY(!go_->isDefault());
        QVERIFY(dialog_.isVisible());
    }

    void captionShowsTheAccessKey() {
        QCOMPARE(go_->shortcut(), QKeySequence("Alt+G"));
        QCOMPARE(go_->focusPolicy(), Qt::StrongFocus);
    }
};

QTEST_MAIN(TestCommandButton)
#include "tst_command_button.moc"
