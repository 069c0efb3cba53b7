// The printed pattern measured on real pages: an image at a known resolution
// and the core's PDF as the default queue gets it, rasterised by poppler.

#include <QFile>
#include <QPageSize>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "core/geometry/transition.h"
#include "image_print_target.h"
#include "page_measure.h"
#include "core/printing/pattern_print.h"
#include "core/printing/surface_printer.h"
#include "linux/cups/pdf_print_target.h"
#include "linux/sheets/qt_plane.h"

using namespace quillmere;
using namespace quillmere::linux_edition;
using namespace quillmere::testing;

namespace {

// At 200 dpi the Letter page is 1700 x 2200 dots portrait and 2200 x 1700 landscape.
constexpr double kImageDpi = 200;
// Letter paper with uneven margins, so that a wrong origin or a wrong turn of
// the page shows. Turned to landscape, counter-clockwise: left 0.3, top 0.5,
// right 0.4, bottom 0.25.
const QSizeF kLetterInches(8.5, 11);
// Left 0.25, top 0.3, right 0.5, bottom 0.4.
const QMarginsF kPortraitMargins(0.25, 0.3, 0.5, 0.4);
// Landscape width 11 - 0.3 - 0.4 = 10.3 in (2060 dots), height 8.5 - 0.25 - 0.5 = 7.75 in (1550
// dots), from (60, 100) dots.
const QRectF kLandscapePrintable(0.3 * kImageDpi, 0.5 * kImageDpi, (11 - 0.7) * kImageDpi, (8.5 - 0.75) * kImageDpi);

struct Calculated {
    float Theta;
    QString R1, R2;
};

// Keeps the radii as the texts the pattern is read from; they are parsed to doubles later, so the
// page is checked against the same values that were printed.
Calculated Calculate(double d1, double d2, double l) {
    const TransitionOutcome outcome = ComputeTransition(d1, d2, l);
    return {outcome->Theta, QString::fromStdString(outcome->R1Text), QString::fromStdString(outcome->R2Text)};
}

// The queue's PDF written to a file instead, on the given paper with no
// margins.
class PdfFileTarget final : public PdfPrintTarget {
public:
    PdfFileTarget(QString fileName, const QPageSize& paper)
            : fileName_(std::move(fileName)), paperPoints_(FromQt(paper.size(QPageSize::Point))) {}

protected:
    // Never fails to give paper.
    std::optional<Paper> PreparePaper(std::string&) override { return Paper{paperPoints_, {}, {}, 0}; }
    // Succeeds only when the file opens and every byte is written; otherwise the failure names the
    // file.
    PrintOutcome Deliver(const std::string& pdf) override {
        QFile file(fileName_);
        if (file.open(QIODevice::WriteOnly) && file.write(pdf.data(), qint64(pdf.size())) == qint64(pdf.size()))
            return {};
        return PrintOutcome::Failed("the file " + fileName_.toStdString() + " could not be written");
    }

private:
    QString fileName_;
    Size paperPoints_;
};

}  // namespace

class PatternPageTest : public QObject {
    Q_OBJECT

private slots:
    void PatternOnAnImage_data() {
        QTest::addColumn<double>("d1");
        QTest::addColumn<double>("d2");
        QTest::addColumn<double>("length");
        QTest::newRow("worked example, D1 1, D2 2, L 2") << 1.0 << 2.0 << 2.0;
        QTest::newRow("wider than half a turn, D1 1, D2 3, L 1") << 1.0 << 3.0 << 1.0;
        QTest::newRow("322 degrees, D1 1, D2 3, L 0.5") << 1.0 << 3.0 << 0.5;
        QTest::newRow("r1 0.0, D1 0: pie slices") << 0.0 << 2.0 << 2.0;
        QTest::newRow("r1 0.03: small disc, D1 0.015, D2 2, L 2") << 0.015 << 2.0 << 2.0;
        QTest::newRow("narrow, D1 2, D2 2.5, L 3") << 2.0 << 2.5 << 3.0;
    }
    // Prints with the printer's default settings and expects exactly one document on a landscape
    // page, then checks it against kLandscapePrintable.
    void PatternOnAnImage() {
        QFETCH(double, d1);
        QFETCH(double, d2);
        QFETCH(double, length);
        const Calculated c = Calculate(d1, d2, length);
        ImagePrintTarget device(kImageDpi, kLetterInches, kPortraitMargins);
        SurfacePrinter printer(device);
        QVERIFY(PrintPattern(printer, ReadShownPattern(c.Theta, c.R1.toStdString(), c.R2.toStdString())));
        QCOMPARE(device.DocumentCount(), 1);
        const QImage page = device.LastPage();
        QCOMPARE(page.size(), QSize(2200, 1700));  // landscape
        CheckPatternPage(page, {kImageDpi, kLandscapePrintable, c.Theta, c.R1.toDouble(), c.R2.toDouble()},
                         QStringLiteral("pattern-image-%1-%2-%3").arg(d1).arg(d2).arg(length));
    }

    // Sets non-default mode, fill colour and style, then prints the same pattern twice. Both pages
    // must be identical and the four settings must afterwards be the ones set here.
    void TwoPrintsGiveTheSamePage() {
        ImagePrintTarget device(kImageDpi, kLetterInches, kPortraitMargins);
        SurfacePrinter printer(device);
        printer.SetScaleMode(kScaleModePoints);
        printer.SetFillColor({255, 0, 0});
        printer.SetFillStyle(kFillStyleDiagonalCross);
        QVERIFY(PrintPattern(printer, ReadShownPattern(1.523895f, "2.06", "4.12")));
        const QImage first = device.LastPage();
        QVERIFY(PrintPattern(printer, ReadShownPattern(1.523895f, "2.06", "4.12")));
        QCOMPARE(device.DocumentCount(), 2);
        QVERIFY(device.LastPage() == first);
        QCOMPARE(printer.ScaleMode(), kScaleModePoints);
        QCOMPARE(printer.Orientation(), kOrientationPortrait);
        QCOMPARE(printer.FillColor(), (Colour{255, 0, 0}));
        QCOMPARE(printer.FillStyle(), kFillStyleDiagonalCross);
    }

    // The same drawing through the core's PDF: one landscape A4 page (in
    // Qt's whole points),
    // vector and small, measured after rasterising.
    void PatternInAPdf_data() {
        QTest::addColumn<double>("d1");
        QTest::addColumn<double>("d2");
        QTest::addColumn<double>("length");
        QTest::newRow("worked example") << 1.0 << 2.0 << 2.0;
        QTest::newRow("wider than half a turn") << 1.0 << 3.0 << 1.0;
    }
    void PatternInAPdf() {
        QFETCH(double, d1);
        QFETCH(double, d2);
        QFETCH(double, length);
        const Calculated c = Calculate(d1, d2, length);
        QTemporaryDir folder;
        const QString file = folder.filePath("pattern.pdf");
        PdfFileTarget device(file, QPageSize(QPageSize::A4));
        SurfacePrinter printer(device);
        QVERIFY(PrintPattern(printer, ReadShownPattern(c.Theta, c.R1.toStdString(), c.R2.toStdString())));

        const QString info = PdfInfo(file);
        // pdfinfo must report one page of 842 x 595 points, which is A4 turned to landscape.
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+842 x 595 pts")), qPrintable(info));
        const qint64 bytes = QFileInfo(file).size();
        QVERIFY2(bytes < 20000, qPrintable(QStringLiteral("%1 bytes").arg(bytes)));

        constexpr int kDpi = 200;
        const QImage page = RasterisePdf(file, kDpi);
        QVERIFY2(!page.isNull(), "pdftoppm (poppler-utils) did not rasterise the page");
        // A PDF file has no hardware margins: the printable area is the sheet.
        const QRectF printable(0, 0, 842.0 / 72 * kDpi, 595.0 / 72 * kDpi);
        CheckPatternPage(page, {kDpi, printable, c.Theta, c.R1.toDouble(), c.R2.toDouble()},
                         QStringLiteral("pattern-pdf-%1-%2-%3").arg(d1).arg(d2).arg(length));
    }
};

QTEST_MAIN(PatternPageTest)
#include "tst_pattern_page.moc"
