// The sheets of a large pattern put together as their words say, on their
// rasterised pages: each sheet is placed by its crosses alone, trimmed at
// the crosses of its right and lower bands and laid over its neighbours;
// the pattern's cut line must then run on unbroken, within a dot, across
// every seam. Sheets without any of the pattern are left out, the others
// keep their rows and columns, and a first page maps them.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "core/exporter/paper_sizes.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_layout.h"
#include "core/sheets/tiled_pattern.h"
#include "core/documents/pdf_document.h"
#include "linux/sheets/qt_plane.h"
#include "exporter_run.h"
#include "core/geometry/transition.h"
#include "colour_pages.h"
#include "page_measure.h"
#include "sheet_check/page_text.h"
#include "sheet_check/colour_page.h"
#include "sheet_check/sheet_assembly.h"
#include "sheet_check/sheet_stretch.h"

using namespace quillmere;
using namespace quillmere::linux_edition;
using namespace quillmere::testing;

namespace {

constexpr int kDpi = 200;

}  // namespace

class SheetAssemblyTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

private slots:
    void SheetsLaidByTheirCrossesContinueThePattern() {
        const ProgramRun run =
            RunPatternProgram({"4", "16", "8", "--paper", "letter", "-o", "big.pdf"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        const TransitionOutcome outcome = ComputeTransition(4, 16, 8);
        const PatternOutline outline = MakePatternOutline(outcome->Theta, outcome->R1Shown, outcome->R2Shown, 1);
        SheetPlan plan = PlanSheets(outline.Bounds, PaperSizeInches(Paper::Letter()), {});
        SkipBlankSheets(plan, outline.Pieces[0].Cut());
        const std::vector<std::pair<int, int>> printed = plan.PrintedSheets();
        QVERIFY(printed.size() > 4);
        const QList<QImage> pages = RasterisePdfPagesInColour(folder_.filePath("big.pdf"), kDpi);
        QCOMPARE(pages.size(), qsizetype(printed.size() + 1));  // the layout first
        std::vector<ColourPage> colourPages;
        for (qsizetype k = 1; k < pages.size(); ++k) colourPages.push_back(ColourPageOf(pages[k]));
        std::vector<const ColourPage*> sheets;
        for (const ColourPage& page : colourPages) sheets.push_back(&page);

        // Each sheet placed by the crosses it shares with a sheet already
        // placed, trimmed at its right and lower crosses, laid in reverse
        // over its neighbours.
        const Assembly assembly = AssemblePlannedSheets(plan, sheets, kDpi);
        QVERIFY2(assembly.Failure.empty(), assembly.Failure.c_str());
        ImageOf(assembly.Table)
            .save(QDir(qEnvironmentVariable("QUILLMERE_TEST_OUTPUT_DIR")).filePath("exporter-assembled-4-16-8.png"));

        // Along the whole cut line, ink within a dot.
        const CutLineCheck check = CheckPlannedCutLine(assembly, plan, outline.Pieces[0].Cut(), kDpi);
        const int broken = check.Broken;
        QVERIFY2(broken == 0, qPrintable(QStringLiteral("%1 of %2 points of the cut line without ink, the first at "
                                                        "(%3, %4) on the table")
                                             .arg(broken)
                                             .arg(check.Samples)
                                             .arg(check.FirstBreak.X)
                                             .arg(check.FirstBreak.Y)));
    }

    // A printer's factors belong to its paper as it feeds: --scale-x across
    // the sheet's short side, --scale-y along its long side. A landscape
    // sheet's crosses lie that much apart across and down its page, as a
    // portrait sheet's do the other way round; the file is the document
    // that --print sends.
    void TiledSheetsStretchAlongThePapersSides_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("landscape sheets, 4 12 8") << QStringList{"4", "12", "8"} << true;
        QTest::newRow("portrait sheets, 4 16 8") << QStringList{"4", "16", "8"} << false;
    }
    void TiledSheetsStretchAlongThePapersSides() {
        QFETCH(QStringList, entries);
        QFETCH(bool, landscape);
        constexpr double kAcross = 1.03, kAlong = 0.97;
        const ProgramRun run = RunPatternProgram(
            entries + QStringList{"--paper", "letter", "--scale-x", "1.03", "--scale-y", "0.97", "-o", "scaled.pdf"},
            folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QVERIFY2(run.Out.contains(landscape ? ", landscape, " : ", portrait, "), qPrintable(run.Out));
        const TransitionOutcome outcome =
            ComputeTransition(entries[0].toDouble(), entries[1].toDouble(), entries[2].toDouble());
        const PatternOutline outline = MakePatternOutline(outcome->Theta, outcome->R1Exact, outcome->R2Exact, 1);
        SheetOptions options;
        options.ScaleX = kAcross;
        options.ScaleY = kAlong;
        const TiledPattern tiles(outline, PaperSizeInches(Paper::Letter()), options, std::nullopt);
        const SheetPlan& plan = tiles.Plan();
        QCOMPARE(plan.Landscape, landscape);
        const QList<QImage> pages = RasterisePdfPagesInColour(folder_.filePath("scaled.pdf"), kDpi);
        QCOMPARE(pages.size(), qsizetype(plan.PrintedSheets().size() + 1));
        std::vector<ColourPage> sheets;
        for (qsizetype k = 1; k < pages.size(); ++k) sheets.push_back(ColourPageOf(pages[k]));
        std::vector<const ColourPage*> sheetPages;
        for (const ColourPage& sheet : sheets) sheetPages.push_back(&sheet);
        const std::string problems =
            SheetStretchProblems(plan, sheetPages, kDpi, landscape ? kAlong : kAcross, landscape ? kAcross : kAlong);
        QVERIFY2(problems.empty(), problems.c_str());
    }

    // 40 120 40 on letter: the sheets that hold none of the pattern are not
    // printed; each printed one names its place, has ink of the pattern, and
    // the first page maps them.
    void BlankSheetsAreLeftOut() {
        const ProgramRun run =
            RunPatternProgram({"40", "120", "40", "--paper", "letter", "-o", "huge.pdf"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        const TransitionOutcome outcome = ComputeTransition(40, 120, 40);
        const PatternOutline outline = MakePatternOutline(outcome->Theta, outcome->R1Shown, outcome->R2Shown, 1);
        SheetPlan plan = PlanSheets(outline.Bounds, PaperSizeInches(Paper::Letter()), {});
        SkipBlankSheets(plan, outline.Pieces[0].Cut());
        const std::vector<std::pair<int, int>> printed = plan.PrintedSheets();
        const int blank = plan.SheetCount() - int(printed.size());
        QVERIFY(blank > 50);
        QVERIFY2(
            run.Out.contains(QStringLiteral("%1 sheets of letter paper, landscape, %2 rows by %3 columns (%4 sheets "
                                            "without any of the pattern left out), after a page with their layout")
                                 .arg(printed.size())
                                 .arg(plan.Rows)
                                 .arg(plan.Columns)
                                 .arg(blank)),
            qPrintable(run.Out));
        QCOMPARE(PdfPageCount(folder_.filePath("huge.pdf")), int(printed.size()) + 1);
        // Every sheet's page has ink of the pattern inside its frame, and its label.
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {folder_.filePath("huge.pdf"), "-"});
        QVERIFY(pdftotext.waitForFinished(60000));
        const QStringList texts =
            QString::fromStdString(TextAsTyped(pdftotext.readAllStandardOutput().toStdString())).split('\f');
        QVERIFY(texts[0].contains(QStringLiteral("Layout of the %1 sheets").arg(printed.size())));
        const QList<QImage> pages = RasterisePdfPages(folder_.filePath("huge.pdf"), 10);
        QCOMPARE(pages.size(), qsizetype(printed.size() + 1));
        const QRect frame =
            QTransform::fromScale(10, 10).mapRect(ToQt(plan.Frame)).toAlignedRect().adjusted(1, 1, -1, -1);
        for (std::size_t k = 0; k < printed.size(); ++k) {
            const auto [row, column] = printed[k];
            QVERIFY(texts[qsizetype(k + 1)].contains(QStringLiteral("Sheet %1 of %2: row %3 of %4, column %5 of %6.")
                                                         .arg(k + 1)
                                                         .arg(printed.size())
                                                         .arg(row + 1)
                                                         .arg(plan.Rows)
                                                         .arg(column + 1)
                                                         .arg(plan.Columns)));
            bool ink = false;
            for (int y = frame.top(); y <= frame.bottom() && !ink; ++y)
                for (int x = frame.left(); x <= frame.right() && !ink; ++x) ink = IsInk(pages[qsizetype(k + 1)], x, y);
            QVERIFY2(ink, qPrintable(QStringLiteral("sheet %1 is blank").arg(k + 1)));
        }
    }

    // Printed in grey, as a monochrome printer prints them, the trim lines
    // and the fold still differ in shape: the trim lines dash and dot, the
    // fold in even dashes. The map page names each kind of line.
    void TrimAndFoldLinesDifferInShape() {
        const TransitionOutcome outcome = ComputeTransition(4, 16, 8);
        const PatternOutline outline = MakePatternOutline(outcome->Theta, outcome->R1Shown, outcome->R2Shown, 1);
        const TiledPattern tiles(outline, InchesOf(QPageSize(QPageSize::Letter)), SheetOptions{}, std::nullopt);
        const SheetPlan& plan = tiles.Plan();
        QFile pdf(folder_.filePath("lines.pdf"));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        const PagedDocument document{
            InchesOf(QPageSize(QPageSize::Letter)), plan.Landscape, tiles.PageCount(), TiledPattern::kTitle,
            [&tiles](DrawingSurface& surface, double dpi, int page) { tiles.PaintPage(surface, dpi, page); }};
        const std::string bytes = PdfBytes(document);
        QCOMPARE(pdf.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
        pdf.close();
        const QList<QImage> pages = RasterisePdfPagesInColour(pdf.fileName(), kDpi);
        QCOMPARE(pages.size(), qsizetype(tiles.PrintedSheets().size() + 1));

        const QTransform toDots = QTransform::fromScale(kDpi, kDpi);
        const QRectF frame = toDots.mapRect(ToQt(plan.Frame)).adjusted(3, 3, -3, -3);
        QList<int> trimRuns, foldRuns;
        for (std::size_t k = 0; k < tiles.PrintedSheets().size(); ++k) {
            const auto [row, column] = tiles.PrintedSheets()[k];
            const QImage grey = pages[qsizetype(k + 1)].convertToFormat(QImage::Format_Grayscale8);
            const QTransform dots = ToQt(plan.TiledToPaper(row, column)) * toDots;
            std::vector<QLineF> trims;
            for (const Line& trim : plan.TrimLines(row, column)) trims.push_back(dots.map(ToQt(trim)));
            const QLineF fold = (ToQt(plan.PatternToTiled()) * dots).map(ToQt(outline.Pieces[0].Fold));
            for (const QLineF& trim : trims) trimRuns += InnerRunsAlong(grey, trim, frame, {});
            foldRuns += InnerRunsAlong(grey, fold, frame, trims);
        }
        const auto count = [](const QList<int>& runs, int from, int to) {
            return std::count_if(runs.begin(), runs.end(), [&](int run) { return run >= from && run <= to; });
        };
        // At 200 dpi: trim dashes of 0.16 in, 32 dots, with dots of 0.02 in
        // between; fold dashes of 0.12 in, 24 dots.
        QVERIFY2(count(trimRuns, 2, 7) > 10, qPrintable(RunsText(trimRuns)));
        QVERIFY2(count(trimRuns, 29, 35) > 10, qPrintable(RunsText(trimRuns)));
        QVERIFY2(count(foldRuns, 21, 27) > 5, qPrintable(RunsText(foldRuns)));
        QVERIFY2(count(foldRuns, 1, 15) == 0, qPrintable(RunsText(foldRuns)));

        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {"-l", "1", pdf.fileName(), "-"});
        QVERIFY(pdftotext.waitForFinished(60000));
        const QString map =
            QString::fromStdString(TextAsTyped(pdftotext.readAllStandardOutput().toStdString())).simplified();
        for (const char* name :
             {"cut line, solid black", "fold line, dashed blue", "trim line of the sheets, grey dash and dot"})
            QVERIFY2(map.contains(QLatin1String(name)), qPrintable(map));
    }

private:
    // The lengths of the runs of ink along the line, in dots, inside the
    // frame and away from the other lines; the runs cut by the ends left out.
    static QList<int> InnerRunsAlong(const QImage& grey, QLineF line, const QRectF& frame,
                                     const std::vector<QLineF>& awayFrom) {
        const auto near = [&](QPointF at) {
            for (const QLineF& other : awayFrom) {
                const QPointF along = other.p2() - other.p1();
                const double t = QPointF::dotProduct(at - other.p1(), along) / QPointF::dotProduct(along, along);
                if (QLineF(at, other.pointAt(std::clamp(t, 0.0, 1.0))).length() < 0.3 * kDpi) return true;
            }
            return false;
        };
        // A line one dot wide, wherever the rasteriser put it within a dot.
        const auto dark = [&](QPointF at) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = int(std::lround(at.x())) + dx, y = int(std::lround(at.y())) + dy;
                    if (grey.valid(x, y) && qGray(grey.pixel(x, y)) < 200) return true;
                }
            return false;
        };
        QList<int> runs;
        QList<int> stretch;  // of the part now followed, the run going on last
        const auto endStretch = [&] {
            if (stretch.size() > 2) runs += stretch.mid(1, stretch.size() - 2);
            stretch.clear();
        };
        bool inked = false;
        for (double step = 0; step <= line.length(); step += 1) {
            const QPointF at = line.pointAt(step / line.length());
            if (!frame.contains(at) || near(at)) {
                endStretch();
                inked = false;
                continue;
            }
            const bool ink = dark(at);
            if (ink && !inked) stretch << 0;
            if (ink) ++stretch.last();
            inked = ink;
        }
        endStretch();
        return runs;
    }
    static QString RunsText(const QList<int>& runs) {
        QStringList texts;
        for (int run : runs) texts << QString::number(run);
        return texts.join(' ');
    }
};

QTEST_MAIN(SheetAssemblyTest)
#include "tst_sheet_assembly.moc"
