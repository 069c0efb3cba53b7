// The file of remembered printer scales: what is written reads back, a
// missing file is no problem and an unreadable one is; a change keeps the
// lines it does not change and loses none of the changes made side by side;
// nothing that is not a regular file is read. The lines themselves are the
// core's, tested with it.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "linux/cups/printer_scale_store.h"

using namespace quillmere;
using namespace quillmere::linux_edition;

namespace {

// Nobody's ids, the ordinary user that every Debian system has.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// For the superuser, the effective user becomes nobody, who is given the
// paths, until Restore (or the end of the scope); for anyone else, nothing
// changes.
class AsOrdinaryUser {
public:
    // For anyone but the superuser, this returns at once, with Ready true and nothing to restore.
    explicit AsOrdinaryUser(const QStringList& paths) {
        if (::geteuid() != 0) return;
        for (const QString& path : paths)
            if (::chown(QFile::encodeName(path).constData(), kNobody, kNogroup) != 0) ready_ = false;
        // The group is dropped first: once the effective user is no longer 0, the process may not
        // change its group.
        dropped_ = ready_ && ::setegid(kNogroup) == 0 && ::seteuid(kNobody) == 0;
        ready_ = ready_ && dropped_;
    }
    ~AsOrdinaryUser() { Restore(); }
    bool Ready() const { return ready_; }
    // Root is regained before the group, the reverse of the drop, because only root may set the
    // group back. Once the effective user is 0 again, later calls, including the destructor's, do
    // nothing. qFatal stops the run rather than let the remaining tests run as nobody.
    void Restore() const {
        if (dropped_ && ::geteuid() != 0) {
            if (::seteuid(0) != 0 || ::setegid(0) != 0) qFatal("cannot become the superuser again");
        }
    }

private:
    bool ready_ = true;
    bool dropped_ = false;
};

}  // namespace

class PrinterScaleStoreTest : public QObject {
    Q_OBJECT

private slots:
    // The folders in the path do not exist yet, and writing creates them. The ten-digit scale must
    // come back exactly, since QCOMPARE compares the maps with ==.
    void WritesWhatItReadsBack() {
        QTemporaryDir folder;
        const QString file = folder.filePath("config/quillmere/printer-scales");
        const std::map<std::string, PrinterScale> scales{{"Office", {1.0123456789, 0.97}}, {"Hall", {2, 0.5}}};
        std::string why;
        QVERIFY2(WritePrinterScales(file.toStdString(), scales, why), why.c_str());
        const RememberedScales back = ReadPrinterScales(file.toStdString());
        QVERIFY(back.Problems.empty());
        QCOMPARE(back.Scales, scales);
    }

    void WritesNamesWithSpacesThatReadBack() {
        QTemporaryDir folder;
        const QString file = folder.filePath("printer-scales");
        const std::map<std::string, PrinterScale> scales{{"Office Laser 2", {1.01, 0.99}}, {"Hall", {2, 0.5}}};
        std::string why;
        QVERIFY2(WritePrinterScales(file.toStdString(), scales, why), why.c_str());
        const RememberedScales back = ReadPrinterScales(file.toStdString());
        QVERIFY(back.Problems.empty());
        QCOMPARE(back.Scales, scales);
    }

    // Nothing is written, and what the file held stays, when a name would
    // not read back as itself.
    void RefusesANameThatWouldNotReadBack_data() {
        // Each row gives the offending name and the exact reason given for refusing it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("a blank at the end") << "Office "
                                            << "the printer name \"Office \" starts or ends with a blank";
        QTest::newRow("a line break") << "Office\nHall"
                                      << "the printer name \"Office\nHall\" holds a line break";
        QTest::newRow("empty") << ""
                               << "a printer needs a name";
    }
    void RefusesANameThatWouldNotReadBack() {
        QFETCH(QString, name);
        QFETCH(QString, why);
        QTemporaryDir folder;
        const QString file = folder.filePath("printer-scales");
        std::string said;
        // A valid file is written first, so the check can show it survives the refused write.
        QVERIFY2(WritePrinterScales(file.toStdString(), {{"Office", {1.01, 1}}}, said), said.c_str());
        // The valid Hall entry comes alongside the bad name, yet the whole write is refused.
        QVERIFY(!WritePrinterScales(file.toStdString(), {{"Hall", {1, 1}}, {name.toStdString(), {1.02, 1}}}, said));
        QCOMPARE(QString::fromStdString(said), why);
        const RememberedScales back = ReadPrinterScales(file.toStdString());
        QCOMPARE(back.Scales, (std::map<std::string, PrinterScale>{{"Office", {1.01, 1}}}));
    }

    void AMissingFileIsNoProblemAnUnreadableOneIs() {
        QTemporaryDir folder;
        // A missing file reads as no scales and reports no problem.
        QVERIFY(ReadPrinterScales(folder.filePath("none").toStdString()).Problems.empty());
        // A folder where the file should be cannot be read as one.
        const RememberedScales unreadable = ReadPrinterScales(folder.path().toStdString());
        QVERIFY(unreadable.Scales.empty());
        QCOMPARE(unreadable.Problems.size(), std::size_t(1));
    }

    // Comments, unreadable lines and a Windows editor's line ends stay.
    void AChangeKeepsTheLinesItDoesNotChange() {
        QTemporaryDir folder;
        const QString file = folder.filePath("quillmere/printer-scales");
        // CRLF line ends, a comment, a line with decimal commas, and a line with a trailing
        // comment.
        const QByteArray before = "# mine\r\nOffice 1,012 0,994\r\ngood 1.01 1.01\r\nLab 1.01 0.99 # recalibrated\r\n";
        QVERIFY(QDir().mkpath(folder.filePath("quillmere")));
        WriteFile(file, before);
        // Hall is not in the file, so it is added at the end with the file's own CRLF line end.
        // The two lines reported as ignored are still kept.
        ScaleChange change = ChangePrinterScale(file.toStdString(), "Hall", PrinterScale{1.02, 0.98});
        QVERIFY2(change.Done, change.Why.c_str());
        QVERIFY(!change.WasRemembered);
        QCOMPARE(change.Ignored.size(), std::size_t(2));
        QCOMPARE(ReadFile(file), before + "Hall 1.02 0.98\r\n");
        // "GOOD" removes the line for "good", so names match regardless of case. nullopt forgets a
        // printer, and every other line stays as it was.
        change = ChangePrinterScale(file.toStdString(), "GOOD", std::nullopt);
        QVERIFY2(change.Done, change.Why.c_str());
        QVERIFY(change.WasRemembered);
        QCOMPARE(ReadFile(file),
                 QByteArray("# mine\r\nOffice 1,012 0,994\r\nLab 1.01 0.99 # recalibrated\r\nHall 1.02 0.98\r\n"));
    }

    // Each change reads, edits and writes under the lock: none is lost.
    void ChangesSideBySideAreAllKept() {
        // Neither the file nor its folder exists yet. Twenty threads of one process each add a
        // different name, so the lock must hold between threads as well as processes.
        QTemporaryDir folder;
        const QString file = folder.filePath("quillmere/printer-scales");
        constexpr int kQueues = 20;
        std::vector<ScaleChange> changes(kQueues);
        std::vector<std::thread> threads;
        for (int i = 0; i < kQueues; ++i) {
            threads.emplace_back([&, i] {
                // Each thread writes only its own element of the vector.
                changes[i] =
                    ChangePrinterScale(file.toStdString(), "q" + std::to_string(i + 1), PrinterScale{1.01, 0.99});
            });
        }
        for (std::thread& thread : threads) thread.join();
        for (const ScaleChange& change : changes) QVERIFY2(change.Done, change.Why.c_str());
        const RememberedScales back = ReadPrinterScales(file.toStdString());
        QVERIFY(back.Problems.empty());
        // Every one of the 20 names survived.
        QCOMPARE(back.Scales.size(), std::size_t(kQueues));
    }

    // Nothing that could block is opened for reading, nor anything too large
    // read; the file stays as it is.
    void RefusesAFileThatIsNotOurs_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a FIFO") << "fifo"
                                << "cannot be read: it is not a regular file";
        QTest::newRow("a folder") << "folder"
                                  << "cannot be read: it is a folder";
        QTest::newRow("a device") << "device"
                                  << "cannot be read: it is not a regular file";
        QTest::newRow("larger than 64 KiB") << "large"
                                            << "refused: it is larger than 64 KiB";
        QTest::newRow("a line longer than 1 KiB") << "long line"
                                                  << "refused: line 2 is longer than 1 KiB";
    }
    void RefusesAFileThatIsNotOurs() {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        QString file = folder.filePath("printer-scales");
        // Opening a FIFO with no writer would block a plain read, which is what the timer below
        // would catch.
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        if (kind == "folder") QVERIFY(QDir().mkpath(file));
        // /dev/zero is a character device that never ends.
        if (kind == "device") file = "/dev/zero";
        // One byte over the 64 KiB limit.
        if (kind == "large") WriteFile(file, QByteArray(64 * 1024 + 1, '\n'));
        if (kind == "long line") WriteFile(file, "Hall 1 1\n" + QByteArray(2000, 'a') + "\n");
        // Finishing in under 5 s shows that no open or read blocked.
        QElapsedTimer timer;
        timer.start();
        const ScaleFileText read = ReadPrinterScaleText(file.toStdString());
        QCOMPARE(QString::fromStdString(read.Problem), problem);
        QVERIFY(read.Text.empty());
        QVERIFY(timer.elapsed() < 5000);
        // ReadPrinterScales reports that same text as its only problem.
        QCOMPARE(ReadPrinterScales(file.toStdString()).Problems, std::vector<std::string>{problem.toStdString()});
        // No change is attempted on /dev/zero.
        if (kind == "device") return;
        const ScaleChange change = ChangePrinterScale(file.toStdString(), "Hall", PrinterScale{1, 1});
        QVERIFY(!change.Done);
        QCOMPARE(QString::fromStdString(change.Why),
                 "the printer scales in " + file + " " + problem + "; nothing was changed");
        // The oversized file is left byte for byte as it was.
        if (kind == "large") QCOMPARE(ReadFile(file), QByteArray(64 * 1024 + 1, '\n'));
    }

    void AnUnreadableFileChangesNothing() {
        QTemporaryDir folder;
        const QString file = folder.filePath("printer-scales");
        WriteFile(file, "Office 1.01 1\n");
        // Write-only, so the change cannot read the file first.
        QVERIFY(QFile::setPermissions(file, QFile::WriteOwner));
        // The superuser reads a file of any mode: run as an ordinary user,
        // who owns the folder and the file, for the change.
        const AsOrdinaryUser user({folder.path(), file});
        QVERIFY(user.Ready());
        const ScaleChange change = ChangePrinterScale(file.toStdString(), "Hall", PrinterScale{1, 1});
        // As the superuser, setting the mode of a file now owned by nobody needs root back, so the
        // user is restored before the checks.
        user.Restore();
        QVERIFY(!change.Done);
        QCOMPARE(QString::fromStdString(change.Why),
                 "the printer scales in " + file + " cannot be read: Permission denied; nothing was changed");
        // Read permission is given back so ReadFile can show the contents are untouched.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(ReadFile(file), QByteArray("Office 1.01 1\n"));
    }

    // A file where the folder should be.
    void SaysWhyTheFolderCannotBeMade() {
        QTemporaryDir folder;
        // A plain file named config stands where a folder is needed.
        WriteFile(folder.filePath("config"), "");
        const QString file = folder.filePath("config/quillmere/printer-scales");
        const ScaleChange change = ChangePrinterScale(file.toStdString(), "Hall", PrinterScale{1, 1});
        QVERIFY(!change.Done);
        QCOMPARE(QString::fromStdString(change.Why),
                 "cannot make the folder " + folder.filePath("config/quillmere") + ": Not a directory");
        std::string why;
        // Writing the whole file fails at the same folder with the same reason.
        QVERIFY(!WritePrinterScales(file.toStdString(), {{"Hall", {1, 1}}}, why));
        QCOMPARE(QString::fromStdString(why), QString::fromStdString(change.Why));
    }

    // The expected folder uses HOME as a placeholder, which is replaced with the home path when
    // compared.
    void ARelativeConfigFolderIsIgnored_data() {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("folder");
        QTest::newRow("absolute") << QByteArray("/somewhere/config") << "/somewhere/config";
        QTest::newRow("relative") << QByteArray("config") << "HOME/.config";
        QTest::newRow("relative with a dot") << QByteArray("./config") << "HOME/.config";
        QTest::newRow("empty") << QByteArray("") << "HOME/.config";
    }
    void ARelativeConfigFolderIsIgnored() {
        QFETCH(QByteArray, xdg);
        QFETCH(QString, folder);
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        // Both the value and whether it was set are kept, because a set but empty value is one of
        // the cases under test.
        const bool had = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", xdg);
        const QString file = QString::fromStdString(PrinterScaleFile());
        // The variable is put back before QCOMPARE, which returns early on a mismatch.
        if (had)
            qputenv("XDG_CONFIG_HOME", saved);
        else
            qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(file, QString(folder).replace("HOME", QDir::homePath()) + "/quillmere/printer-scales");
    }

private:
    static void WriteFile(const QString& file, const QByteArray& bytes) {
        QFile output(file);
        // Truncate replaces anything already at the path.
        QVERIFY(output.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(output.write(bytes), bytes.size());
    }
    static QByteArray ReadFile(const QString& file) {
        QFile input(file);
        // The marker differs from every content a test expects, so an unreadable file fails the
        // comparison.
        return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray("(unreadable)");
    }
};

QTEST_GUILESS_MAIN(PrinterScaleStoreTest)
#include "tst_printer_scale_store.moc"
