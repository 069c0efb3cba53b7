// Where quillmere-pattern's document goes and what is left when writing
// fails: a file cut short by a size limit leaves the earlier one and exits 3,
// a FIFO (also behind a symlink) is written into and stays a FIFO, "-" is
// standard output with the values on standard error, a full standard output
// is reported, and no display is needed whatever platform is inherited.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "exporter_run.h"
#include "page_measure.h"

using namespace quillmere::testing;

namespace {

// stat follows symlinks, so a symlink to a FIFO also counts as a FIFO.
bool IsFifo(const QString& path) {
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The header must open the bytes, and %%EOF must close them once trailing whitespace is trimmed,
// so a document cut short fails.
bool IsWholePdf(const QByteArray& bytes) { return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF"); }

}  // namespace

class ExportFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // Paths inside the shared folder, which lives as long as the test object.
    QString File(const QString& name) const { return folder_.filePath(name); }

private slots:
    void init() {
        // Every test shares folder_, so it is emptied first. QDir::System also lists FIFOs and
        // broken symlinks, so pipes and links from an earlier test go too.
        for (const QString& name : QDir(folder_.path()).entryList(QDir::Files | QDir::System))
            QFile::remove(File(name));
    }

    // One block of 1024 bytes is less than any pattern's document.
    void SizeLimitLeavesTheEarlierFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("PDF") << "keep.pdf" << QStringList{};
        QTest::newRow("SVG with marks") << "keep.svg" << QStringList{"--marks"};
    }
    void SizeLimitLeavesTheEarlierFile() {
        QFETCH(QString, name);
        QFETCH(QStringList, options);
        QFile earlier(File(name));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // The earlier file holds four known bytes, so any overwrite, even a partial one, shows up.
        earlier.write("old\n");
        earlier.close();
        const ProgramRun run =
            RunPatternProgram(QStringList{"1", "2", "2", "-o", name} + options, folder_.path(), [](QProcess& process) {
                // The modifier runs in the child before exec. With SIGXFSZ ignored, a write past
                // the 1024-byte limit fails with an error that the program can report, instead of
                // a signal ending the child.
                process.setChildProcessModifier([] {
                    std::signal(SIGXFSZ, SIG_IGN);
                    const rlimit limit{1024, 1024};
                    setrlimit(RLIMIT_FSIZE, &limit);
                });
            });
        QUILLMERE_COMPARE_EXIT(run, 3);
        QVERIFY2(run.Err.contains("cannot write"), qPrintable(run.Err));
        QCOMPARE(ReadFile(File(name)), QByteArray("old\n"));
        // The earlier file is the only entry left, hidden ones included, so no partly written
        // temporary file remains.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // The FIFO is read while the program writes; it is never replaced.
    void WritesIntoAFifo_data() {
        QTest::addColumn<bool>("throughSymlink");
        QTest::newRow("the FIFO itself") << false;
        QTest::newRow("a symlink to the FIFO") << true;
    }
    void WritesIntoAFifo() {
        QFETCH(bool, throughSymlink);
        const QString fifo = File("pipe.pdf");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QString target = fifo;
        if (throughSymlink) {
            target = File("link.pdf");
            // The symlink is made at target and points to the FIFO.
            QVERIFY(QFile::link(fifo, target));
        }
        QProcess program;
        program.setWorkingDirectory(folder_.path());
        program.start(PatternProgramPath(), {"1", "2", "2", "-o", QFileInfo(target).fileName()});
        QFile reader(fifo);
        // Opening the read end blocks until the program opens the FIFO to write. readAll then
        // reads until the writer closes it.
        QVERIFY(reader.open(QIODevice::ReadOnly));  // waits for the writer
        const QByteArray pdf = reader.readAll();
        reader.close();
        // The wait comes after reading: the program cannot finish while the pipe is full and
        // unread.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(IsWholePdf(pdf));
        // The FIFO must still be a FIFO, not replaced by a regular file.
        QVERIFY(IsFifo(fifo));
        if (throughSymlink) QVERIFY(QFileInfo(target).isSymLink());
    }

    void DashIsStandardOutput() {
        QProcess program;
        program.setWorkingDirectory(folder_.path());
        program.start(PatternProgramPath(), {"1", "2", "2", "-o", "-"});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        const QByteArray pdf = program.readAllStandardOutput();
        QVERIFY(IsWholePdf(pdf));
        QFile copy(File("copy.pdf"));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(pdf);
        copy.close();
        // The copy on disk exists only because PdfPageCount takes a path.
        QCOMPARE(PdfPageCount(File("copy.pdf")), 1);
        const QString values = QString::fromUtf8(program.readAllStandardError());
        // With the document on standard output, the values go to standard error, one per line; for
        // "1 2 2" one line is exactly "r2 4.12".
        QVERIFY2(values.split('\n').contains("r2 4.12"), qPrintable(values));
        QVERIFY2(values.contains("to standard output"), qPrintable(values));
    }

    void FullStandardOutputIsReported_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("the values of a pattern") << QStringList{"1", "2", "2", "-o", "p.pdf"};
        QTest::newRow("the document itself") << QStringList{"1", "2", "2", "-o", "-"};
    }
    void FullStandardOutputIsReported() {
        QFETCH(QStringList, arguments);
        const ProgramRun run = RunPatternProgram(arguments, folder_.path(), [](QProcess& process) {
            // Every write to /dev/full fails with no space. The three rows cover the help text,
            // the printed values and the document itself.
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
        });
        QUILLMERE_COMPARE_EXIT(run, 3);
        QVERIFY2(run.Err.contains("cannot write standard output"), qPrintable(run.Err));
    }

    // As over ssh or from cron: the desktop's platform inherited, no display.
    void NoDisplayNeeded() {
        const ProgramRun run = RunPatternProgram({"1", "2", "2", "-o", "p.pdf"}, folder_.path(), [](QProcess& process) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // QT_QPA_PLATFORM is xcb with no display variables, so a run that needed a display
            // could not give exit 0 and a one-page PDF.
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            environment.remove(QStringLiteral("DISPLAY"));
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
            process.setProcessEnvironment(environment);
        });
        QUILLMERE_COMPARE_EXIT(run, 0);
        QCOMPARE(PdfPageCount(File("p.pdf")), 1);
    }
};

QTEST_MAIN(ExportFilesTest)
#include "tst_export_files.moc"
