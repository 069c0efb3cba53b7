/*
 * Tests DetachedProgramStarter, which starts a program from a command line with a show style and
 * reports whether it started. A ProbeFixture copies a probe program into a folder under chosen
 * names. The probe writes a marker file when it runs, so a successful start shows up as that
 * marker appearing with the count of arguments the probe received. Rows show that the command line
 * is taken whole as one file name and is not split into arguments or handed to a shell.
 */
#include <sys/wait.h>

#include <QFileInfo>
#include <QTest>
#include <cerrno>

#include "linux/about/program_starter.h"
#include "probe_fixture.h"

using namespace quillmere;
using namespace quillmere::linux_edition;

class TestProgramStarter : public QObject {
    Q_OBJECT

private slots:
    // Runs before every row, so a marker left by an earlier start cannot pass the next check.
    void init() { probe_.ClearMarker(); }

    void start_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("started");
        const QString folder = probe_.Folder();
        QTest::newRow("program") << probe_.CopyProbe(QStringLiteral("probe")) << true;
        QTest::newRow("blanks in folder and name") << probe_.CopyProbe(QStringLiteral("Shared Tools/sys info")) << true;
        // Backslashes in the command line are treated as folder separators: the probe is copied
        // into Tools, and the row names it with a backslash.
        QTest::newRow("backslash as folder separator")
            << QString(probe_.CopyProbe(QStringLiteral("Tools/MSINFO32.EXE")))
                   .replace(QStringLiteral("Tools/"), QStringLiteral("Tools\\"))
            << true;
        QTest::newRow("missing") << folder + QStringLiteral("/missing") << false;
        QTest::newRow("folder") << folder << false;
        QTest::newRow("not runnable") << probe_.CopyProbe(QStringLiteral("plain"), false) << false;
        QTest::newRow("empty") << QString() << false;
        // The whole line, blank included, is one file name, and no such file exists, so the start
        // fails.
        QTest::newRow("program with an argument is one name")
            << probe_.CopyProbe(QStringLiteral("probe")) + QStringLiteral(" --help") << false;
        QTest::newRow("shell characters are part of the name")
            << probe_.CopyProbe(QStringLiteral("probe")) + QStringLiteral(";touch ") + folder +
                   QStringLiteral("/marker")
            << false;
    }
    void start() {
        QFETCH(QString, commandLine);
        QFETCH(bool, started);
        DetachedProgramStarter starter;
        QCOMPARE(starter.Start(commandLine.toLocal8Bit().toStdString(), kShowNormal), started);
        // QTRY_COMPARE polls until the program has run; zero arguments shows that no part of the
        // command line reached it as an argument.
        if (started) QTRY_COMPARE(probe_.Marker(), QByteArray("arguments: 0\n"));
    }

    // The starter comes back while the program still runs, and the program
    // is not left behind as a child of ours.
    void startReturnsAtOnceAndLeavesNoChild() {
        const QString hold = probe_.Folder() + QStringLiteral("/hold");
        QFile(hold).open(QIODevice::WriteOnly);
        // Set before Start so the started probe inherits it and waits while the hold file exists;
        // unset right after so later starts run through.
        qputenv("QUILLMERE_PROBE_HOLD", QFile::encodeName(hold));
        DetachedProgramStarter starter;
        const bool started =
            starter.Start(probe_.CopyProbe(QStringLiteral("probe")).toLocal8Bit().toStdString(), kShowNormal);
        qunsetenv("QUILLMERE_PROBE_HOLD");
        QVERIFY(started);
        QTRY_VERIFY(!probe_.Marker().isEmpty());
        // The marker is written but the .done file is not yet, so Start came back while the
        // program still ran.
        QVERIFY(!QFileInfo::exists(probe_.MarkerPath() + QStringLiteral(".done")));
        errno = 0;
        // With WNOHANG, -1 together with ECHILD means this process has no child processes at all,
        // so the probe is not our child.
        QCOMPARE(::waitpid(-1, nullptr, WNOHANG), -1);
        QCOMPARE(errno, ECHILD);
        // Removing the hold file lets the probe finish, which the .done file then shows.
        QFile::remove(hold);
        QTRY_VERIFY(QFileInfo::exists(probe_.MarkerPath() + QStringLiteral(".done")));
    }

private:
    ProbeFixture probe_;
};

QTEST_GUILESS_MAIN(TestProgramStarter)
#include "tst_program_starter.moc"
