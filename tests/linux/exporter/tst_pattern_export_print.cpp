// --print: the sheets go to the default printer, or to the queue named by
// --printer, of a CUPS server of the test's own, on the queue's own paper;
// CUPS's answer decides the exit status.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <functional>
#include <memory>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cups_server.h"
#include "exporter_run.h"
#include "page_measure.h"

using namespace quillmere::testing;

namespace {

// Nobody's ids, the ordinary user that every Debian system has.
constexpr uid_t kNobody = 65534;
// Both ids serve twice: chown hands the store to them, and BecomeNobody switches the child to
// them, so the two must stay in step.
constexpr gid_t kNogroup = 65534;

// In the child, before the program starts: it cannot come back.
void BecomeNobody() {
    // Supplementary groups and the group go first, because once setuid drops root the process may
    // no longer change them. On any failure the child leaves with 126 through _exit, which runs no
    // exit handlers and flushes no buffers copied from the parent, and the test then sees 126
    // where it expects 3.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0) ::_exit(126);
}

}  // namespace

// Every slot shares one CUPS server, started in initTestCase. Queues added by any slot stay for
// the later ones, and every run writes its output files into folder_.
class PatternExportPrintTest : public QObject {
    Q_OBJECT

    CupsServer server_;
    // Working folder of every run, so files such as office.pdf stay here across slots;
    // RefusesSizesBeyondTheBounds lists it before and after each run to show that nothing new
    // appeared.
    QTemporaryDir folder_;

    // Sets no environment of its own, so the store this run uses depends on what the process
    // environment holds, which RemembersTheScaleOfAPrinter sets with qputenv.
    ProgramRun Run(const QStringList& arguments) const { return RunPatternProgram(arguments, folder_.path()); }
    // Run with the printer scales of the configuration folder.
    ProgramRun Run(const QStringList& arguments, const QString& config) const {
        // The callback gets the QProcess and replaces its whole environment with WithConfig's, so
        // the store lies under config rather than the user's own folder.
        return RunPatternProgram(arguments, folder_.path(),
                                 [&](QProcess& program) { program.setProcessEnvironment(WithConfig(config)); });
    }
    // Copies this process's environment and overrides XDG_CONFIG_HOME alone, so PATH and the CUPS
    // settings still reach the child; the store then lies at <config>/quillmere/printer-scales.
    static QProcessEnvironment WithConfig(const QString& config) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config);
        return environment;
    }
    // Makes the quillmere folder, then truncates and writes the store; comparing the count written
    // with the size catches a short write. A failed QVERIFY returns from this helper only, with
    // the failure recorded.
    static void WriteStore(const QTemporaryDir& config, const QByteArray& bytes) {
        QVERIFY(QDir().mkpath(config.filePath("quillmere")));
        QFile file(config.filePath("quillmere/printer-scales"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // A file that cannot be opened yields the text "(unreadable)" rather than an empty array, so
    // it can never pass as an emptied store in a QCOMPARE.
    static QByteArray ReadStore(const QTemporaryDir& config) {
        QFile file(config.filePath("quillmere/printer-scales"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    // The first page of what --print sent to the queue.
    QImage PrintOn(const QString& queue, const QStringList& extra, QString* err = nullptr) const {
        // Counted before the run, so the wait below looks for exactly one new job on this queue.
        const qsizetype before = server_.JobFiles(queue).size();
        // The pattern is always 1 2 2, so two images differ only through the extra flags and the
        // remembered scale.
        const ProgramRun run = Run(QStringList{"1", "2", "2", "--print", "--printer", queue} + extra);
        // Filled before the exit check, so a caller sees the program's message even when nothing
        // was printed.
        if (err) *err = run.Err;
        // A failed run gives a null image; callers compare images with ==, and
        // RemembersTheScaleOfAPrinter first checks that its references are not null.
        if (run.ExitCode != 0) return {};
        // QTRY_COMPARE_WITH_TIMEOUT leaves through a bare return on failure, which this
        // QImage-returning method cannot hold; the void lambda takes that return, and QTest still
        // records the failure.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles(queue).size(), before + 1, 30000); }();
        // The last job file is taken as the one this run sent.
        const QList<QImage> pages = RasterisePdfPages(server_.JobFiles(queue).last());
        // A job that rasterises to no pages gives a null image, never an out-of-range read.
        return pages.isEmpty() ? QImage() : pages.first();
    }

private slots:
    // Server setup for the whole run; UseForThisProcess comes before Start and before any queue is
    // added.
    void initTestCase() {
        server_.UseForThisProcess();
        QString why;
        // A failure here stops the test case before any test slot runs.
        QVERIFY2(server_.Start(why), qPrintable("the test's CUPS server did not start: " + why));
        // Supplies the refusing, paused and failing queues that the rows of
        // SaysWhatThePrinterAnswered name.
        QVERIFY2(server_.AddTroubledQueues(why), qPrintable(why));
        // Office's paper is A4, the default queue's Letter.
        QVERIFY2(server_.AddQueue("Office", CupsServer::QueueKind::CaptureA4, why), qPrintable(why));
        // The paper of this queue is what LabelPrinterPaperIsRefused expects to be refused.
        QVERIFY2(server_.AddQueue("labels", CupsServer::QueueKind::LabelPrinter, why), qPrintable(why));
        // Its jobs are PostScript, so the bar and pipe tests read them with RasterisePostScript,
        // not RasterisePdfPages.
        QVERIFY2(server_.AddQueue("postscript", CupsServer::QueueKind::PostScriptCapture, why), qPrintable(why));
    }

    // out and err are regular expressions searched with contains, so "^$" demands an empty stream
    // and a trailing "\n$" the last line. received says whether exactly one new job file must
    // appear on queue.
    void SaysWhatThePrinterAnswered_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QString>("queue");
        QTest::addColumn<bool>("received");
        // Every row except the calibration sheet draws the same 1 2 2 pattern.
        const QStringList pattern{"1", "2", "2", "--print"};
        QTest::newRow("a named queue, on its own paper")
            << pattern + QStringList{"--printer", "Office"} << 0
            << "1 sheet of a4 paper, landscape, 1 row by 1 column, to printer Office as job \\d+\n$"
            << "^$"
            << "Office" << true;
        // With --wait the exit status waits for the job's end; here it completes, so 0.
        QTest::newRow("waited for until completed")
            << pattern + QStringList{"--printer", "Office", "--wait"} << 0 << "to printer Office as job \\d+\n$"
            << "^$"
            << "Office" << true;
        // Status 3 is the printer's refusal; no job file may appear.
        QTest::newRow("a queue that refuses jobs")
            << pattern + QStringList{"--printer", "refusing"} << 3 << "^$"
            << "^quillmere-pattern: the pattern was not printed: the printer refusing is not accepting jobs\n$"
            << "refusing" << false;
        // An unknown queue also gives 3, with nothing sent anywhere.
        QTest::newRow("a queue that is not there")
            << pattern + QStringList{"--printer", "nowhere"} << 3 << "^$"
            << "^quillmere-pattern: the pattern was not printed: there is no printer nowhere\n$"
            << "nowhere" << false;
        // A paused queue accepts and holds the job, so the status is 0 and a warning goes to
        // stderr, yet no job file appears while the queue stays paused.
        QTest::newRow("a paused queue keeps the job")
            << pattern + QStringList{"--printer", "paused"} << 0 << "to printer paused as job \\d+\n$"
            << "^quillmere-pattern: the printer paused is paused: job \\d+ prints when it is resumed\n$"
            << "paused" << false;
        // Still queued, it prints on resume: not called unprinted.
        QTest::newRow("waited for on a paused queue")
            << pattern + QStringList{"--printer", "paused", "--wait"} << 4 << "to printer paused as job \\d+\n$"
            << "^quillmere-pattern: job \\d+ waits on the printer paused, which is stopped.*; it prints when the "
               "printer is resumed\n$"
            << "paused" << false;
        // Without --wait the status reports only the acceptance, which succeeded; the aborted job
        // leaves no captured file.
        QTest::newRow("taken, then aborted by a failing backend: fine without --wait")
            << pattern + QStringList{"--printer", "failing"} << 0 << "to printer failing as job \\d+\n$"
            << "^$"
            << "failing" << false;
        // Waiting, the program sees the abort and exits 3; err carries no ^, so the prefix before
        // the message is free.
        QTest::newRow("taken, then aborted by a failing backend, waited for")
            << pattern + QStringList{"--printer", "failing", "--wait"} << 3 << "to printer failing as job \\d+\n$"
            << "the pattern was not printed: the printer failing aborted job \\d+"
            << "failing" << false;
        // The calibration sheet takes Office's A4 as the patterns do.
        QTest::newRow("the calibration sheet") << QStringList{"--calibrate", "--print", "--printer", "Office"} << 0
                                               << "on a4 paper, to printer Office as job \\d+\n$"
                                               << "^$"
                                               << "Office" << true;
    }
    // Runs without a config folder of its own, then checks status, both streams and the job count
    // on the named queue.
    void SaysWhatThePrinterAnswered() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QString, queue);
        QFETCH(bool, received);
        const qsizetype before = server_.JobFiles(queue).size();
        const ProgramRun run = RunPatternProgram(arguments, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, exitCode);
        QVERIFY2(run.Out.contains(QRegularExpression(out)), qPrintable(run.Out));
        QVERIFY2(run.Err.contains(QRegularExpression(err)), qPrintable(run.Err));
        // CUPS hands the file over after the program has exited, so a received job is polled for
        // up to 30 s; an absent one is checked once, straight away.
        if (received)
            QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles(queue).size(), before + 1, 30000);
        else
            QCOMPARE(server_.JobFiles(queue).size(), before);
    }

    // Factors remembered per printer apply to every print on it, unless the
    // command line gives its own; forgotten or damaged, the print is 1:1.
    void RemembersTheScaleOfAPrinter() {
        // A fresh store folder for this slot alone.
        QTemporaryDir config;
        // PrintOn and the one-argument Run set no environment, so the store they use comes from
        // this process's XDG_CONFIG_HOME; it is unset at the end of the slot.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        // The 1:1 reference.
        const QImage plain = PrintOn("Office", {});
        // The reference at 1.03 across and 0.96 along, given on the command line.
        const QImage scaled = PrintOn("Office", {"--scale-x", "1.03", "--scale-y", "0.96"});
        // The two must both exist and differ, or the equalities below would prove nothing.
        QVERIFY(!plain.isNull() && !scaled.isNull() && plain != scaled);

        // Remembering sends nothing to print; it only writes the store.
        ProgramRun run = Run({"--remember-scale", "--scale-x", "1.03", "--scale-y", "0.96", "--printer", "Office"});
        QUILLMERE_COMPARE_EXIT(run, 0);
        QCOMPARE(run.Out, QStringLiteral("Remembered --scale-x 1.03 --scale-y 0.96 for printer Office.\n"));
        // The file lies at quillmere/printer-scales under XDG_CONFIG_HOME.
        QVERIFY(QFile::exists(config.filePath("quillmere/printer-scales")));
        QCOMPARE(Run({"--show-scale"}).Out, QStringLiteral("Office: --scale-x 1.03 --scale-y 0.96\n"));
        // With no flags, the remembered factors give exactly the command-line image.
        QVERIFY(PrintOn("Office", {}) == scaled);
        // The command line wins for the axis it names.
        QVERIFY(PrintOn("Office", {"--scale-x", "1"}) == PrintOn("Office", {"--scale-x", "1", "--scale-y", "0.96"}));
        // A file made for the printer is made at its scale.
        QVERIFY(Run({"1", "2", "2", "-o", "for-office.pdf", "--printer", "Office"}).ExitCode == 0);
        // value(0) gives a null image when the PDF has no pages, so an empty file fails the
        // comparison instead of reading out of range.
        QVERIFY(RasterisePdfPages(QDir(folder_.path()).filePath("for-office.pdf")).value(0) == scaled);

        // The default printer, marked as such.
        QCOMPARE(Run({"--remember-scale", "--scale-x", "1.01", "--scale-y", "1.02"}).Out,
                 QStringLiteral("Remembered --scale-x 1.01 --scale-y 1.02 for printer pattern-capture.\n"));
        // One line per printer, Office first; the default queue's line carries the marker.
        QCOMPARE(Run({"--show-scale"}).Out, QStringLiteral("Office: --scale-x 1.03 --scale-y 0.96\n"
                                                           "pattern-capture: --scale-x 1.01 --scale-y 1.02 (the "
                                                           "default printer)\n"));

        // Forgetting removes Office's line alone; pattern-capture's factors stay.
        run = Run({"--forget-scale", "--printer", "Office"});
        QCOMPARE(run.Out, QStringLiteral("Forgot the scale of printer Office.\n"));
        // With the line gone, a print is 1:1 again.
        QVERIFY(PrintOn("Office", {}) == plain);
        // A second forget still succeeds, saying that nothing was there.
        QCOMPARE(Run({"--forget-scale", "--printer", "Office"}).Out,
                 QStringLiteral("No scale was remembered for printer Office.\n"));

        // A line whose y factor is not a number is damaged.
        QFile damaged(config.filePath("quillmere/printer-scales"));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("Office 1.03 x\n");
        damaged.close();
        QString err;
        // The damaged line is ignored, so the print is at 1:1, and stderr names the file, the line
        // number, the bad word and the printer.
        QVERIFY(PrintOn("Office", {}, &err) == plain);
        QCOMPARE(err, "quillmere-pattern: ignored in " + damaged.fileName() +
                          ": line 1: \"x\" is not a number, for Office\n");
        // Without this the setting would reach every later slot's runs.
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Runs side by side each read, change and write the file in turn: no
    // printer's factors are lost.
    void RemembersScalesSideBySide() {
        QTemporaryDir config;
        // Twenty runs at once give the overlapping writes a chance to clash.
        constexpr int kQueues = 20;
        QString why;
        for (int i = 1; i <= kQueues; ++i) {
            // Field width 2, base 10, padded with '0': i = 7 gives "q07", and the same format
            // names each queue below.
            const QString queue = QStringLiteral("q%1").arg(i, 2, 10, QLatin1Char('0'));
            // The queues are added to the shared server and remain there for later slots.
            QVERIFY2(server_.AddQueue(queue, CupsServer::QueueKind::Capture, why), qPrintable(why));
        }
        // QProcess can be neither copied nor moved, so the vector holds pointers.
        std::vector<std::unique_ptr<QProcess>> runs;
        // All runs are started before any is awaited, so their reads and writes of the one store
        // overlap.
        for (int i = 1; i <= kQueues; ++i) {
            auto& run = runs.emplace_back(std::make_unique<QProcess>());
            run->setWorkingDirectory(folder_.path());
            run->setProcessEnvironment(WithConfig(config.path()));
            // Each run differs only in its queue, so each must leave exactly its own line.
            run->start(PatternProgramPath(), {"--remember-scale", "--scale-x", "1.01", "--scale-y", "0.99", "--printer",
                                              QStringLiteral("q%1").arg(i, 2, 10, QLatin1Char('0'))});
        }
        // Each run gets up to 60 s; a failed run shows its stderr.
        for (auto& run : runs) {
            QVERIFY(run->waitForFinished(60000));
            QVERIFY2(run->exitCode() == 0, run->readAllStandardError().constData());
        }
        QFile file(config.filePath("quillmere/printer-scales"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Splitting on '\n' leaves an empty last element after the final line end.
        const QList<QByteArray> lines = file.readAll().split('\n');
        // The header, a line for each queue, and nothing after the last line end.
        QCOMPARE(lines.size(), kQueues + 2);
        // Every queue's line must be present exactly as written, for example "q07 1.01 0.99".
        for (int i = 1; i <= kQueues; ++i)
            QVERIFY2(lines.contains(QStringLiteral("q%1 1.01 0.99").arg(i, 2, 10, QLatin1Char('0')).toUtf8()),
                     qPrintable(QString::number(i)));
    }

    // A change keeps every line it does not change; names are CUPS's,
    // without case.
    void KeepsTheLinesItDoesNotChange() {
        QTemporaryDir config;
        // A comment line, Office with comma decimals, good twice, and Lab with a trailing comment:
        // each must survive changes to other lines.
        const QByteArray before =
            "# mine\nOffice 1,012 0,994\ngood 1.01 1.01\ngood 1.02 1.02\nLab 1.01 0.99 # recalibrated\n";
        WriteStore(config, before);
        // Only the Office line is rewritten, now with point decimals; the order, the duplicates
        // and Lab's comment stay.
        ProgramRun run =
            Run({"--remember-scale", "--scale-x", "1.03", "--scale-y", "0.96", "--printer", "Office"}, config.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QCOMPARE(ReadStore(config), QByteArray("# mine\nOffice 1.03 0.96\ngood 1.01 1.01\ngood 1.02 1.02\n"
                                               "Lab 1.01 0.99 # recalibrated\n"));
        // GOOD matches both good lines without case, and both go.
        run = Run({"--forget-scale", "--printer", "GOOD"}, config.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        // The report echoes the name as typed.
        QCOMPARE(run.Out, QStringLiteral("Forgot the scale of printer GOOD.\n"));
        QCOMPARE(ReadStore(config), QByteArray("# mine\nOffice 1.03 0.96\nLab 1.01 0.99 # recalibrated\n"));
        // office matches Office the same way, leaving the comment and Lab.
        run = Run({"--forget-scale", "--printer", "office"}, config.path());
        QCOMPARE(run.Out, QStringLiteral("Forgot the scale of printer office.\n"));
        QCOMPARE(ReadStore(config), QByteArray("# mine\nLab 1.01 0.99 # recalibrated\n"));
    }

    // What cannot be taken whole is changed in nothing, and nothing blocks.
    void RefusesAStoreThatCannotBeTaken_data() {
        // problem is the text after the file name in every message the slot checks.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a FIFO") << "fifo"
                                << "cannot be read: it is not a regular file";
        QTest::newRow("a folder") << "folder"
                                  << "cannot be read: it is a folder";
        // Over the 64 KiB limit even when the first line is valid.
        QTest::newRow("larger than 64 KiB") << "large"
                                            << "refused: it is larger than 64 KiB";
        // Over the 1 KiB line limit, though a valid line follows.
        QTest::newRow("a line longer than 1 KiB") << "long line"
                                                  << "refused: line 1 is longer than 1 KiB";
    }
    // Builds one kind of unusable store, then shows that showing, remembering and drawing all give
    // the same reason and leave it as it was.
    void RefusesAStoreThatCannotBeTaken() {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QTemporaryDir config;
        const QString file = config.filePath("quillmere/printer-scales");
        // The folder exists in every case, so only the store itself is unusable.
        QVERIFY(QDir().mkpath(config.filePath("quillmere")));
        // Opening a FIFO for reading waits for a writer, and none ever comes, so every run here
        // must finish without doing so.
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        if (kind == "folder") QVERIFY(QDir().mkpath(file));
        // replace(0, 0, ...) inserts at the start: a valid first line, then 1 MiB of filler.
        if (kind == "large") WriteStore(config, QByteArray(1024 * 1024, 'a').replace(0, 0, "Office 1 1\n"));
        // A 2000-byte first line, then a valid one, so the refusal is of the whole file.
        if (kind == "long line") WriteStore(config, QByteArray(2000, 'a') + "\nOffice 1 1\n");
        // Kept to show afterwards that the store's kind and size are unchanged.
        const QFileInfo before(file);

        // Showing an unusable store is status 3.
        ProgramRun run = Run({"--show-scale"}, config.path());
        QUILLMERE_COMPARE_EXIT(run, 3);
        QCOMPARE(run.Err, "quillmere-pattern: the printer scales in " + file + " " + problem + "\n");
        // Remembering is refused before any write, hence "nothing was changed" and no output.
        run = Run({"--remember-scale", "--scale-x", "1.01", "--scale-y", "1", "--printer", "Office"}, config.path());
        QUILLMERE_COMPARE_EXIT(run, 3);
        QCOMPARE(run.Err,
                 "quillmere-pattern: the printer scales in " + file + " " + problem + "; nothing was changed\n");
        QCOMPARE(run.Out, QString());
        const QFileInfo after(file);
        // For the FIFO and the folder the sizes compare as the file system gives them, before and
        // after.
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.size(), before.size());
        // A print goes on at 1:1, and says why.
        run = Run({"1", "2", "2", "-o", "store.pdf", "--printer", "Office"}, config.path());
        // Drawing is not stopped by the store; it only warns.
        QUILLMERE_COMPARE_EXIT(run, 0);
        QCOMPARE(run.Err, "quillmere-pattern: ignored in " + file + ": " + problem + "\n");
    }

    // The superuser reads a file of any mode: run as such, the program runs
    // as nobody, who is given the folder and the file.
    void AnUnreadableStoreChangesNothing() {
        QTemporaryDir config;
        // The only line that --forget-scale could remove.
        WriteStore(config, "good 1.01 1.01\n");
        const QString file = config.filePath("quillmere/printer-scales");
        // Mode 0200: the owner may write the store but not read it.
        QVERIFY(QFile::setPermissions(file, QFile::WriteOwner));
        // The superuser reads regardless of mode bits, so only then is ownership handed over and
        // the child made nobody.
        const bool superuser = ::geteuid() == 0;
        if (superuser) {
            // The temporary folder, the quillmere folder and the store all pass to nobody, so the
            // child can reach the store and is stopped by its mode alone.
            for (const QString& path : {config.path(), config.filePath("quillmere"), file})
                QCOMPARE(::chown(QFile::encodeName(path).constData(), kNobody, kNogroup), 0);
        }
        const ProgramRun run =
            RunPatternProgram({"--forget-scale", "--printer", "good"}, config.path(), [&](QProcess& program) {
                program.setProcessEnvironment(WithConfig(config.path()));
                // Qt runs the modifier in the child after fork and before exec.
                if (superuser) program.setChildProcessModifier(BecomeNobody);
            });
        // Read permission returns before any check, so it is restored even if a check below fails
        // and leaves the slot, and ReadStore can read the file.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        QUILLMERE_COMPARE_EXIT(run, 3);
        QCOMPARE(run.Err, "quillmere-pattern: the printer scales in " + file +
                              " cannot be read: Permission denied; nothing was changed\n");
        // The good line is still there: a store that cannot be read is never rewritten.
        QCOMPARE(ReadStore(config), QByteArray("good 1.01 1.01\n"));
    }

    // Bytes of the file reach the terminal escaped, never as its controls.
    void ShowsTheFilesBytesEscaped() {
        QTemporaryDir config;
        WriteStore(config, "Off\x1b]0;owned\x07ice 1.01 x\x1b[2J\nHall\x1b[31m 1.01 1\n");
        const ProgramRun run = Run({"--show-scale"}, config.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        // The valid line is shown with its escape byte written as \x1b, never sent raw.
        QCOMPARE(run.Out, QStringLiteral("Hall\\x1b[31m: --scale-x 1.01 --scale-y 1\n"));
        // The warning escapes the bad value and the printer's name the same way, \x07 included.
        QCOMPARE(run.Err, "quillmere-pattern: ignored in " + config.filePath("quillmere/printer-scales") +
                              ": line 1: \"x\\x1b[2J\" is not a number, for Off\\x1b]0;owned\\x07ice\n");
    }

    // A file where the folder should be.
    void SaysWhyTheFolderCannotBeMade() {
        QTemporaryDir config;
        // A plain file named quillmere stands where the folder must be made.
        QFile blocking(config.filePath("quillmere"));
        QVERIFY(blocking.open(QIODevice::WriteOnly));
        blocking.close();
        const ProgramRun run =
            Run({"--remember-scale", "--scale-x", "1.01", "--scale-y", "1", "--printer", "Office"}, config.path());
        QUILLMERE_COMPARE_EXIT(run, 3);
        // Status 3, with the system's reason for the failing mkdir.
        QCOMPARE(run.Err,
                 "quillmere-pattern: cannot make the folder " + config.filePath("quillmere") + ": Not a directory\n");
    }

    // The XDG rules: a relative XDG_CONFIG_HOME is ignored, for ~/.config.
    void IgnoresARelativeConfigFolder() {
        // Uses QProcess directly, since neither Run overload can also set HOME.
        QTemporaryDir home;
        // "config" is relative, and so must be ignored.
        QProcessEnvironment environment = WithConfig("config");
        environment.insert("HOME", home.path());
        QProcess program;
        // A relative path honoured would resolve here, which the last check rules out.
        program.setWorkingDirectory(folder_.path());
        program.setProcessEnvironment(environment);
        program.start(PatternProgramPath(),
                      {"--remember-scale", "--scale-x", "1.01", "--scale-y", "1", "--printer", "Office"});
        QVERIFY(program.waitForFinished(60000));
        QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
        // The store lands under HOME's .config instead.
        QVERIFY(QFile::exists(home.filePath(".config/quillmere/printer-scales")));
        QVERIFY(!QFile::exists(QDir(folder_.path()).filePath("config")));
    }

    void RefusesScaleCommandsThatMakeNoSense_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("remember without factors") << QStringList{"--remember-scale", "--scale-x", "1.01"}
                                                  << "--remember-scale needs both --scale-x and --scale-y";
        QTest::newRow("remember and draw")
            << QStringList{"1", "2", "2", "--print", "--remember-scale"} << "draw nothing";
        QTest::newRow("forget with factors")
            << QStringList{"--forget-scale", "--scale-x", "1.01"} << "the factors go with --remember-scale only";
        // 2.5 lies above the accepted range of 0.5 to 2.
        QTest::newRow("a factor out of range") << QStringList{"--remember-scale", "--scale-x", "2.5", "--scale-y", "1"}
                                               << "--scale-x needs a factor from 0.5 to 2";
    }
    // Status 2 is a misuse of the command line; the message is matched as a substring.
    void RefusesScaleCommandsThatMakeNoSense() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const ProgramRun run = Run(arguments);
        QUILLMERE_COMPARE_EXIT(run, 2);
        QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
    }

    void RemembersNothingForAPrinterThatIsNotThere() {
        // Remembering asks CUPS for the printer first, so an unknown name is status 3 and nothing
        // is stored.
        const ProgramRun run = Run({"--remember-scale", "--scale-x", "1", "--scale-y", "1", "--printer", "nowhere"});
        QUILLMERE_COMPARE_EXIT(run, 3);
        QCOMPARE(run.Err, QStringLiteral("quillmere-pattern: there is no printer nowhere\n"));
    }

    // A file made for a printer takes its paper, and prints nothing.
    void AFileForANamedPrinterTakesItsPaper() {
        // Counted so that writing a file is shown to send no job.
        const qsizetype before = server_.JobFiles("Office").size();
        const ProgramRun run =
            RunPatternProgram({"1", "2", "2", "-o", "office.pdf", "--printer", "Office"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        // a4 here is Office's paper, not the default queue's Letter.
        QVERIFY2(run.Out.contains("1 sheet of a4 paper, landscape, 1 row by 1 column, to office.pdf\n"),
                 qPrintable(run.Out));
        QVERIFY(QFile::exists(QDir(folder_.path()).filePath("office.pdf")));
        QCOMPARE(server_.JobFiles("Office").size(), before);
    }

    // A printer's factors belong to its paper as it feeds. Printed through
    // CUPS's filters onto the upright Letter of a PostScript printer, the
    // landscape sheet's 4 in and 100 mm bars measure --scale-x across the
    // paper's short side and --scale-y along its long side, as the
    // calibration sheet's bars do.
    void PrintedBarsFollowThePapersSides_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        QTest::newRow("a landscape sheet") << QStringList{"1", "2", "2", "--marks"} << ", landscape, ";
        QTest::newRow("the calibration sheet, upright")
            << QStringList{"--calibrate"} << "Calibration sheet with a bar of";
    }
    void PrintedBarsFollowThePapersSides() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        // Must equal the --scale-x and --scale-y values passed below; change them together.
        constexpr double kAcross = 1.05, kAlong = 0.95;
        const qsizetype before = server_.JobFiles("postscript").size();
        const ProgramRun run = Run(
            arguments + QStringList{"--print", "--printer", "postscript", "--scale-x", "1.05", "--scale-y", "0.95"});
        QUILLMERE_COMPARE_EXIT(run, 0);
        QVERIFY2(run.Out.contains(said), qPrintable(run.Out));
        QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles("postscript").size(), before + 1, 30000);
        // Ghostscript renders the captured PostScript at kRasterDpi.
        const QImage page = RasterisePostScript(server_.JobFiles("postscript").last(), kRasterDpi);
        QVERIFY2(!page.isNull(), "Ghostscript did not render the job");
        // Upright Letter, 8.5 by 11 in; at 100 dpi that is 850 by 1100 pixels, int() truncating
        // any fraction of the width.
        QCOMPARE(page.size(), QSize(int(8.5 * kRasterDpi), 11 * kRasterDpi));
        // Runs of ink found along the short side and the long side, as the flag picks.
        const QList<int> shortSide = InkRuns(page, true);
        const QList<int> longSide = InkRuns(page, false);
        if (arguments.first() == "--calibrate") {
            // Its bars as long as its own words say, stretched.
            const QRegularExpressionMatch bars =
                QRegularExpression("a bar of (\\d+) mm across and one of (\\d+) mm down").match(run.Out);
            const double acrossMm = bars.captured(1).toDouble(), downMm = bars.captured(2).toDouble();
            QVERIFY2(acrossMm > 100 && downMm > 100, qPrintable(run.Out));
            // Pixels expected = mm / 25.4 × 1.05 × dpi + 1, with 2 as the allowance passed to
            // HasRunOf.
            QVERIFY(HasRunOf(shortSide, acrossMm / 25.4 * kAcross * kRasterDpi + 1, 2));
            QVERIFY(HasRunOf(longSide, downMm / 25.4 * kAlong * kRasterDpi + 1, 2));
            return;
        }
        // 4 in and 100 mm (about 3.937 in) each appear on both sides: for 4 in at 100 dpi, 4 ×
        // 1.05 × 100 + 1 = 421 across and 4 × 0.95 × 100 + 1 = 381 along.
        for (const double inches : {4.0, 100 / 25.4}) {
            QVERIFY2(HasRunOf(shortSide, inches * kAcross * kRasterDpi + 1, 2), qPrintable(QString::number(inches)));
            QVERIFY2(HasRunOf(longSide, inches * kAlong * kRasterDpi + 1, 2), qPrintable(QString::number(inches)));
        }
    }

    // The README's pipe to lp, under a locale whose paper is A4, to a Letter
    // printer through CUPS's own PDF filter. With the printer named on both
    // sides the PDF is on its Letter, and prints as --print prints it, at
    // full size; on the locale's A4, CUPS fits the page to its Letter, and
    // the pattern comes out smaller.
    void ThePipeToLpPrintsAtFullSize_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("fullSize");
        // Quoted for sh, since the command runs through sh -c.
        const QString program = PatternProgramPath();
        QTest::newRow("the printer named on both sides")
            << "'" + program + "' 1 2 2 --printer postscript -o - | lp -d postscript" << true;
        // Without --printer the PDF takes the locale's paper.
        QTest::newRow("on the locale's paper") << "'" + program + "' 1 2 2 -o - | lp -d postscript" << false;
    }
    void ThePipeToLpPrintsAtFullSize() {
        QFETCH(QString, command);
        QFETCH(bool, fullSize);
        // Counts, runs the print, waits for one new PostScript job and returns its box of ink; any
        // failure gives an empty QRect for the checks that follow.
        const auto jobBox = [&](const std::function<bool()>& print) {
            const qsizetype before = server_.JobFiles("postscript").size();
            if (!print()) return QRect();
            // The lambda takes the bare return of a failing QTRY; the count is checked again
            // below, because that return does not leave jobBox.
            [&] { QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles("postscript").size(), before + 1, 30000); }();
            if (server_.JobFiles("postscript").size() != before + 1) return QRect();
            const QImage page = RasterisePostScript(server_.JobFiles("postscript").last(), kRasterDpi);
            // The same lambda pattern lets QCOMPARE fail without returning a QImage from a QRect
            // lambda.
            [&] { QCOMPARE(page.size(), QSize(int(8.5 * kRasterDpi), 11 * kRasterDpi)); }();
            return InkBox(page);
        };
        // The reference: --print on the same queue.
        const QRect printed = jobBox([&] {
            return Run({"1", "2", "2", "--print", "--printer", "postscript"}).ExitCode == 0;
        });
        // Shows a real pattern was found before sizes are compared.
        QVERIFY(printed.width() > 500 && printed.height() > 500);
        const QRect piped = jobBox([&] {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("LC_ALL", "C.UTF-8");  // A4
            QProcess shell;
            shell.setWorkingDirectory(folder_.path());
            shell.setProcessEnvironment(environment);
            // The shell's status is that of lp, the last command of the pipe.
            shell.start("sh", {"-c", command});
            const bool done = shell.waitForFinished(60000) && shell.exitCode() == 0;
            // The shell's stderr is shown when the pipe fails or times out.
            if (!done) qWarning("%s", shell.readAllStandardError().constData());
            return done;
        });
        QVERIFY(!piped.isEmpty());
        const QString sizes = QStringLiteral("%1 x %2 piped, %3 x %4 printed")
                                  .arg(piped.width())
                                  .arg(piped.height())
                                  .arg(printed.width())
                                  .arg(printed.height());
        // Named on both sides, the piped pattern matches the printed one within 2 pixels on each
        // side.
        if (fullSize) {
            QVERIFY2(std::abs(piped.width() - printed.width()) <= 2 && std::abs(piped.height() - printed.height()) <= 2,
                     qPrintable(sizes));
        } else {
            // Fitting A4's 297 mm height onto Letter's 279.4 mm scales by about 0.94, well under
            // the 0.97 bound on both sides.
            QVERIFY2(piped.width() < 0.97 * printed.width() && piped.height() < 0.97 * printed.height(),
                     qPrintable(sizes));
        }
    }

    void PrintsEverySheetOnTheDefaultPrinter() {
        // JobFiles() with no queue counts the default queue's jobs.
        const qsizetype before = server_.JobFiles().size();
        // A 12 by 10 pattern needs 2 rows by 3 columns of Letter sheets, so 6 sheets.
        const ProgramRun run = RunPatternProgram({"1", "12", "10", "--print"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QVERIFY2(
            run.Out.contains(QRegularExpression(
                "6 sheets of letter paper, landscape, 2 rows by 3 columns, after a page with their layout, to printer "
                "pattern-capture as job \\d+\n")),
            qPrintable(run.Out + run.Err));
        QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles().size(), before + 1, 30000);
        const QList<QImage> pages = RasterisePdfPages(server_.JobFiles().last());
        QCOMPARE(pages.size(), 7);  // the layout, then the sheets
        // The queue cannot print within its hardware margins, the widest of
        // which is kept clear on every side; the frame ends on that margin,
        // whose dot it may touch.
        const int clear = qFloor(CupsServer::kMarginTopPoints / 72 * kRasterDpi) - 1;
        for (const QImage& page : pages) {
            // Landscape Letter, 11 by 8.5 in.
            QCOMPARE(page.size(), QSize(11 * kRasterDpi, int(8.5 * kRasterDpi)));
            // Scans the whole border band of every page; the first inked pixel fails with its
            // coordinates.
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    if (x < clear || y < clear || x >= page.width() - clear || y >= page.height() - clear)
                        if (IsBlackInk(page, x, y)) QFAIL(qPrintable(QStringLiteral("ink at (%1, %2)").arg(x).arg(y)));
        }
    }

    // A label printer: its paper cannot hold the margins and bands, nor the
    // calibration bars. Refused, and nothing is sent.
    void LabelPrinterPaperIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Matched at the end of stderr, after the paper's size that the program names.
        QTest::newRow("a pattern") << QStringList{"1", "2", "2", "--print", "--printer", "labels"}
                                   << "in shared by the sheets leave less than 3.0 in for the pattern\n";
        QTest::newRow("the calibration sheet") << QStringList{"--calibrate", "--print", "--printer", "labels"}
                                               << "in, is too small for the calibration bars\n";
    }
    void LabelPrinterPaperIsRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const qsizetype before = server_.JobFiles("labels").size();
        const ProgramRun run = RunPatternProgram(arguments, folder_.path());
        // Status 3: the queue's paper is refused before anything is sent.
        QUILLMERE_COMPARE_EXIT(run, 3);
        QVERIFY2(run.Err.startsWith("quillmere-pattern: the paper, ") && run.Err.endsWith(message),
                 qPrintable(run.Err));
        QCOMPARE(run.Out, QString());
        // Gives the server 500 ms in which a wrongly sent job would have arrived.
        QTest::qWait(500);
        QCOMPARE(server_.JobFiles("labels").size(), before);
    }

    // Sizes past what a page or a pattern can be: refused with the limit
    // named, whether to a file or to the printer, with no file and no job.
    void RefusesSizesBeyondTheBounds_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // 200 in × 72 pt = 14400 pt.
        const QString limit = QStringLiteral(" than the largest page, 200 in (14400 pt) on a side\n");
        QTest::newRow("paper 1e8 by 10 in")
            << QStringList{"1", "2", "2", "--paper", "1e8x10in"} << 2 << "--paper 1e8x10in is larger" + limit;
        QTest::newRow("paper 201 in across, as wide as the limit allows down")
            << QStringList{"1", "2", "2", "--paper", "201x200in"} << 2 << "--paper 201x200in is larger" + limit;
        // 1e400 overflows a double, so it fails as a paper size and gets the general usage
        // message.
        QTest::newRow("paper of an endless side")
            << QStringList{"1", "2", "2", "--paper", "1e400x10in"} << 2 << "--paper needs letter, legal";
        QTest::newRow("paper of no width")
            << QStringList{"1", "2", "2", "--paper", "0x10in"} << 2 << "--paper needs letter, legal";
        QTest::newRow("roll 1e300 in wide")
            << QStringList{"1", "2", "2", "--roll", "1e300in"} << 2 << "--roll 1e300in is wider" + limit;
        // 5081 / 25.4 = 200.04 in, just over 200.
        QTest::newRow("roll 5081 mm wide, just over 200 in")
            << QStringList{"1", "2", "2", "--roll", "5081mm"} << 2 << "--roll 5081mm is wider" + limit;
        QTest::newRow("roll of an endless width")
            << QStringList{"1", "2", "2", "--roll", "1e400in"} << 2 << "--roll 1e400in is wider" + limit;
        QTest::newRow("roll of no width")
            << QStringList{"1", "2", "2", "--roll", "0in"} << 2 << "--roll needs the roll's width";
        // The sheet's length takes in the margins that the printer needs.
        const QString rollSheet = QStringLiteral("the sheet of the roll 24in that the pattern needs, %1");
        // chopped(1) drops limit's newline, so "; tile it..." continues the same line.
        const QString rollLimit = " in long, is longer" + limit.chopped(1) + "; tile it on sheets of --paper instead\n";
        // The sheet is the 1e5 in pattern plus the printer's margins, reported as 100001.<digits>;
        // the * matches those digits.
        QTest::newRow("roll sheet 1e5 in long, not split")
            << QStringList{"1", "2", "1e5", "--roll", "24in"} << 2 << rollSheet.arg("100001.") + "*" + rollLimit;
        // 199 in plus the margins passes 200, reported as 200.<digits>.
        QTest::newRow("roll sheet just over 200 in long")
            << QStringList{"1", "2", "199", "--roll", "24in"} << 2 << rollSheet.arg("200.") + "*" + rollLimit;
        QTest::newRow("calibration paper 1e6 by 10 in")
            << QStringList{"--calibrate", "--paper", "1e6x10in"} << 2 << "--paper 1e6x10in is larger" + limit;
        QTest::newRow("tab 1e300 on r2 4.1231")
            << QStringList{"1", "2", "2", "--tab", "1e300"} << 2
            << "--tab 1e300 is wider than the pattern allows: at most 2.06 in fits\n";
        QTest::newRow("tab 52 mm on r2 103.08 mm")
            << QStringList{"25", "50", "50", "--unit", "mm", "--tab", "52"} << 2
            << "--tab 52 is wider than the pattern allows: at most 51.53 mm fits\n";
        // Status 1, not 2: the arguments parse, but the pattern is too small to draw.
        QTest::newRow("tiny pattern 0.001 0.002 0.001: r2 shows as 0.0")
            << QStringList{"0.001", "0.002", "0.001"} << 1
            << "the pattern is too small to draw: its outer radius r2 is 0.0 in\n";
    }
    void RefusesSizesBeyondTheBounds() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // A * stands for the digits that differ with the printer's margins.
        const QStringList parts = message.split('*');
        // ^ anchors at the start of stderr; a * becomes [0-9]+ between the escaped halves, so
        // "200.*" matches "200.07".
        const QRegularExpression said('^' + QRegularExpression::escape("quillmere-pattern: " + parts.first()) +
                                      (parts.size() > 1 ? "[0-9]+" + QRegularExpression::escape(parts.last()) : ""));
        // Listed once, so any file a refused run leaves behind is caught.
        const QStringList files = QDir(folder_.path()).entryList(QDir::Files);
        // Each size is tried to a PDF, an SVG and the printer.
        for (const QStringList& to : {QStringList{"-o", "bounds.pdf"}, QStringList{"-o", "bounds.svg"},
                                      QStringList{"--print", "--printer", "Office"}}) {
            // An SVG takes no roll, and is no calibration sheet.
            if (to.contains("bounds.svg") && (arguments.contains("--roll") || arguments.contains("--calibrate")))
                continue;
            // Counted per target, so only a job from this run is caught.
            const qsizetype jobs = server_.JobFiles("Office").size();
            const ProgramRun run = Run(arguments + to);
            QUILLMERE_COMPARE_EXIT(run, exitCode);
            QVERIFY2(run.Err.contains(said), qPrintable(to.join(' ') + ": " + run.Err));
            QCOMPARE(run.Out, QString());
            // A refused run leaves no file, not even a partial one.
            QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), files);
            // Time in which a wrongly sent job would have reached Office.
            QTest::qWait(300);
            QCOMPARE(server_.JobFiles("Office").size(), jobs);
        }
    }

    // The report names the remembered factors that the print took.
    void ReportNamesTheRememberedScale_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        const QStringList pattern{"1", "2", "2", "--print", "--printer", "Office"};
        // The factors are those written to the store below; the report repeats them as stored.
        const QString both = QStringLiteral(
            "1 row by 1 column, to printer Office as job \\d+, at the remembered scale of Office: 1.0101 across "
            "the paper, 0.99415 along it\n$");
        QTest::newRow("printed on Office") << pattern << both;
        // The store's Office matches OFFICE without case.
        QTest::newRow("printed on OFFICE, named without case")
            << QStringList{"1", "2", "2", "--print", "--printer", "OFFICE"} << both;
        // The command line's x takes the place of the remembered one, so only the y factor is
        // reported.
        QTest::newRow("across given: only down remembered")
            << pattern + QStringList{"--scale-x", "1.02"}
            << "to printer Office as job \\d+, at the remembered scale of Office: 0.99415 along the paper\n$";
        QTest::newRow("both given: none remembered")
            << pattern + QStringList{"--scale-x", "1.02", "--scale-y", "1"} << "to printer Office as job \\d+\n$";
        QTest::newRow("a file for Office")
            << QStringList{"1", "2", "2", "-o", "office.pdf", "--printer", "Office"}
            << "to office.pdf, at the remembered scale of Office: 1.0101 across the paper, 0.99415 along it\n$";
        // An SVG also takes the printer's remembered factors.
        QTest::newRow("an SVG for Office") << QStringList{"1", "2", "2", "-o", "office.svg", "--printer", "Office"}
                                           << "1 piece, to office.svg, at the remembered scale of Office: 1.0101 "
                                              "across the paper, 0.99415 along it\n$";
        QTest::newRow("the calibration sheet")
            << QStringList{"--calibrate", "--print", "--printer", "Office"}
            << "on a4 paper, to printer Office as job \\d+, at the remembered scale of Office: 1.0101 across "
               "the paper, 0.99415 along it\n$";
        // The default queue has no line in this store, so no scale is reported.
        QTest::newRow("a printer with none remembered")
            << QStringList{"1", "2", "2", "--print"} << "to printer pattern-capture as job \\d+\n$";
    }
    void ReportNamesTheRememberedScale() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        // A fresh store for each row.
        QTemporaryDir config;
        // One line: Office at 1.0101 across and 0.99415 along.
        WriteStore(config, "Office 1.0101 0.99415\n");
        const ProgramRun run = Run(arguments, config.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QVERIFY2(run.Out.contains(QRegularExpression(said)), qPrintable(run.Out));
    }
};

// QTEST_MAIN builds the application and runs initTestCase, then the other private slots in their
// declared order; the .moc include below supplies the meta-object code that Q_OBJECT needs in a
// .cpp file.
QTEST_MAIN(PatternExportPrintTest)
#include "tst_pattern_export_print.moc"
