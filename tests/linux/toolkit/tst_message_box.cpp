/*
 * Data-driven checks that ShowMessageBox opens one box, seen through ModalBoxReader. The box must
 * show the prompt as plain text, the icon the style asks for, and the given title or else the
 * application title. It must also have a single button and the owner as its parent. A second test
 * checks the title and version that ReadApplicationInfo and ApplyApplicationInfo take from the
 * build data.
 */
#include <QPushButton>
#include <QTest>

#include "modal_box_reader.h"
#include "linux/toolkit/application_info.h"
#include "linux/toolkit/message_box.h"

using namespace quillmere::linux_edition::toolkit;
using quillmere::testing::ModalBoxReader;

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void styles_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QString>("titleShown");
        // The rows expect style 48 to give the warning icon and style 0 no icon. An empty title
        // falls back to "Quillmere" whatever the style.
        QTest::newRow("48: exclamation with its title") << 48 << "Error" << QMessageBox::Warning << "Error";
        QTest::newRow("0: no icon, no title: the application title") << 0 << "" << QMessageBox::NoIcon << "Quillmere";
        QTest::newRow("48 without a title") << 48 << "" << QMessageBox::Warning << "Quillmere";
    }
    void styles() {
        QFETCH(int, style);
        QFETCH(QString, title);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QString, titleShown);
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // The prompt is plain text: markup and "&" show as typed.
        const QString prompt = QStringLiteral("D1 & D2 <b>differ</b>");
        ModalBoxReader reader;
        // Armed before ShowMessageBox so the reader is already watching when the box opens; its
        // findings are read only after the call returns.
        reader.Arm();
        ShowMessageBox(&owner, prompt, style, title);
        QVERIFY(reader.seen().shown);
        QCOMPARE(reader.seen().text, prompt);
        QCOMPARE(reader.seen().icon, icon);
        QCOMPARE(reader.seen().title, titleShown);
        QCOMPARE(reader.seen().buttonCount, 1);
        QCOMPARE(reader.seen().parent, &owner);
    }

    // The title comes from the build data, as does the version.
    void applicationInfo() {
        const ApplicationInfo info = ReadApplicationInfo();
        QCOMPARE(info.title, QStringLiteral("Quillmere"));
        QCOMPARE(QList<int>({info.majorVersion, info.minorVersion, info.revision}), QList<int>({1, 0, 1}));
        ApplyApplicationInfo();
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0.1"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Quillmere"));
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"
