// --print --wait: each end of a job in its own words and exit status, on
// print servers of the test's own (one of which keeps no job history), and
// a server that stops answering.

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "cups_server.h"
#include "exporter_run.h"

using namespace quillmere::testing;

namespace {

// The longest a print may wait on a silent server, and with room for the
// program's start.
constexpr int kSilenceMs = 10000;
constexpr int kSilenceWithStartMs = kSilenceMs + 1500;
// How many jobs a server that keeps no history is given to forget one.
constexpr int kForgottenJobAttempts = 5;

ProgramRun Finished(QProcess& program) {
    ProgramRun run;
    if (!program.waitForFinished(150000)) return run;
    run.ExitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.Out = QString::fromUtf8(program.readAllStandardOutput());  // what was not read before
    run.Err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

}  // namespace

class PatternExportWaitTest : public QObject {
    Q_OBJECT

    CupsServer server_;
    CupsServer forgetful_{CupsServer::JobHistory::None};
    QTemporaryDir folder_;

    // The pattern printed and waited for on the queue, the program started
    // and left running.
    void StartWaiting(QProcess& program, const QString& queue) const {
        program.setWorkingDirectory(folder_.path());
        program.setProcessEnvironment(server_.Environment());
        program.start(PatternProgramPath(), {"1", "2", "2", "--print", "--printer", queue, "--wait"});
        QVERIFY(program.waitForStarted());
    }

private slots:
    void initTestCase() {
        server_.UseForThisProcess();
        QString why;
        QVERIFY2(server_.Start(why), qPrintable("the test's CUPS server did not start: " + why));
        QVERIFY2(forgetful_.Start(why), qPrintable("the server without job history did not start: " + why));
        QVERIFY2(server_.AddQueue("sleepy", CupsServer::QueueKind::Capture, why) &&
                     server_.Run("cupsdisable", {"-r", "Paused for toner", "sleepy"}, why),
                 qPrintable(why));
        QVERIFY2(server_.AddQueue("out-of-card", CupsServer::QueueKind::Capture, why) &&
                     server_.Run("cupsreject", {"-r", "Out of cardstock", "out-of-card"}, why),
                 qPrintable(why));
        QVERIFY2(server_.AddQueue("slow", CupsServer::QueueKind::Slow, why), qPrintable(why));
        QVERIFY2(forgetful_.AddQueue("slow", CupsServer::QueueKind::Slow, why), qPrintable(why));
    }

    void SaysHowTheJobEnded_data() {
        QTest::addColumn<bool>("keepsHistory");
        QTest::addColumn<QString>("queue");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        QTest::addColumn<bool>("received");
        QTest::newRow("printed") << true << server_.QueueName() << 0 << "^$" << true;
        QTest::newRow("handed on to a server that keeps no job history")
            << false << forgetful_.QueueName() << 0
            << "^quillmere-pattern: job \\d+ on the printer pattern-capture was handed on; the print server keeps no "
               "job history, so whether it printed is not known\n$"
            << true;
        QTest::newRow("waiting in a paused queue, with its reason")
            << true << "sleepy" << 4
            << "^quillmere-pattern: job \\d+ waits on the printer sleepy, which is stopped: Paused for toner; it "
               "prints when the printer is resumed\n$"
            << false;
        QTest::newRow("refused, with the queue's own reason")
            << true << "out-of-card" << 3
            << "^quillmere-pattern: the pattern was not printed: the printer out-of-card is not accepting jobs: Out "
               "of cardstock\n$"
            << false;
    }
    void SaysHowTheJobEnded() {
        QFETCH(bool, keepsHistory);
        QFETCH(QString, queue);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        QFETCH(bool, received);
        const CupsServer& server = keepsHistory ? server_ : forgetful_;
        qsizetype before = 0;
        ProgramRun run;
        for (int attempt = 0; attempt < kForgottenJobAttempts; ++attempt) {
            before = server.JobFiles(queue).size();
            run = RunPatternProgram({"1", "2", "2", "--print", "--printer", queue, "--wait"}, folder_.path(),
                                    [&](QProcess& program) { program.setProcessEnvironment(server.Environment()); });
            // A server that keeps no history may still show the job completed
            // for a moment before it forgets it, and a loaded machine can ask
            // in that moment: that job printed and says so. Another one is
            // printed until one is seen forgotten.
            const bool seenCompleted = run.ExitCode == 0 && run.Err.isEmpty();
            if (keepsHistory || !seenCompleted) break;
        }
        QUILLMERE_COMPARE_EXIT(run, exitCode);
        QVERIFY2(run.Err.contains(QRegularExpression(err)), qPrintable(run.Err));
        QVERIFY2(!run.Err.contains("not printed") || exitCode == 3, qPrintable(run.Err));
        if (exitCode != 3) QVERIFY2(run.Out.contains(QRegularExpression("as job \\d+\n$")), qPrintable(run.Out));
        if (received)
            QCOMPARE(server.JobFiles(queue).size(), before + 1);
        else
            QCOMPARE(server.JobFiles(queue).size(), before);
    }

    // Cancelled while it prints, by someone other than the program.
    void SaysWhenSomeoneElseCancelledTheJob() {
        QProcess program;
        StartWaiting(program, "slow");
        QTRY_COMPARE_WITH_TIMEOUT(server_.JobsPrinting("slow"), 1, 30000);
        QString why;
        QVERIFY2(server_.Run("cancel", {"-a", "slow"}, why), qPrintable(why));
        const ProgramRun run = Finished(program);
        QUILLMERE_COMPARE_EXIT(run, 5);
        QVERIFY2(run.Err.contains(QRegularExpression(
                     "^quillmere-pattern: the pattern was not printed: job \\d+ on the printer slow was cancelled by "
                     "someone else")),
                 qPrintable(run.Err));
    }

    // Stopped with SIGSTOP, the server takes connections and answers
    // nothing: the print gives up within 10 s, with words of its own.
    void SaysThatTheServerDoesNotAnswer() {
        server_.Pause();
        QElapsedTimer clock;
        clock.start();
        ProgramRun run = RunPatternProgram({"1", "2", "2", "--print"}, folder_.path());
        const qint64 took = clock.elapsed();
        server_.Resume();
        QUILLMERE_COMPARE_EXIT(run, 3);
        QCOMPARE(run.Err, QStringLiteral("quillmere-pattern: the pattern was not printed: the print server does not "
                                         "answer\n"));
        QVERIFY2(took >= kSilenceMs - 1000 && took < kSilenceWithStartMs, qPrintable(QString::number(took)));
    }

    // Silent while the job prints: its end is not known, and it is not
    // called unprinted.
    void SaysThatTheServerStoppedAnsweringDuringTheWait() {
        QProcess program;
        StartWaiting(program, "slow");
        QTRY_COMPARE_WITH_TIMEOUT(server_.JobsPrinting("slow"), 1, 30000);
        // The job's id, said as soon as the server took the job.
        QString out;
        QTRY_VERIFY_WITH_TIMEOUT((out += QString::fromUtf8(program.readAllStandardOutput())).contains("as job "),
                                 30000);
        server_.Pause();
        QElapsedTimer clock;
        clock.start();
        const ProgramRun run = Finished(program);
        const qint64 took = clock.elapsed();
        server_.Resume();
        QString why;
        QVERIFY2(server_.Run("cancel", {"-a", "slow"}, why), qPrintable(why));
        QUILLMERE_COMPARE_EXIT(run, 4);
        QVERIFY2(run.Err.contains(QRegularExpression(
                     "^quillmere-pattern: the print server does not answer: job \\d+ on the printer slow was handed "
                     "to it, and how it ends is not known\n$")),
                 qPrintable(run.Err));
        QVERIFY2(took < kSilenceWithStartMs, qPrintable(QString::number(took)));
    }
};

QTEST_MAIN(PatternExportWaitTest)
#include "tst_pattern_export_wait.moc"
