/*
 * Tests the about dialog frmAbout: its texts, fixed layout, keys, link and System Info button.
 * Most tests give it a hive that names a tool and a CountingStarter, so a start is counted rather
 * than run; startSysInfo and toolIsLookedUpAtEachClick use the product starter and file test, and
 * see a real start through the marker that a copied probe program writes. Modal windows are read
 * and closed from inside their own event loop by a ModalWatcher created before the call that opens
 * them.
 */
#include <QDesktopServices>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/about/about_texts.h"
#include "core/about/registry_hive.h"
#include "core/about/sys_info_launch.h"
#include "linux/about/frm_about.h"
#include "linux/toolkit/line_control.h"
#include "modal_watcher.h"
#include "path_override.h"
#include "probe_fixture.h"
#include "resources/pictures.h"
#include "linux/toolkit/modal_dialog.h"
#include "linux/toolkit/picture_box.h"

using namespace quillmere;
using namespace quillmere::linux_edition;

namespace {

// Compared exactly with the description label, so its CRLF pairs and the blank line between the
// two sentences are part of the expected text.
const QString kDescription = QStringLiteral(
    "Written by Morvane\r\n\r\nInspired by \"Rolling Your Own Transitions\" in Tern Hollow Flight Notes, "
    "issue 47, May 12, 2004, the newsletter of Tern Hollow Rocketry.");

// Counts starts and always reports success, so the dialog never starts a program or shows a
// failure.
class CountingStarter final : public ProgramStarter {
public:
    bool Start(const std::string&, int) override {
        ++starts;
        return true;
    }
    int starts = 0;
};

// A hive whose first value names some tool, so that System Info starts it.
HiveRegistry* ToolHive() {
    // Only the System Info path value is set; the caller takes ownership of the returned hive,
    // which init hands to registry_.
    RegistryKey machine;
    machine.Key(kSysInfoPathKey).Set(kSysInfoPathValue, TextValue("/usr/bin/some-tool"));
    return new HiveRegistry({{kHkeyLocalMachine, std::move(machine)}});
}

// Filled inside the watcher's handler while the box is still open; buttons holds the number of its
// buttons.
struct ShownMessage {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QWidget* parent = nullptr;
};

// Finds a child of the dialog by object name, or null if there is none.
template <typename T>
T* Control(const QWidget& dialog, const char* name) {
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

// handle must be a slot, because QDesktopServices::setUrlHandler is given its name as a string and
// calls it by that name.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> received;
public slots:
    void handle(const QUrl& url) { received.append(url); }
};

class TestFrmAbout : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so no start count or hive carries over.
    void init() {
        registry_.reset(ToolHive());
        starter_.starts = 0;
    }

    // Each showing is a new loading that sets the same texts, modal over its
    // owner and centred on it; OK closes it.
    void textsAfterTwoShowings() {
        QWidget owner;
        owner.setGeometry(100, 80, 640, 420);
        owner.show();
        // Two rounds, each with a new dialog, show that a second loading gives the same texts.
        for (int showing = 1; showing <= 2; ++showing) {
            frmAbout about(&owner, *registry_, starter_, files_);
            struct {
                QWidget* modal = nullptr;
                QString caption, title, version, description, link;
                QRect geometry;
                QWidget* focus = nullptr;
            } seen;
            // ShowModal does not return until the dialog closes, so the handler, called from the
            // watcher's timer inside that modal loop, reads the dialog while it is up and ends the
            // loop with a click on OK.
            ModalWatcher watcher([&](QWidget* modal) {
                seen = {modal,
                        about.windowTitle(),
                        Control<QLabel>(about, "lblTitle")->text(),
                        Control<QLabel>(about, "lblVersion")->text(),
                        Control<QLabel>(about, "lblDescription")->text(),
                        Control<QLabel>(about, "Label1")->text(),
                        about.geometry(),
                        QApplication::focusWidget()};
                QTest::mouseClick(Control<QPushButton>(about, "cmdOK"), Qt::LeftButton);
            });
            toolkit::ShowModal(&about, &owner);
            QVERIFY2(watcher.Handled(), "the dialog did not show modally");
            QVERIFY(!about.isVisible());
            QCOMPARE(seen.modal, &about);
            QCOMPARE(about.parentWidget(), &owner);
            QCOMPARE(seen.caption, QStringLiteral("About Quillmere"));
            QCOMPARE(seen.title, QStringLiteral("Quillmere"));
            QCOMPARE(seen.version, QStringLiteral("Version 1.0.1"));
            QCOMPARE(seen.description, kDescription);
            QCOMPARE(seen.link, QStringLiteral("www.ternhollow-rocketry.example"));
            QCOMPARE(seen.focus, Control<QPushButton>(about, "cmdOK"));
            // Centres may differ by up to two pixels for rounding: the owner at 100,80, 640 by
            // 420, has QRect centre (419, 289), and the odd difference of 183 between the heights
            // leaves half a pixel to round.
            const QPoint offset = seen.geometry.center() - owner.geometry().center();
            QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("dialog %1,%2 %3x%4 owner %5,%6 %7x%8")
                                                                   .arg(seen.geometry.x())
                                                                   .arg(seen.geometry.y())
                                                                   .arg(seen.geometry.width())
                                                                   .arg(seen.geometry.height())
                                                                   .arg(owner.geometry().x())
                                                                   .arg(owner.geometry().y())
                                                                   .arg(owner.geometry().width())
                                                                   .arg(owner.geometry().height())));
        }
    }

    void frameAndLayout() {
        frmAbout about(nullptr, *registry_, starter_, files_);
        QCOMPARE(about.windowType(), Qt::Dialog);
        // Equal minimum and maximum sizes fix the dialog at 382 by 237.
        QCOMPARE(about.minimumSize(), QSize(382, 237));
        QCOMPARE(about.maximumSize(), QSize(382, 237));
        QCOMPARE(Control<toolkit::PictureBox>(about, "picIcon")->geometry(), QRect(16, 16, 36, 36));
        QCOMPARE(Control<QPushButton>(about, "cmdOK")->geometry(), QRect(72, 200, 84, 23));
        QCOMPARE(Control<QPushButton>(about, "cmdSysInfo")->geometry(), QRect(240, 200, 83, 23));
        QList<toolkit::LineControl*> lines = about.findChildren<toolkit::LineControl*>(QStringLiteral("Line1"));
        QCOMPARE(lines.size(), 2);
        // Both lines share the object name Line1 and differ only by Index; after sorting, the grey
        // 1-pixel line of index 1 lies just above the white 2-pixel line of index 0.
        std::sort(lines.begin(), lines.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
        QCOMPARE(lines[1]->geometry(), QRect(8, 183, 372, 1));
        QCOMPARE(lines[1]->Colour(), QColor(128, 128, 128));
        QCOMPARE(lines[0]->geometry(), QRect(8, 184, 371, 2));
        QCOMPARE(lines[0]->Colour(), QColor(255, 255, 255));

        const QLabel* link = Control<QLabel>(about, "Label1");
        QVERIFY(link->font().bold() && link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(link->width(), link->sizeHint().width());
        // The label is as wide as its text and centred on the span that starts at x 112 and is 145
        // wide: (112 + 256) / 2 = 184.
        QCOMPARE(link->geometry().center().x(), (112 + 112 + 145 - 1) / 2);
        QCOMPARE(link->cursor().hotSpot(), QPoint(12, 1));
        QVERIFY(Control<QLabel>(about, "lblDescription")->wordWrap());
        QVERIFY(Control<QLabel>(about, "lblTitle")->font().bold());

        about.show();
        // The picture of the shown dialog is saved for inspection; whether the save succeeds is
        // not checked.
        about.grab().save(qEnvironmentVariable("QUILLMERE_TEST_OUTPUT_DIR") + QStringLiteral("/frm_about.png"));
    }

    // The rocket stands in the dialog, not in its title bar, also when the
    // owner has it as its icon.
    void noIconInTheTitleBar() {
        QWidget owner;
        owner.setWindowIcon(QIcon(QPixmap::fromImage(resources::RocketIconImage())));
        frmAbout about(&owner, *registry_, starter_, files_);
        // Rendered at 16 by 16; a non-null image whose every pixel has alpha 0 means the dialog
        // carries a blank icon rather than the owner's rocket.
        const QImage icon = about.windowIcon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!icon.isNull());
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) QCOMPARE(qAlpha(icon.pixel(x, y)), 0);
        }
    }

    void keys_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("sysInfoStarts");
        // Esc closes from each of the three widgets; Enter closes unless System Info has focus,
        // where it presses that button; Alt+S reaches System Info from OK; modifiers are kept as
        // an int and cast back in keys.
        QTest::newRow("Esc on OK") << "cmdOK" << int(Qt::Key_Escape) << 0 << true << 0;
        QTest::newRow("Esc on System Info") << "cmdSysInfo" << int(Qt::Key_Escape) << 0 << true << 0;
        QTest::newRow("Esc on the icon") << "picIcon" << int(Qt::Key_Escape) << 0 << true << 0;
        QTest::newRow("Enter on OK") << "cmdOK" << int(Qt::Key_Return) << 0 << true << 0;
        QTest::newRow("keypad Enter on the icon")
            << "picIcon" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << 0;
        QTest::newRow("Enter on System Info") << "cmdSysInfo" << int(Qt::Key_Return) << 0 << false << 1;
        QTest::newRow("Alt+S from OK") << "cmdOK" << int(Qt::Key_S) << int(Qt::AltModifier) << false << 1;
    }
    void keys() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        QFETCH(int, sysInfoStarts);
        frmAbout about(nullptr, *registry_, starter_, files_);
        QSignalSpy finished(&about, &QDialog::finished);
        about.show();
        about.activateWindow();
        // Waiting for activation makes the key events below reach the focused widget.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QWidget* target = about.findChild<QWidget*>(focus);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);

        // Each key has done its work when its press returns.
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // A close shows as a hidden dialog and exactly one finished signal.
        QCOMPARE(about.isVisible(), !closes);
        QCOMPARE(finished.size(), closes ? 1 : 0);
        QCOMPARE(starter_.starts, sysInfoStarts);
    }

    void linkOpensThePageEachTime() {
        UrlRecorder recorder;
        // The recorder takes http URLs, so clicks are recorded and no browser is opened.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "handle");
        frmAbout about(nullptr, *registry_, starter_, files_);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QLabel* link = Control<QLabel>(about, "Label1");
        for (int click = 0; click < 3; ++click) QTest::mouseClick(link, Qt::LeftButton);
        // Pressed on the link but let go beside it: no click.
        QTest::mousePress(link, Qt::LeftButton);
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 5, link->height() / 2));
        // Unset before the checks, so a failing comparison cannot leave the handler pointing at
        // the recorder, which is destroyed on return.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        const QUrl page(QStringLiteral("http://www.ternhollow-rocketry.example"));
        // Three clicks give three requests for the same page; the press let go beside the link
        // gives none.
        QCOMPARE(recorder.received, (QList<QUrl>{page, page, page}));
        QVERIFY(about.isVisible());
        QCOMPARE(starter_.starts, 0);
    }

    // The real starter and file test over hives of the test's own.
    void startSysInfo_data() {
        QTest::addColumn<QString>("pathValue");    // empty: no such value
        QTest::addColumn<QString>("folderValue");  // empty: no such value
        QTest::addColumn<bool>("folderHoldsTool");
        QTest::addColumn<bool>("toolRuns");
        // The folder the second value names, which holds the tool file only in rows that say so.
        const QString folder = probe_.Folder() + QStringLiteral("/Shared Tools");
        // The copied program's name contains a space, and the first value names it directly.
        QTest::newRow("first names the tool")
            << probe_.CopyProbe(QStringLiteral("bin/sys info")) << QString() << false << true;
        // A first value naming a file that is not there ends the lookup with the message, even
        // though the folder holds the tool.
        QTest::newRow("first names nothing, second not tried")
            << probe_.Folder() + QStringLiteral("/bin/missing") << folder << true << false;
        QTest::newRow("second folder holds MSINFO32.EXE") << QString() << folder << true << true;
        QTest::newRow("second folder without MSINFO32.EXE") << QString() << folder << false << false;
        QTest::newRow("neither value") << QString() << QString() << false << false;
    }
    void startSysInfo() {
        QFETCH(QString, pathValue);
        QFETCH(QString, folderValue);
        QFETCH(bool, folderHoldsTool);
        QFETCH(bool, toolRuns);
        // Clears any marker left by an earlier row, so only this row's start can satisfy the
        // check.
        probe_.ClearMarker();
        const QString folderTool = QStringLiteral("Shared Tools/MSINFO32.EXE");
        if (folderHoldsTool)
            probe_.CopyProbe(folderTool);
        else
            QFile::remove(probe_.Folder() + QLatin1Char('/') + folderTool);

        // The hive holds only the values a row gives; an empty column leaves its value out.
        RegistryKey machine;
        if (!pathValue.isEmpty())
            machine.Key(kSysInfoPathKey).Set(kSysInfoPathValue, TextValue(QFile::encodeName(pathValue).toStdString()));
        if (!folderValue.isEmpty())
            machine.Key(kSysInfoFolderKey)
                .Set(kSysInfoFolderValue, TextValue(QFile::encodeName(folderValue).toStdString()));
        HiveRegistry registry({{kHkeyLocalMachine, std::move(machine)}});

        frmAbout about(nullptr, registry, ProductProgramStarter(), ProductFileTest());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        ShownMessage message;
        // The watcher skips the dialog itself and gives up after 2000 ms; a message box shown by
        // the click is recorded and its OK button clicked, which closes it.
        ModalWatcher watcher(
            [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box != nullptr);
                message = {box->text(), box->windowTitle(), box->icon(), int(box->buttons().size()),
                           box->parentWidget()};
                box->button(QMessageBox::Ok)->click();
            },
            &about, 2000);
        QTest::mouseClick(Control<QPushButton>(about, "cmdSysInfo"), Qt::LeftButton);
        // Ends the polling once the click has been handled, whether or not a box appeared.
        watcher.Stop();

        if (toolRuns) {
            QVERIFY(!watcher.Handled());
            // The probe runs as a separate process, so its marker is polled for; "arguments: 0"
            // shows it was started with no arguments.
            QTRY_COMPARE(probe_.Marker(), QByteArray("arguments: 0\n"));
        } else {
            QVERIFY2(watcher.Handled(), "no message was shown");
            QCOMPARE(message.text, QStringLiteral("System Information Is Unavailable At This Time"));
            QCOMPARE(message.title, QStringLiteral("Quillmere"));
            QCOMPARE(message.icon, QMessageBox::NoIcon);
            QCOMPARE(message.buttons, 1);
            QCOMPARE(message.parent, &about);
        }
        QVERIFY(about.isVisible());
        // Every key opened for the lookup has been closed again.
        QCOMPARE(registry.OpenHandleCount(), 0u);
    }

    // The dialog's own registry looks the tool up at each click: a tool put
    // on the PATH after the dialog has opened is started by the next click,
    // and once it is gone the next click says so.
    void toolIsLookedUpAtEachClick() {
        // PATH holds only this folder until path goes out of scope; path is declared before about,
        // so it outlives the dialog.
        const QString pathFolder = probe_.Folder() + QStringLiteral("/on-path");
        QDir().mkpath(pathFolder);
        const PathOverride path(pathFolder);
        probe_.ClearMarker();
        // Built with no arguments, the dialog uses its own registry, starter and file test.
        frmAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // Clicks System Info; the text of the box it showed (and closed), if any.
        auto clickSysInfo = [&] {
            QString shown;
            ModalWatcher watcher(
                [&](QWidget* modal) {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    shown = box ? box->text() : QStringLiteral("(not a message box)");
                    modal->close();
                },
                &about, 2000);
            QTest::mouseClick(Control<QPushButton>(about, "cmdSysInfo"), Qt::LeftButton);
            watcher.Stop();
            return shown;
        };
        const QString unavailable = QString::fromLatin1(kSysInfoUnavailable);

        QCOMPARE(clickSysInfo(), unavailable);
        const QString tool = probe_.CopyProbe(QStringLiteral("on-path/") + SystemInformationPrograms().first());
        // An empty string means no box was shown: the tool ran.
        QCOMPARE(clickSysInfo(), QString());
        QTRY_COMPARE(probe_.Marker(), QByteArray("arguments: 0\n"));
        // Waiting for .done means the probe has finished before its file is removed below.
        QTRY_VERIFY(QFileInfo::exists(probe_.MarkerPath() + QStringLiteral(".done")));
        QVERIFY(QFile::remove(tool));
        probe_.ClearMarker();
        QCOMPARE(clickSysInfo(), unavailable);
        // No marker after the click shows that nothing was started.
        QCOMPARE(probe_.Marker(), QByteArray());
        QVERIFY(about.isVisible());
    }

private:
    // Constructed first; its constructor points QUILLMERE_PROBE_MARKER at this fixture's marker
    // file and unsets QUILLMERE_PROBE_HOLD, so a started probe does not stay running.
    ProbeFixture probe_;
    std::unique_ptr<HiveRegistry> registry_;
    CountingStarter starter_;
    DiskFileTest files_;
};

// QTEST_MAIN provides the QApplication that the widgets need.
QTEST_MAIN(TestFrmAbout)
#include "tst_frm_about.moc"
