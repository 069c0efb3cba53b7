#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "linux/about/frm_about.h"
#include "linux/main/form1.h"
#include "modal_watcher.h"

using namespace quillmere;
using namespace quillmere::linux_edition;

namespace {

struct Showing {
    QString className;
    QWidget* parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    QString caption;
    QString version;
    QPoint centreOffset;
    bool closedByKey = false;
};

}  // namespace

class TestForm1About : public QObject {
    Q_OBJECT

private slots:
    // About shows the About dialog modally over the main window, each time a
    // new loading; the main window comes back when the dialog closes.
    void aboutShowsTheDialogOverTheMainWindow_data() {
        QTest::addColumn<int>("key");  // 0: a mouse click
        QTest::addColumn<int>("closeKey");
        QTest::newRow("click, then Esc") << 0 << int(Qt::Key_Escape);
        QTest::newRow("Alt+A, then Enter") << int(Qt::Key_A) << int(Qt::Key_Return);
    }
    void aboutShowsTheDialogOverTheMainWindow() {
        QFETCH(int, key);
        QFETCH(int, closeKey);
        Form1 form;
        form.show();
        auto* about = form.findChild<QPushButton*>(QStringLiteral("Command3"));

        QList<Showing> showings;
        for (int round = 0; round < 2; ++round) {
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            ModalWatcher watcher([&](QWidget* modal) {
                Showing seen{QString::fromLatin1(modal->metaObject()->className()),
                             modal->parentWidget(),
                             modal->windowModality(),
                             modal->windowTitle(),
                             modal->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                             modal->frameGeometry().center() - form.frameGeometry().center()};
                QWidget* focus = modal->focusWidget() ? modal->focusWidget() : modal;
                QTest::keyClick(focus, Qt::Key(closeKey));
                seen.closedByKey = !modal->isVisible();
                // Never leave a dialog open that the key failed to close.
                if (!seen.closedByKey) modal->close();
                showings.append(seen);
            });
            if (key == 0)
                QTest::mouseClick(about, Qt::LeftButton);
            else
                QTest::keyClick(&form, Qt::Key(key), Qt::AltModifier);
            // The click, by mouse or access key, returns once the dialog has
            // closed.
            QVERIFY(watcher.Handled());
            QVERIFY(QApplication::activeModalWidget() == nullptr);
        }

        QCOMPARE(showings.size(), 2);
        for (const Showing& seen : showings) {
            QCOMPARE(seen.className, QStringLiteral("quillmere::linux_edition::frmAbout"));
            QCOMPARE(seen.parent, &form);
            QCOMPARE(seen.modality, Qt::ApplicationModal);
            QCOMPARE(seen.caption, QStringLiteral("About Quillmere"));
            QCOMPARE(seen.version, QStringLiteral("Version 1.0.1"));
            QVERIFY(seen.centreOffset.manhattanLength() <= 2);
            QVERIFY(seen.closedByKey);
        }
        // Closing ended that loading: nothing of the dialog is left over.
        QTRY_VERIFY(form.findChildren<frmAbout*>().isEmpty());
        QVERIFY(form.isVisible());
    }
};

QTEST_MAIN(TestForm1About)
#include "tst_form1_about.moc"
