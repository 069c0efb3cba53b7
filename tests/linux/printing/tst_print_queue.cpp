// Jobs handed to CUPS queues of a server of the test's own, and what CUPS
// answered: taken, refused, waiting in a paused queue, aborted later.

#include <QRegularExpression>
#include <QTest>

#include "cups_server.h"
#include "core/documents/pdf_document.h"
#include "linux/cups/print_queue.h"
#include "linux/sheets/qt_plane.h"

using namespace quillmere;
using namespace quillmere::linux_edition;
using namespace quillmere::testing;
using Result = PrintOutcome::Result;

// QTest data columns and QFETCH can only hold types registered with the meta-type system.
Q_DECLARE_METATYPE(PrintOutcome::Result)
Q_DECLARE_METATYPE(JobEnd::Kind)

namespace {

// This is how long a test polls for a job file to appear in the server's folder.
constexpr int kJobTimeoutMs = 30000;

// A letter-size page with one stroke from (1 in, 1 in) to (2 in, 1 in). The dpi passed in converts
// inches to surface units, and the page number is ignored.
PagedDocument OneLine() {
    PagedDocument document;
    document.PaperInches = {8.5, 11};
    document.Title = "Transition pattern";
    document.PaintPage = [](DrawingSurface& surface, double dpi, int) {
        surface.StrokeLine({{dpi, dpi}, {2 * dpi, dpi}});
    };
    return document;
}

// The document's PDF as one job on the named queue, as the window's Print
// hands over its tiles.
PrintOutcome PrintDocument(const PagedDocument& document, const std::string& queueName) {
    // A failed lookup is returned as a failure carrying the lookup's reason. Otherwise, the PDF
    // bytes are submitted with the title as the job's name.
    std::string why;
    const std::optional<PrintQueue> queue = FindPrintQueue(queueName, why);
    if (!queue) return PrintOutcome::Failed(why);
    return queue->SubmitPdf(PdfBytes(document), document.Title);
}

}  // namespace

// One server serves every slot. Slots run in declaration order, and the last one stops the server,
// so it has to stay last.
class PrintQueueTest : public QObject {
    Q_OBJECT

    CupsServer server_;

private slots:
    // UseForThisProcess is called before Start and before any lookup. Besides the server's own
    // queue and "slow", the rows below use the queues "refusing", "paused" and "failing".
    void initTestCase() {
        server_.UseForThisProcess();
        QString why;
        QVERIFY2(server_.Start(why), qPrintable("the test's CUPS server did not start: " + why));
        QVERIFY2(server_.AddTroubledQueues(why), qPrintable(why));
        QVERIFY2(server_.AddQueue("slow", CupsServer::QueueKind::Slow, why), qPrintable(why));
    }

    // An empty name asks for the default queue, which has to be the server's own.
    void LooksUpTheDefaultQueueWithItsPaper() {
        std::string why;
        const std::optional<PrintQueue> queue = FindPrintQueue({}, why);
        QVERIFY2(queue, why.c_str());
        QCOMPARE(QString::fromStdString(queue->Name()), server_.QueueName());
        QCOMPARE(ToQt(queue->PaperPoints()), QSizeF(CupsServer::kPaperWidthPoints, CupsServer::kPaperHeightPoints));
        QCOMPARE(ToQt(queue->MarginsPoints()),
                 QMarginsF(CupsServer::kMarginLeftPoints, CupsServer::kMarginTopPoints, CupsServer::kMarginRightPoints,
                           CupsServer::kMarginBottomPoints));
        // The driver's A4 has its own printable area.
        QCOMPARE(queue->MarginsPointsFor(Size{595, 842}), std::optional(Margins{18, 54, 36, 36}));
        // A paper size the queue does not list has no margins.
        QCOMPARE(queue->MarginsPointsFor(Size{100, 100}), std::nullopt);
        // Sizes beyond libcups's int of hundredths of a millimetre: no paper
        // the queue knows, and no overflow on the way (2e7 in is 5e10 of them).
        QCOMPARE(queue->MarginsPointsFor(Size{2e7 * 72, 10 * 72}), std::nullopt);
        // A zero width matches no paper.
        QCOMPARE(queue->MarginsPointsFor(Size{0, 842}), std::nullopt);
        QVERIFY(!queue->Paused());
    }

    void NamesWhatIsNotThere() {
        std::string why;
        QVERIFY(!FindPrintQueue("nowhere", why));
        // The reason names the queue exactly as it was asked for.
        QCOMPARE(why, std::string("there is no printer nowhere"));
    }

    void SaysWhatCupsAnswered_data() {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<Result>("state");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("received");
        // Only the queue that takes and prints the job leaves a job file. The failing backend
        // accepts first, so it answers Printed but writes nothing.
        QTest::newRow("a queue that takes the job") << server_.QueueName() << Result::Printed << QString() << true;
        QTest::newRow("a queue that refuses jobs")
            << "refusing" << Result::NotPrinted << "the printer refusing is not accepting jobs" << false;
        QTest::newRow("a paused queue keeps the job")
            << "paused" << Result::Waiting << "the printer paused is paused" << false;
        QTest::newRow("a backend that fails later: accepted first")
            << "failing" << Result::Printed << QString() << false;
    }
    void SaysWhatCupsAnswered() {
        QFETCH(QString, queue);
        QFETCH(Result, state);
        QFETCH(QString, reason);
        QFETCH(bool, received);
        // The count is taken first, so jobs left by earlier slots on the same queue are not
        // counted.
        const qsizetype before = server_.JobFiles(queue).size();
        const PrintOutcome outcome = PrintDocument(OneLine(), queue.toStdString());
        QCOMPARE(outcome.State, state);
        QCOMPARE(QString::fromStdString(outcome.Reason), reason);
        // A refused job has no id. Any job CUPS kept, even a waiting one, reports its queue and a
        // positive id.
        if (state == Result::NotPrinted) {
            QCOMPARE(outcome.JobId, 0);
        } else {
            QCOMPARE(QString::fromStdString(outcome.Queue), queue);
            QVERIFY(outcome.JobId > 0);
        }
        // This polls until the new file appears or 30 s pass.
        if (received)
            QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles(queue).size(), before + 1, kJobTimeoutMs);
        else
            QCOMPARE(server_.JobFiles(queue).size(), before);
    }

    // limitMs is the wait given to WaitForJobEnd, so the slow row's 3000 ms appears as "after 3 s"
    // in its reason. Each reason is a regular expression matched from the start of the text.
    void FollowsTheJobToItsEnd_data() {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<JobEnd::Kind>("end");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("limitMs");
        QTest::newRow("completed") << server_.QueueName() << JobEnd::Kind::Completed << QString() << 60000;
        QTest::newRow("aborted by a failing backend")
            << "failing" << JobEnd::Kind::NotPrinted << "the printer failing aborted job" << 60000;
        QTest::newRow("waiting on a paused printer")
            << "paused" << JobEnd::Kind::StillQueued << "job \\d+ waits on the printer paused, which is stopped"
            << 60000;
        QTest::newRow("still printing when the wait ends")
            << "slow" << JobEnd::Kind::StillQueued << "job \\d+ on the printer slow is still printing after 3 s$"
            << 3000;
    }
    void FollowsTheJobToItsEnd() {
        QFETCH(QString, queue);
        QFETCH(JobEnd::Kind, end);
        QFETCH(QString, reason);
        QFETCH(int, limitMs);
        const PrintOutcome outcome = PrintDocument(OneLine(), queue.toStdString());
        QVERIFY2(outcome, outcome.Reason.c_str());
        const JobEnd ended = WaitForJobEnd(outcome.Queue, outcome.JobId, std::chrono::milliseconds(limitMs));
        QCOMPARE(ended.Is, end);
        QVERIFY2(QString::fromStdString(ended.Reason).contains(QRegularExpression("^" + reason)), ended.Reason.c_str());
        QString why;
        // The slow job is still printing, so it is cancelled to leave the queue empty for later
        // slots.
        if (queue == "slow") QVERIFY2(server_.Run("cancel", {"-a", "slow"}, why), qPrintable(why));
    }

    // Held by someone while it waits: it stays in the queue, and is not
    // called unprinted.
    void AHeldJobStaysQueued() {
        // The job waits on the paused queue, and lp -H hold then holds it by its id.
        const PrintOutcome outcome = PrintDocument(OneLine(), "paused");
        QVERIFY2(outcome, outcome.Reason.c_str());
        QString why;
        QVERIFY2(server_.Run("lp", {"-i", QString::number(outcome.JobId), "-H", "hold"}, why), qPrintable(why));
        const JobEnd ended = WaitForJobEnd(outcome.Queue, outcome.JobId, std::chrono::seconds(60));
        QCOMPARE(ended.Is, JobEnd::Kind::StillQueued);
        QVERIFY2(QString::fromStdString(ended.Reason)
                     .contains(QRegularExpression("^job \\d+ on the printer paused is held.*; it stays in the queue$")),
                 ended.Reason.c_str());
    }

    // Last: the server goes away.
    void AServerThatIsGoneCannotBeReached() {
        // Every earlier slot depends on the server, which is why this slot comes last.
        server_.Stop();
        std::string why;
        QVERIFY(!FindPrintQueue({}, why));
        QCOMPARE(why, std::string("the print server cannot be reached"));
        // The same reason reaches the caller through PrintDocument, from the failed lookup.
        QCOMPARE(PrintDocument(OneLine(), server_.QueueName().toStdString()).Reason,
                 std::string("the print server cannot be reached"));
    }
};

QTEST_MAIN(PrintQueueTest)
#include "tst_print_queue.moc"
