/*
 * Tests Module1's FindWindowA and ShellExecuteA, which take the names and types of the Win32
 * calls. FindWindowA is expected to find a top-level widget by class name, in any case, and by
 * title, with a null argument matching anything and an empty title matching only an empty title,
 * and to return the widget's address as the handle, or 0. ShellExecuteA is expected to hand only
 * http and https addresses with a host, under the open verb or none, to a UrlOpener, and otherwise
 * to return Win32-style error codes. RecordingUrlOpener takes the opener's place in the tests, and
 * the last test sends the default path to a recorded QDesktopServices handler.
 */
#include <QDesktopServices>
#include <QTest>
#include <QWidget>

#include "linux/shell/module1.h"

using namespace quillmere::linux_edition;
using Module1::HINSTANCE;
using Module1::HWND;

namespace {

// Records every address it is given and answers with the fixed accepts_, so tests see both what
// was passed and how a refusal is handled.
class RecordingUrlOpener final : public UrlOpener {
public:
    explicit RecordingUrlOpener(bool accepts) : accepts_(accepts) {}
    bool OpenUrl(const QUrl& url) const override {
        opened.append(url);
        return accepts_;
    }
    // Mutable because OpenUrl is const.
    mutable QList<QUrl> opened;

private:
    bool accepts_;
};

// Null stands for a missing argument in the tables below.
const char* ArgumentOf(const QByteArray& text) { return text.isNull() ? nullptr : text.constData(); }

}  // namespace

// A window class of its own, as Word's main window would be.
class OPUSAPP : public QWidget {
    Q_OBJECT
};

// Receives what the desktop's URL handler would get.
class UrlHandlerRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> received;
public slots:
    // Must be a slot: setUrlHandler names it as "handle" and it is invoked by that name.
    void handle(const QUrl& url) { received.append(url); }
};

class TestModule1 : public QObject {
    Q_OBJECT

private slots:
    // The title matches but the widget's class is QWidget, so a search for OPUSAPP finds nothing.
    void findWindowWithoutSuchWindowIsZero() {
        QWidget plain;
        plain.setWindowTitle(QStringLiteral("0"));
        plain.show();
        QCOMPARE(Module1::FindWindowA("OPUSAPP", "0"), HWND{0});
    }

    void findWindow_data() {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<bool>("found");
        // A null QByteArray reaches the call as a null pointer and matches anything;
        // QByteArray("") is a real empty string and must not match the title "0". The window is
        // never shown, so the rows also expect hidden top-level windows to be found.
        QTest::newRow("class and title") << QByteArray("OPUSAPP") << QByteArray("0") << true;
        QTest::newRow("class in other case") << QByteArray("opusapp") << QByteArray("0") << true;
        QTest::newRow("any title") << QByteArray("OPUSAPP") << QByteArray() << true;
        QTest::newRow("any class") << QByteArray() << QByteArray("0") << true;
        QTest::newRow("other title") << QByteArray("OPUSAPP") << QByteArray("00") << false;
        QTest::newRow("empty title is not any title") << QByteArray("OPUSAPP") << QByteArray("") << false;
        QTest::newRow("other class") << QByteArray("QWidget") << QByteArray("0") << false;
    }
    void findWindow() {
        QFETCH(QByteArray, className);
        QFETCH(QByteArray, title);
        QFETCH(bool, found);
        OPUSAPP window;
        window.setWindowTitle(QStringLiteral("0"));
        const HWND handle = Module1::FindWindowA(ArgumentOf(className), ArgumentOf(title));
        // found means this very window: its address cast to HWND.
        QCOMPARE(handle, found ? reinterpret_cast<HWND>(&window) : HWND{0});
    }

    void findWindowSkipsChildWindows() {
        QWidget top;
        auto* child = new OPUSAPP;
        child->setParent(&top);
        child->setWindowTitle(QStringLiteral("0"));
        // The child is not top-level, so it is not found even with class and title matching; top's
        // destructor deletes it.
        QCOMPARE(Module1::FindWindowA("OPUSAPP", "0"), HWND{0});
    }

    void shellExecute_data() {
        QTest::addColumn<QByteArray>("operation");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<HINSTANCE>("result");
        QTest::addColumn<QString>("opened");
        // Every successful row expects this one value, and every row that fails expects an error
        // code with nothing opened.
        const HINSTANCE ok = Module1::kShellExecuteSucceeded;
        QTest::newRow("open http") << QByteArray("open") << QByteArray("http://www.ternhollow-rocketry.example") << ok
                                   << QStringLiteral("http://www.ternhollow-rocketry.example");
        QTest::newRow("open https with path") << QByteArray("open") << QByteArray("https://example.org/a/b?c=1") << ok
                                              << QStringLiteral("https://example.org/a/b?c=1");
        // Verb and scheme match in any case; the opened address is compared after QUrl lowers the
        // scheme.
        QTest::newRow("verb and scheme in capitals")
            << QByteArray("OPEN") << QByteArray("HTTP://example.org") << ok << QStringLiteral("http://example.org");
        QTest::newRow("default verb") << QByteArray() << QByteArray("http://example.org") << ok
                                      << QStringLiteral("http://example.org");
        // The address must reach the opener byte for byte, shell characters included.
        QTest::newRow("shell characters stay in the address")
            << QByteArray("open") << QByteArray("http://example.org/$(id);x&y") << ok
            << QStringLiteral("http://example.org/$(id);x&y");
        // Any verb but open, any scheme but http or https, a Windows path, or http with no host
        // gives kSeErrNoAssoc and calls no opener.
        QTest::newRow("print verb") << QByteArray("print") << QByteArray("http://example.org") << Module1::kSeErrNoAssoc
                                    << QString();
        QTest::newRow("explore verb") << QByteArray("explore") << QByteArray("http://example.org")
                                      << Module1::kSeErrNoAssoc << QString();
        QTest::newRow("windows file path")
            << QByteArray("open") << QByteArray("C:\\MSINFO32.EXE") << Module1::kSeErrNoAssoc << QString();
        QTest::newRow("local file address")
            << QByteArray("open") << QByteArray("file:///bin/sh") << Module1::kSeErrNoAssoc << QString();
        QTest::newRow("mail address") << QByteArray("open") << QByteArray("mailto:someone@example.org")
                                      << Module1::kSeErrNoAssoc << QString();
        QTest::newRow("http without host")
            << QByteArray("open") << QByteArray("http://") << Module1::kSeErrNoAssoc << QString();
        // An empty or missing file gives kErrorFileNotFound instead.
        QTest::newRow("empty file") << QByteArray("open") << QByteArray("") << Module1::kErrorFileNotFound << QString();
        QTest::newRow("no file") << QByteArray("open") << QByteArray() << Module1::kErrorFileNotFound << QString();
    }
    void shellExecute() {
        QFETCH(QByteArray, operation);
        QFETCH(QByteArray, file);
        QFETCH(HINSTANCE, result);
        QFETCH(QString, opened);
        RecordingUrlOpener opener(true);
        // The parameters, folder and show mode stay fixed; only the verb and file vary.
        QCOMPARE(Module1::ShellExecuteA(0, ArgumentOf(operation), ArgumentOf(file), "", "C:\\", Module1::kSwShowNormal,
                                        opener),
                 result);
        // A null opened means nothing may be passed to the opener, so an empty list is expected.
        const QList<QUrl> expected = opened.isNull() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)};
        QCOMPARE(opener.opened, expected);
    }

    void shellExecuteFailsWhenNoHandlerTakesTheAddress() {
        RecordingUrlOpener opener(false);
        // A refused address still reaches the opener once; the refusal turns into kSeErrNoAssoc.
        QCOMPARE(Module1::ShellExecuteA(0, "open", "http://example.org", "", "C:\\", 1, opener),
                 Module1::kSeErrNoAssoc);
        QCOMPARE(opener.opened.size(), 1);
    }

    void productOpenerGoesToTheDesktopUrlHandler() {
        UrlHandlerRecorder recorder;
        // With a handler for http, QDesktopServices::openUrl delivers http addresses to
        // recorder.handle instead of the desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "handle");
        const HINSTANCE result =
            Module1::ShellExecuteA(0, "open", "http://www.ternhollow-rocketry.example", "", "C:\\", 1);
        // Removed before the checks, since a failing check returns at once and would leave the
        // handler pointing at a destroyed recorder.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        // By the ShellExecute rule a value above 32 means success.
        QVERIFY(result > 32);
        QCOMPARE(recorder.received, QList<QUrl>{QUrl(QStringLiteral("http://www.ternhollow-rocketry.example"))});
    }
};

// Widgets are created, so a full application is needed.
QTEST_MAIN(TestModule1)
#include "tst_module1.moc"
