// Print in the real window, end to end: a CUPS server of the test's own with
// a default queue that keeps each job as a file. The test presses Print as a
// person would and measures the page that the queue received.

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

#include "form_driver.h"
#include "cups_server.h"
#include "linux/main/form1.h"
#include "modal_box_reader.h"
#include "colour_pages.h"
#include "page_measure.h"
#include "linux/cups/default_printer.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/tiled_pattern.h"
#include "linux/cups/print_queue.h"
#include "linux/cups/printer_scale_store.h"
#include "core/documents/pdf_document.h"
#include "linux/sheets/qt_plane.h"
#include "sheet_check/sheet_stretch.h"

using namespace quillmere;
using namespace quillmere::linux_edition;
using namespace quillmere::testing;

namespace {

constexpr int kJobTimeoutMs = 60000;
constexpr int kRasterDpi = 200;

struct Settings {
    std::int16_t scaleMode, orientation, fillStyle;
    Colour fillColor;
    bool operator==(const Settings&) const = default;
};

Settings ReadSettings() {
    Printer& printer = DefaultPrinter();
    return {printer.ScaleMode(), printer.Orientation(), printer.FillStyle(), printer.FillColor()};
}

}  // namespace

class TestForm1Print : public QObject {
    Q_OBJECT

private:
    CupsServer server_;

    void Run(const QString& program, const QStringList& arguments) const {
        QString why;
        QVERIFY2(server_.Run(program, arguments, why), qPrintable(why));
    }
    // Presses Print as a person would and reads the box that it shows, if any.
    ModalBoxReader::Seen PrintAndReadBox() const {
        ModalBoxReader reader;
        reader.Arm();
        QTest::mouseClick(Child<QPushButton>(Form1Names::cmdPrint), Qt::LeftButton);
        QTest::qWait(200);  // a box comes while the click runs; none comes later
        return reader.seen();
    }
    static QString DefaultQueue() {
        std::string why;
        const std::optional<PrintQueue> queue = FindPrintQueue({}, why);
        return queue ? QString::fromStdString(queue->Name()) : QString::fromStdString(why);
    }
    std::unique_ptr<Form1> form_;

    template <typename T>
    T* Child(ControlName name) const {
        return quillmere::testing::ControlOf<T>(*form_, name);
    }
    void Type(ControlName boxName, const QString& text) const {
        quillmere::testing::TypeInto(Child<QLineEdit>(boxName), text);
    }
    void Calculate(double d1, double d2, double l) const {
        Type(Form1Names::txtD1, QString::number(d1));
        Type(Form1Names::txtD2, QString::number(d2));
        Type(Form1Names::txtL, QString::number(l));
        QTest::mouseClick(Child<QPushButton>(Form1Names::Command1), Qt::LeftButton);
    }
    // The queue's last job has the pages of the tiling code's document, as
    // the core's PDF writes them, rasterised alike.
    void VerifyLastJobIs(const TiledPattern& tiles, int pages) const {
        const QString job = server_.JobFiles().last();
        QCOMPARE(PdfPageCount(job), pages);
        QTemporaryDir folder;
        QFile expected(folder.filePath("expected.pdf"));
        QVERIFY(expected.open(QIODevice::WriteOnly));
        const PagedDocument document{
            InchesOf(QPageSize(QPageSize::Letter)), tiles.Plan().Landscape, tiles.PageCount(), TiledPattern::kTitle,
            [&tiles](DrawingSurface& surface, double dpi, int page) { tiles.PaintPage(surface, dpi, page); }};
        const std::string bytes = PdfBytes(document);
        QCOMPARE(expected.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
        expected.close();
        const QList<QImage> printed = RasterisePdfPages(job, 50);
        const QList<QImage> written = RasterisePdfPages(expected.fileName(), 50);
        QCOMPARE(printed.size(), pages);
        QCOMPARE(written.size(), pages);
        for (int page = 0; page < pages; ++page)
            QVERIFY2(printed[page] == written[page], qPrintable(QStringLiteral("page %1 differs").arg(page + 1)));
    }
    // Presses Print and returns the file of the job that the queue received.
    QString PrintAndWaitForJob() const {
        const qsizetype before = server_.JobFiles().size();
        QTest::mouseClick(Child<QPushButton>(Form1Names::cmdPrint), Qt::LeftButton);
        [&] { QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles().size(), before + 1, kJobTimeoutMs); }();
        return server_.JobFiles().size() == before + 1 ? server_.JobFiles().last() : QString();
    }
    // The printable area of the queue's Letter paper in landscape, inside its
    // hardware margins as they turn with the page, in the dots of a page
    // rasterised at kRasterDpi.
    static QRectF PrintableDots() {
        using Server = CupsServer;
        const Server::Margins margins = Server::kLandscapeMarginsPoints;
        const double scale = kRasterDpi / 72.0;
        return {margins.Left * scale, margins.Top * scale,
                (Server::kPaperHeightPoints - margins.Left - margins.Right) * scale,
                (Server::kPaperWidthPoints - margins.Top - margins.Bottom) * scale};
    }
    // The printable area of the upright Letter sheet, in the same dots.
    static QRectF UprightPrintableDots() {
        using Server = CupsServer;
        const double scale = kRasterDpi / 72.0;
        return {Server::kMarginLeftPoints * scale, Server::kMarginTopPoints * scale,
                (Server::kPaperWidthPoints - Server::kMarginLeftPoints - Server::kMarginRightPoints) * scale,
                (Server::kPaperHeightPoints - Server::kMarginTopPoints - Server::kMarginBottomPoints) * scale};
    }
    // Answers the next question box of the window with Yes or No; counts the
    // boxes and keeps the last one's text.
    struct Answerer {
        QTimer timer;
        int ticks = 500;
        int boxes = 0;
        QString text;
    };
    static void AnswerQuestions(Answerer& answerer, bool yes) {
        answerer.timer.setInterval(10);
        connect(&answerer.timer, &QTimer::timeout, [&answerer, yes] {
            if (--answerer.ticks <= 0) return answerer.timer.stop();
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            ++answerer.boxes;
            answerer.text = box->text();
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        answerer.timer.start();
    }

private slots:
    void initTestCase() {
        server_.UseForThisProcess();
        QString why;
        QVERIFY2(server_.Start(why), qPrintable("the test's CUPS server did not start: " + why));
        QCOMPARE(DefaultQueue(), server_.QueueName());
        QVERIFY2(server_.AddTroubledQueues(why), qPrintable(why));
        QVERIFY2(server_.AddQueue("postscript", CupsServer::QueueKind::PostScriptCapture, why), qPrintable(why));
        QVERIFY2(server_.AddQueue("half-inch", CupsServer::QueueKind::HalfInchTopAndBottom, why), qPrintable(why));
    }

    void init() {
        form_ = std::make_unique<Form1>();
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() {
        form_.reset();
        if (QTest::currentTestFunction() != QByteArray("NoServerSaysSo")) Run("lpadmin", {"-d", server_.QueueName()});
    }

    void PrintsOneLandscapePageAtFullScale_data() {
        QTest::addColumn<double>("d1");
        QTest::addColumn<double>("d2");
        QTest::addColumn<double>("length");
        QTest::newRow("worked example, D1 1, D2 2, L 2") << 1.0 << 2.0 << 2.0;
        QTest::newRow("wider than half a turn, D1 1, D2 3, L 1") << 1.0 << 3.0 << 1.0;
    }
    void PrintsOneLandscapePageAtFullScale() {
        QFETCH(double, d1);
        QFETCH(double, d2);
        QFETCH(double, length);
        Calculate(d1, d2, length);
        QVERIFY(Child<QPushButton>(Form1Names::cmdPrint)->isEnabled());
        const QString r1 = Child<QLabel>(Form1Names::lblr1)->text();
        const QString r2 = Child<QLabel>(Form1Names::lblr2)->text();
        const float theta = form_->Theta();

        const QString job = PrintAndWaitForJob();
        QVERIFY2(!job.isEmpty(), qPrintable(server_.ErrorLog()));
        QVERIFY(!QApplication::activeModalWidget());

        const QString info = PdfInfo(job);
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        // The queue's own paper, Letter, not Qt's default, turned to landscape.
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+792 x 612 pts")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Page rot:\\s+0\\n")), qPrintable(info));
        const qint64 bytes = QFileInfo(job).size();
        qInfo("job of %lld bytes", bytes);
        QVERIFY2(bytes < 20000, "the job should stay vector and small");

        const QImage page = RasterisePdf(job, kRasterDpi);
        QVERIFY2(!page.isNull(), "pdftoppm (poppler-utils) did not rasterise the job");
        CheckPatternPage(page, {kRasterDpi, PrintableDots(), theta, r1.toDouble(), r2.toDouble()},
                         QStringLiteral("cups-job-%1-%2-%3").arg(d1).arg(d2).arg(length));
        // The window is as it was.
        QCOMPARE(Child<QLabel>(Form1Names::lblr1)->text(), r1);
        QCOMPARE(Child<QLabel>(Form1Names::lblr2)->text(), r2);
        QVERIFY(Child<QPushButton>(Form1Names::cmdPrint)->isEnabled());
    }

    void TwoPressesGiveTwoSamePages() {
        Calculate(1, 2, 2);
        const Settings before = ReadSettings();
        const QString first = PrintAndWaitForJob();
        QVERIFY(!first.isEmpty());
        QCOMPARE(ReadSettings(), before);
        // The second press with the access key, as a person might.
        const qsizetype count = server_.JobFiles().size();
        QTest::keyClick(form_.get(), Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles().size(), count + 1, kJobTimeoutMs);
        const QString second = server_.JobFiles().last();
        QCOMPARE(ReadSettings(), before);
        const QImage firstPage = RasterisePdf(first, kRasterDpi);
        QVERIFY(!firstPage.isNull());
        QVERIFY(RasterisePdf(second, kRasterDpi) == firstPage);
    }

    // Alt+P twice, the second straight after the first: each press prints
    // its own page, both the same.
    void TwoQuickAccessKeyPressesGiveTwoSameJobs() {
        Calculate(1, 2, 2);
        const Settings before = ReadSettings();
        const qsizetype count = server_.JobFiles().size();
        QSignalSpy printClicks(Child<QPushButton>(Form1Names::cmdPrint), &QPushButton::clicked);
        QTest::keyClick(form_.get(), Qt::Key_P, Qt::AltModifier);
        QTest::keyClick(form_.get(), Qt::Key_P, Qt::AltModifier);
        QCOMPARE(printClicks.count(), 2);
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles().size(), count + 2, kJobTimeoutMs);
        QCOMPARE(ReadSettings(), before);
        const QStringList jobs = server_.JobFiles().mid(count);
        const QImage firstPage = RasterisePdf(jobs[0], kRasterDpi);
        QVERIFY(!firstPage.isNull());
        QVERIFY(RasterisePdf(jobs[1], kRasterDpi) == firstPage);
    }

    // The scale remembered for the default printer stretches the whole
    // pattern about its top, centred across; forgotten or damaged, 1:1.
    void PrintsAtTheRememberedScale() {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        Calculate(1, 2, 2);
        const QImage plain = RasterisePdf(PrintAndWaitForJob(), kRasterDpi);
        QVERIFY(!plain.isNull());
        const QRect plainBox = InkBox(plain);

        const QString file = config.filePath("quillmere/printer-scales");
        std::string why;
        QVERIFY(WritePrinterScales(file.toStdString(), {{server_.QueueName().toStdString(), {1.03, 0.96}}}, why));
        const QImage stretched = RasterisePdf(PrintAndWaitForJob(), kRasterDpi);
        const QRect box = InkBox(stretched);
        // The factors belong to the paper: across the landscape page runs
        // the paper's long side, stretched by the second factor.
        QVERIFY2(std::abs(box.width() - 0.96 * plainBox.width()) <= 1, qPrintable(QString::number(box.width())));
        QVERIFY2(std::abs(box.height() - 1.03 * plainBox.height()) <= 1, qPrintable(QString::number(box.height())));
        QVERIFY(std::abs(box.top() - plainBox.top()) <= 1);
        QVERIFY(std::abs(box.center().x() - plainBox.center().x()) <= 1);

        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(server_.QueueName().toUtf8() + " 1.03 not-a-number\n");
        damaged.close();
        QVERIFY(RasterisePdf(PrintAndWaitForJob(), kRasterDpi) == plain);

        // Nothing that could block is read: a FIFO in the file's place leaves
        // the print at 1:1 and the window answering.
        QVERIFY(QFile::remove(file));
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        QVERIFY(RasterisePdf(PrintAndWaitForJob(), kRasterDpi) == plain);
        QVERIFY(QFile::remove(file));

        QVERIFY(WritePrinterScales(file.toStdString(), {}, why));
        QVERIFY(RasterisePdf(PrintAndWaitForJob(), kRasterDpi) == plain);
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Through CUPS's own filters, on the capture printer's unequal margins:
    // the landscape PDF arrives as PostScript on its upright Letter, turned
    // a quarter counter-clockwise. Every mark lies inside the sheet's
    // printable area; turned back, the page is the one Print drew, centred
    // in the landscape printable area, its outer arc 0.1 in below its top.
    // Remembered factors stretch the sheet along its own sides: the first
    // across its short side, the second along its long side.
    void PrintsFullScaleThroughTheFilters() {
        Run("lpadmin", {"-d", "postscript"});
        std::string why;
        const std::optional<PrintQueue> queue = FindPrintQueue("postscript", why);
        QVERIFY2(queue, why.c_str());
        QCOMPARE(ToQt(queue->PaperPoints()), QSizeF(612, 792));
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        Calculate(1, 2, 2);
        const auto printAndRender = [&] {
            const qsizetype before = server_.JobFiles("postscript").size();
            QTest::mouseClick(Child<QPushButton>(Form1Names::cmdPrint), Qt::LeftButton);
            [&] { QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles("postscript").size(), before + 1, kJobTimeoutMs); }();
            return server_.JobFiles("postscript").size() == before + 1
                       ? RasterisePostScript(server_.JobFiles("postscript").last(), kRasterDpi)
                       : QImage();
        };
        const QImage portrait = printAndRender();
        QVERIFY2(!portrait.isNull(), "Ghostscript did not render the job");
        QCOMPARE(portrait.size(), QSize(int(8.5 * kRasterDpi), 11 * kRasterDpi));
        const QRect ink = InkBox(portrait);
        QVERIFY2(
            UprightPrintableDots().contains(QRectF(ink)),
            qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        // Turned back the quarter that the filters turned it.
        const QImage page = portrait.transformed(QTransform().rotate(90));
        CheckPatternPage(
            page,
            {kRasterDpi, PrintableDots(), form_->Theta(), Child<QLabel>(Form1Names::lblr1)->text().toDouble(),
             Child<QLabel>(Form1Names::lblr2)->text().toDouble()},
            QStringLiteral("cups-postscript-job-1-2-2"));

        QVERIFY(WritePrinterScales(config.filePath("quillmere/printer-scales").toStdString(),
                                   {{"postscript", {1.05, 0.95}}}, why));
        const QImage stretched = printAndRender();
        QVERIFY(!stretched.isNull());
        const QRect box = InkBox(stretched);
        QVERIFY2(std::abs(box.width() - 1.05 * ink.width()) <= 1.5, qPrintable(QString::number(box.width())));
        QVERIFY2(std::abs(box.height() - 0.95 * ink.height()) <= 1.5, qPrintable(QString::number(box.height())));
        qunsetenv("XDG_CONFIG_HOME");
    }

    // A printer whose Letter has 0.25 in margins at the sides and 0.5 in at
    // the top and bottom: turned with the landscape page, 0.5 in at its
    // sides and 0.25 in at its top and bottom. The one page lies inside that
    // area, its outer arc 0.35 in below the paper's top; a pattern 10.27 in
    // wide fits only the area read upright, and is asked about instead.
    void PrintsInsideTheLandscapePrintableArea() {
        Run("lpadmin", {"-d", "half-inch"});
        Calculate(1, 2, 2);
        const qsizetype before = server_.JobFiles("half-inch").size();
        QTest::mouseClick(Child<QPushButton>(Form1Names::cmdPrint), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles("half-inch").size(), before + 1, kJobTimeoutMs);
        const QImage page = RasterisePdf(server_.JobFiles("half-inch").last(), kRasterDpi);
        QVERIFY(!page.isNull());
        const QRectF printable(0.5 * kRasterDpi, 0.25 * kRasterDpi, 10 * kRasterDpi, 8 * kRasterDpi);
        CheckPatternPage(page,
                         {kRasterDpi, printable, form_->Theta(), Child<QLabel>(Form1Names::lblr1)->text().toDouble(),
                          Child<QLabel>(Form1Names::lblr2)->text().toDouble()},
                         QStringLiteral("cups-half-inch-job-1-2-2"));
        QVERIFY(printable.contains(QRectF(InkBox(page))));

        Calculate(3, 3.9, 1.2728);
        QCOMPARE(Child<QLabel>(Form1Names::Label8)->text().contains(QStringLiteral("10.1\"W")), true);
        Answerer answerer;
        AnswerQuestions(answerer, false);
        QTest::mouseClick(Child<QPushButton>(Form1Names::cmdPrint), Qt::LeftButton);
        QTRY_VERIFY(answerer.boxes > 0);
        QVERIFY2(answerer.text.startsWith(QStringLiteral("The pattern does not fit on one sheet of Letter paper.")),
                 qPrintable(answerer.text));
        QTest::qWait(1000);
        QCOMPARE(answerer.boxes, 1);
        QCOMPARE(server_.JobFiles("half-inch").size(), before + 1);
    }

    // What CUPS answered decides what the window says; the window itself and
    // the printer's settings stay as they were.
    void SaysWhatThePrinterAnswered_data() {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::newRow("a queue that refuses jobs")
            << "refusing"
            << "The pattern was not printed: the printer refusing is not accepting jobs."
            << "Error" << QMessageBox::Warning;
        QTest::newRow("a paused queue keeps the job")
            << "paused"
            << "The pattern was sent to the printer paused as job %1. The printer is paused: the pattern prints "
               "when the printer is resumed."
            << "Quillmere" << QMessageBox::Information;
        QTest::newRow("a job that fails after it was taken: no word")
            << "failing" << QString() << QString() << QMessageBox::NoIcon;
        QTest::newRow("no default printer") << "doomed"
                                            << "The pattern was not printed: there is no default printer."
                                            << "Error" << QMessageBox::Warning;
    }
    void SaysWhatThePrinterAnswered() {
        QFETCH(QString, queue);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QMessageBox::Icon, icon);
        if (queue == "doomed") {
            // The default queue goes away: no other becomes the default.
            QString why;
            QVERIFY2(server_.AddQueue(queue, CupsServer::QueueKind::Capture, why), qPrintable(why));
            Run("lpadmin", {"-d", queue});
            Run("lpadmin", {"-x", queue});
        } else {
            Run("lpadmin", {"-d", queue});
        }
        Calculate(1, 2, 2);
        const Settings before = ReadSettings();
        const QString r1 = Child<QLabel>(Form1Names::lblr1)->text();
        const QString note = Child<QLabel>(Form1Names::Label8)->text();
        const qsizetype received = server_.JobFiles(queue).size();

        const ModalBoxReader::Seen seen = PrintAndReadBox();
        QCOMPARE(seen.shown, !text.isEmpty());
        if (seen.shown) {
            const QRegularExpression job("as job (\\d+)\\.");
            const QString jobId = job.match(seen.text).captured(1);
            QCOMPARE(seen.text, text.contains("%1") ? text.arg(jobId) : text);
            QCOMPARE(seen.title, title);
            QCOMPARE(seen.icon, icon);
            QCOMPARE(seen.buttonCount, 1);
        }
        QCOMPARE(server_.JobFiles(queue).size(), received);
        QCOMPARE(ReadSettings(), before);
        QCOMPARE(Child<QLabel>(Form1Names::lblr1)->text(), r1);
        QCOMPARE(Child<QLabel>(Form1Names::Label8)->text(), note);
        QVERIFY(Child<QPushButton>(Form1Names::cmdPrint)->isEnabled());
    }

    // A pattern larger than the queue's Letter paper: Print asks first, in a
    // box titled Quillmere with Yes and No, how many sheets of which paper,
    // in which orientation.
    // Yes prints the sheets exactly as the exporter tiles them (the same
    // pages as the tiling code writes to a PDF); No prints nothing.
    void LargePatternAsksBeforeTiling_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes: tiled") << true;
        QTest::newRow("no: nothing printed") << false;
    }
    void LargePatternAsksBeforeTiling() {
        QFETCH(bool, yes);
        Calculate(4, 16, 8);
        const float theta = form_->Theta();
        const float r1 = Child<QLabel>(Form1Names::lblr1)->text().toFloat();
        const float r2 = Child<QLabel>(Form1Names::lblr2)->text().toFloat();
        // The tiling of the queue's paper, inside its widest hardware margin.
        SheetOptions options;
        options.MarginInches = CupsServer::kMarginTopPoints / 72;
        const TiledPattern tiles(MakePatternOutline(theta, r1, r2, 1), InchesOf(QPageSize(QPageSize::Letter)), options,
                                 std::nullopt);
        const int pages = int(tiles.PrintedSheets().size()) + 1;
        QVERIFY(pages > 2);

        const qsizetype before = server_.JobFiles().size();
        QString text, title;
        bool yesAndNo = false;
        int boxes = 0;
        QTimer answerer;
        answerer.setInterval(10);
        int ticks = 500;
        connect(&answerer, &QTimer::timeout, [&] {
            if (--ticks <= 0) return answerer.stop();
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            ++boxes;
            text = box->text();
            title = box->windowTitle();
            yesAndNo = box->buttons().size() == 2 && box->button(QMessageBox::Yes) && box->button(QMessageBox::No);
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        answerer.start();
        QTest::mouseClick(Child<QPushButton>(Form1Names::cmdPrint), Qt::LeftButton);
        QTRY_VERIFY(boxes > 0);
        QCOMPARE(title, QStringLiteral("Quillmere"));
        QVERIFY(yesAndNo);
        QVERIFY(tiles.Plan().Landscape);
        QCOMPARE(text, QStringLiteral("The pattern does not fit on one sheet of Letter paper. It needs %1 sheets of "
                                      "Letter paper in landscape orientation, tiled, after a page that maps them. "
                                      "Print it on %2 pages?")
                           .arg(pages - 1)
                           .arg(pages));
        if (!yes) {
            QTest::qWait(1500);
            QCOMPARE(server_.JobFiles().size(), before);
            QCOMPARE(boxes, 1);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles().size(), before + 1, kJobTimeoutMs);
        QTest::qWait(300);
        QCOMPARE(boxes, 1);  // a printed job says nothing more
        VerifyLastJobIs(tiles, pages);
    }

    // Tiled at the default printer's remembered factors, which belong to its
    // paper: each landscape sheet's registration crosses lie 0.97 (along
    // the Letter's long side) times their true distance apart across the
    // page, and 1.03 (across its short side) down it.
    void TiledSheetsTakeTheRememberedFactorsAlongThePapersSides() {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        std::string why;
        QVERIFY(WritePrinterScales(config.filePath("quillmere/printer-scales").toStdString(),
                                   {{server_.QueueName().toStdString(), {1.03, 0.97}}}, why));
        Calculate(4, 16, 8);
        SheetOptions options;
        options.MarginInches = CupsServer::kMarginTopPoints / 72;
        options.ScaleX = 1.03;
        options.ScaleY = 0.97;
        const TiledPattern tiles(MakePatternOutline(form_->Theta(), Child<QLabel>(Form1Names::lblr1)->text().toFloat(),
                                                    Child<QLabel>(Form1Names::lblr2)->text().toFloat(), 1),
                                 InchesOf(QPageSize(QPageSize::Letter)), options, std::nullopt);
        QVERIFY(tiles.Plan().Landscape);
        const qsizetype before = server_.JobFiles().size();
        Answerer answerer;
        AnswerQuestions(answerer, true);
        QTest::mouseClick(Child<QPushButton>(Form1Names::cmdPrint), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles().size(), before + 1, kJobTimeoutMs);
        qunsetenv("XDG_CONFIG_HOME");
        const QList<QImage> pages = RasterisePdfPagesInColour(server_.JobFiles().last(), kRasterDpi);
        QCOMPARE(pages.size(), qsizetype(tiles.PrintedSheets().size() + 1));
        std::vector<ColourPage> sheets;
        for (qsizetype k = 1; k < pages.size(); ++k) sheets.push_back(ColourPageOf(pages[k]));
        std::vector<const ColourPage*> sheetPages;
        for (const ColourPage& sheet : sheets) sheetPages.push_back(&sheet);
        const std::string problems = SheetStretchProblems(tiles.Plan(), sheetPages, kRasterDpi, 0.97, 1.03);
        QVERIFY2(problems.empty(), problems.c_str());
    }

    // A pattern whose glue tab would lie over its start (1, 2, 0.01: theta
    // 359.9 degrees): Print asks first, in a box titled Quillmere with Yes
    // and No, whether to print it in the pieces needed, each with its own
    // tab. Yes prints the exporter's pieces, the same pages as the tiling
    // code writes for them; No prints nothing.
    void TabOverItsStartAsksForPieces_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes: the pieces printed") << true;
        QTest::newRow("no: nothing printed") << false;
    }
    void TabOverItsStartAsksForPieces() {
        QFETCH(bool, yes);
        Calculate(1, 2, 0.01);
        QCOMPARE(Child<QLabel>(Form1Names::lblTheta)->text(), QStringLiteral("359.9"));
        const float theta = form_->Theta();
        const float r1 = Child<QLabel>(Form1Names::lblr1)->text().toFloat();
        const float r2 = Child<QLabel>(Form1Names::lblr2)->text().toFloat();
        const int pieces = FewestClearPieces(theta, r1, r2);
        QVERIFY(pieces > 1);
        SheetOptions options;
        options.MarginInches = CupsServer::kMarginTopPoints / 72;
        const TiledPattern tiles(MakePatternOutline(theta, r1, r2, pieces), InchesOf(QPageSize(QPageSize::Letter)),
                                 options, std::nullopt);

        const qsizetype before = server_.JobFiles().size();
        QStringList texts, titles;
        bool yesAndNo = false;
        QTimer answerer;
        answerer.setInterval(10);
        int ticks = 500;
        connect(&answerer, &QTimer::timeout, [&] {
            if (--ticks <= 0) return answerer.stop();
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            texts << box->text();
            titles << box->windowTitle();
            yesAndNo = box->buttons().size() == 2 && box->button(QMessageBox::Yes) && box->button(QMessageBox::No);
            // The pieces question first; a tiling question after it, yes.
            box->button(yes || texts.size() > 1 ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        answerer.start();
        QTest::mouseClick(Child<QPushButton>(Form1Names::cmdPrint), Qt::LeftButton);
        QTRY_VERIFY(!texts.isEmpty());
        QCOMPARE(titles.first(), QStringLiteral("Quillmere"));
        QVERIFY(yesAndNo);
        QCOMPARE(texts.first(),
                 QStringLiteral("The glue tab would lie over the start of the pattern. Print the pattern "
                                "in %1 pieces instead, each with its own glue tab?")
                     .arg(pieces));
        if (!yes) {
            QTest::qWait(1500);
            QCOMPARE(server_.JobFiles().size(), before);
            QCOMPARE(texts.size(), 1);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(server_.JobFiles().size(), before + 1, kJobTimeoutMs);
        // On one sheet, no tiling question.
        QCOMPARE(texts.size(), tiles.PrintedSheets().size() > 1 ? 2 : 1);
        VerifyLastJobIs(tiles, int(tiles.PrintedSheets().size()) + (tiles.WithMap() ? 1 : 0));
    }

    // -2, -1, 1: radii below 0, whose centre the one page's top would cut
    // off, tiled on one sheet. That sheet prints without a question.
    void APatternOnOneSheetIsNotAsked() {
        Calculate(-2, -1, 1);
        QCOMPARE(Child<QLabel>(Form1Names::lblr2)->text(), QStringLiteral("-1.12"));
        Answerer answerer;
        AnswerQuestions(answerer, false);
        const QString job = PrintAndWaitForJob();
        QVERIFY(!job.isEmpty());
        QCOMPARE(answerer.boxes, 0);
        QCOMPARE(PdfPageCount(job), 1);
    }

    // 0.001, 0.002, 0.001 shows r1 = r2 = 0.0, a dot: nothing goes to the
    // printer, and the window says why, as the exporter does.
    void RadiiShownAsZeroAreNotPrinted() {
        Calculate(0.001, 0.002, 0.001);
        QCOMPARE(Child<QLabel>(Form1Names::lblr1)->text(), QStringLiteral("0.0"));
        QCOMPARE(Child<QLabel>(Form1Names::lblr2)->text(), QStringLiteral("0.0"));
        const qsizetype received = server_.JobFiles().size();
        const ModalBoxReader::Seen seen = PrintAndReadBox();
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QStringLiteral("The pattern was not printed: the pattern is too small to draw: its outer "
                                           "radius r2 is 0.0 in."));
        QCOMPARE(seen.title, QStringLiteral("Error"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QTest::qWait(1000);
        QCOMPARE(server_.JobFiles().size(), received);
        QVERIFY(Child<QPushButton>(Form1Names::cmdPrint)->isEnabled());
    }

    // Stopped with SIGSTOP, the server takes the connection and answers
    // nothing: Print gives up within 10 s and says so.
    void ASilentServerSaysSo() {
        Calculate(1, 2, 2);
        const qsizetype received = server_.JobFiles().size();
        server_.Pause();
        QElapsedTimer clock;
        clock.start();
        const ModalBoxReader::Seen seen = PrintAndReadBox();
        const qint64 took = clock.elapsed();
        server_.Resume();
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QStringLiteral("The pattern was not printed: the print server does not answer."));
        QCOMPARE(seen.title, QStringLiteral("Error"));
        // The click's 0.2 s wait for its box included.
        QVERIFY2(took < 10500, qPrintable(QString::number(took)));
        QCOMPARE(server_.JobFiles().size(), received);
        QVERIFY(Child<QPushButton>(Form1Names::cmdPrint)->isEnabled());
    }

    // Last: the server goes away, and Print says that nothing was printed.
    void NoServerSaysSo() {
        Calculate(1, 2, 2);
        const Settings before = ReadSettings();
        server_.Stop();
        const ModalBoxReader::Seen seen = PrintAndReadBox();
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QStringLiteral("The pattern was not printed: the print server cannot be reached."));
        QCOMPARE(seen.title, QStringLiteral("Error"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(ReadSettings(), before);
        QVERIFY(Child<QPushButton>(Form1Names::cmdPrint)->isEnabled());
    }
};

QTEST_MAIN(TestForm1Print)
#include "tst_form1_print.moc"
