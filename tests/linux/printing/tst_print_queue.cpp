// Jobs handed to CUPS queues of a server of the test's own, and what CUPS
// answered: taken, refused, waiting in a paused queue, aborted later.

#include <QBuffer>
#include <QPainter>
#include <QTest>

#include "cups_server.h"
#include "linux/cups/document_print.h"
#include "linux/cups/print_queue.h"

using namespace quillmere;
using namespace quillmere::testing;
using Result = PrintOutcome::Result;

Q_DECLARE_METATYPE(PrintOutcome::Result)

namespace {

constexpr int kJobTimeoutMs = 30000;

PagedDocument OneLine() {
    PagedDocument document;
    document.PageSize = QPageSize(QPageSize::Letter);
    document.Title = QStringLiteral("Transition pattern");
    document.PaintPage = [](QPainter& painter, double dpi, int) {
        painter.drawLine(QPointF(dpi, dpi), QPointF(2 * dpi, dpi));
    };
    return document;
}

}  // namespace

class PrintQueueTest : public QObject {
    Q_OBJECT

    CupsServer server_;

private slots:
    void initTestCase() {
        server_.UseForThisProcess();
        QString why;
        QVERIFY2(server_.Start(why), qPrintable("the test's CUPS server did not start: " + why));
        QVERIFY2(server_.AddTroubledQueues(why), qPrintable(why));
    }

    void LooksUpTheDefaultQueueWithItsPaper() {
        std::string why;
        const std::optional<PrintQueue> queue = FindPrintQueue({}, why);
        QVERIFY2(queue, why.c_str());
        QCOMPARE(QString::fromStdString(queue->Name()), server_.QueueName());
        QCOMPARE(queue->PaperPoints(), QSizeF(CupsServer::kPaperWidthPoints, CupsServer::kPaperHeightPoints));
        QCOMPARE(queue->MarginsPoints(), QMarginsF(CupsServer::kMarginLeftPoints, CupsServer::kMarginTopPoints,
                                                   CupsServer::kMarginRightPoints, CupsServer::kMarginBottomPoints));
        // The driver's A4 has its own printable area.
        QCOMPARE(queue->MarginsPointsFor(QSizeF(595, 842)), std::optional(QMarginsF(18, 54, 36, 36)));
        QCOMPARE(queue->MarginsPointsFor(QSizeF(100, 100)), std::nullopt);
        // Sizes beyond libcups's int of hundredths of a millimetre: no paper
        // the queue knows, and no overflow on the way (2e7 in is 5e10 of them).
        QCOMPARE(queue->MarginsPointsFor(QSizeF(2e7 * 72, 10 * 72)), std::nullopt);
        QCOMPARE(queue->MarginsPointsFor(QSizeF(0, 842)), std::nullopt);
        QVERIFY(!queue->Paused());
    }

    void NamesWhatIsNotThere() {
        std::string why;
        QVERIFY(!FindPrintQueue("nowhere", why));
        QCOMPARE(why, std::string("there is no printer nowhere"));
    }

    void SaysWhatCupsAnswered_data() {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<Result>("state");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("received");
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
        const qsizetype before = server_.JobFiles(queue).size();
        const PrintOutcome outcome = PrintDocument(OneLine(), queue.toStdString());
        QCOMPARE(outcome.State, state);
        QCOMPARE(QString::fromStdString(outcome.Reason), reason);
        if (state == Result::NotPrinted) {
            QCOMPARE(outcome.JobId, 0);
        } else {
            QCOMPARE(QString::fromStdString(outcome.Queue), queue);
            QVERIFY(outcome.JobId > 0);
        }
        if (received)
            QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles(queue).size(), before + 1, kJobTimeoutMs);
        else
            QCOMPARE(server_.JobFiles(queue).size(), before);
    }

    void FollowsTheJobToItsEnd_data() {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("completed") << server_.QueueName() << true << QString();
        QTest::newRow("aborted by a failing backend") << "failing" << false << "the printer failing aborted job";
        QTest::newRow("waiting on a paused printer") << "paused" << false << "the printer paused is stopped";
    }
    void FollowsTheJobToItsEnd() {
        QFETCH(QString, queue);
        QFETCH(bool, completed);
        QFETCH(QString, reason);
        const PrintOutcome outcome = PrintDocument(OneLine(), queue.toStdString());
        QVERIFY2(outcome, outcome.Reason.c_str());
        const JobEnd end = WaitForJobEnd(outcome.Queue, outcome.JobId, std::chrono::seconds(60));
        QCOMPARE(end.Completed, completed);
        QVERIFY2(QString::fromStdString(end.Reason).startsWith(reason), end.Reason.c_str());
    }

    // Last: the server goes away.
    void AServerThatIsGoneCannotBeReached() {
        server_.Stop();
        std::string why;
        QVERIFY(!FindPrintQueue({}, why));
        QCOMPARE(why, std::string("the print server cannot be reached"));
        QCOMPARE(PrintDocument(OneLine(), server_.QueueName().toStdString()).Reason,
                 std::string("the print server cannot be reached"));
    }
};

QTEST_MAIN(PrintQueueTest)
#include "tst_print_queue.moc"
