// quillmere-pattern run as a user runs it: the values it prints, the pages it
// writes measured by their pixels, the sheets of a large pattern laid over
// each other at their seams, the scale bars and the calibration factors, and
// what it says and leaves behind when it cannot make a pattern.

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

#include "core/exporter/paper_sizes.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_layout.h"
#include "linux/sheets/qt_plane.h"
#include "exporter_run.h"
#include "page_measure.h"
#include "sheet_check/page_text.h"
#include "core/geometry/number_text.h"
#include "core/geometry/transition.h"

using namespace quillmere;
using namespace quillmere::linux_edition;
using namespace quillmere::testing;

namespace {

// Every measurement in dots below is a length in inches times this factor, so page sizes, expected
// widths and bar lengths all follow the resolution at which the PDF pages are rasterised.
constexpr double kDpi = kRasterDpi;
// Cut lines are half a point wide: the ink reaches half of that past the line.
constexpr double kCutLineDots = 0.5 / 72 * kDpi;

// The width of the pattern's ink with its tab, worked out from the shown
// radii and theta: the right edge at q - theta/2; on the left the corners of
// the tab, a strip a quarter inch wide beside the edge at q + theta/2, or the
// outer arc where it runs past the left (for theta below a half turn).
double ExpectedInkWidthInches(double r1, double r2, double theta) {
    // The outline is taken as centred on straight up, so its two straight edges lie at a quarter
    // turn plus and minus half of theta.
    const double q = std::numbers::pi / 2;
    const double edge = q + theta / 2;
    // asin(0.25 / r) is the angle at the centre that a quarter inch spans at radius r. For r2 of
    // about 4.12 it is about 0.061 rad (3.5°), so the tab's outer corner lies that much past the
    // edge.
    const double outerCorner = edge + std::asin(0.25 / r2);
    const double innerCorner = edge + std::asin(0.25 / r1);
    // Once the outer corner reaches a half turn, the outer arc passes through due left and the
    // leftmost ink is at -r2. Otherwise the leftmost point is whichever tab corner reaches
    // further. For D1 1, D2 2, L 2 (theta 87.3°), the outer corner is near 2.393 rad, where r2·cos
    // is about -3.02 in, against about -1.59 in for the inner corner.
    const double left =
        outerCorner >= std::numbers::pi ? -r2 : std::min(r2 * std::cos(outerCorner), r1 * std::cos(innerCorner));
    // The right edge gives r2·cos(0.809), about 2.84 in, for the worked example. Less a left of
    // about -3.02, that is about 5.86 in with the tab, against 5.69 in for the arc's ends alone.
    return r2 * std::cos(q - theta / 2) - left;
}

// The ink's horizontal extent in dots, above the given row.
double InkWidthAbove(const QImage& page, int lastRow) {
    // The bounds start crossed, so a page with no ink above the row leaves right at -1 and gives a
    // width of 0.
    int left = page.width(), right = -1;
    // Rows from lastRow down are skipped, so the sheet's label band and text do not widen the
    // measured ink.
    for (int y = 0; y < lastRow; ++y)
        for (int x = 0; x < page.width(); ++x)
            if (IsBlackInk(page, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // This is the distance between the outermost inked dot columns, not a count of dots, which is
    // why callers add only the cut line's overhang to the expected width.
    return right < 0 ? 0 : right - left;
}

// Runs pdftotext in layout mode, writing to standard output ("-"), and waits up to 30 seconds for
// it.
QString PdfText(const QString& file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {"-layout", file, "-"});
    pdftotext.waitForFinished(30000);
    // Its hyphens and spaces as typed, whichever font set them.
    return QString::fromStdString(TextAsTyped(pdftotext.readAllStandardOutput().toStdString())).simplified();
}

}  // namespace

// Each test runs the pattern program as a separate process in one temporary folder that all tests
// share. Each data-driven test has a _data function whose rows QTest feeds to it one at a time.
class PatternExportTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // Runs are given folder_.path() and relative -o names, and the tests then find the written
    // files through this path.
    QString File(const QString& name) const { return folder_.filePath(name); }

private slots:
    // QTest calls init before every test function and every data row. Removing files is enough for
    // the later checks that expect an empty folder or a single named file.
    void init() {
        // Each test starts in an empty folder, so that a file left behind shows.
        for (const QString& name : QDir(folder_.path()).entryList(QDir::Files)) QFile::remove(File(name));
    }

    // Each row gives the entries D1 D2 L and some whole lines the program must print. A row lists
    // only the lines it checks.
    void PrintsTheShownValues_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("worked example") << QStringList{"1", "2", "2"}
                                        << QStringList{
                                               "D1 1",    "D2 2",
                                               "L 2",     "φ 14.0",
                                               "θ 87.3",  "r1 2.06",
                                               "r2 4.12", "Approximate transition size is 5.7\"W X 2.6\"H (plus tab)."};
        // 3.50 is larger than 2, so the diameters are swapped, and the printed value drops the
        // trailing zero (D2 3.5).
        QTest::newRow("diameters swapped as the window swaps them")
            << QStringList{"3.50", "2", "2"} << QStringList{"D1 2", "D2 3.5", "L 2"};
        // With D2 three times D1 and a short L, theta passes a half turn (322°).
        QTest::newRow("larger first, D1 3, D2 1, L 0.5")
            << QStringList{"3", "1", "0.5"} << QStringList{"D1 1", "D2 3", "φ 63.4", "θ 322.0", "r1 0.56", "r2 1.68"};
        // These are the first row's entries times 25, so φ and θ keep their values while r1 and r2
        // scale by 25: 2.0616 × 25 gives 51.54.
        QTest::newRow("millimetres: the size in millimetres")
            << QStringList{"25", "50", "50", "--unit", "mm"}
            << QStringList{"φ 14.0", "θ 87.3", "r1 51.54", "r2 103.08",
                           "Approximate transition size is 142.3 mm W X 65.8 mm H (plus tab)."};
    }
    void PrintsTheShownValues() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, lines);
        // The output option is added to each row so that the run succeeds and writes a file.
        const ProgramRun run = RunPatternProgram(arguments + QStringList{"-o", "p.pdf"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        // Splitting on newlines and using QStringList::contains makes each expected entry match a
        // whole printed line, not part of one.
        const QStringList shown = run.Out.split('\n');
        for (const QString& line : lines) QVERIFY2(shown.contains(line), qPrintable(line + " not in:\n" + run.Out));
        QVERIFY(QFile::exists(File("p.pdf")));
    }

    // One sheet, landscape on letter, the pattern as wide as its radii make it.
    void OneSheetAtFullScale_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<double>("r1Inches");
        QTest::addColumn<double>("r2Inches");
        // All three entries describe the same 1 in, 2 in, 2 in transition in different units.
        // Their shown radii are divided back to inches, so every row expects the same ink width.
        const TransitionOutcome inches = ComputeTransition(1, 2, 2);
        const TransitionOutcome mm = ComputeTransition(25.4, 50.8, 50.8);
        const TransitionOutcome cm = ComputeTransition(2.54, 5.08, 5.08);
        QTest::newRow("inches, D1 1, D2 2, L 2") << QStringList{"1", "2", "2"} << inches->R1Shown << inches->R2Shown;
        QTest::newRow("millimetres, D1 25.4, D2 50.8, L 50.8")
            << QStringList{"25.4", "50.8", "50.8", "--unit", "mm"} << mm->R1Shown / 25.4 << mm->R2Shown / 25.4;
        QTest::newRow("centimetres, D1 2.54, D2 5.08, L 5.08")
            << QStringList{"2.54", "5.08", "5.08", "--unit", "cm"} << cm->R1Shown / 2.54 << cm->R2Shown / 2.54;
    }
    void OneSheetAtFullScale() {
        QFETCH(QStringList, arguments);
        QFETCH(double, r1Inches);
        QFETCH(double, r2Inches);
        const ProgramRun run =
            RunPatternProgram(arguments + QStringList{"--paper", "letter", "-o", "p.pdf"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QVERIFY(run.Out.contains("1 sheet of letter paper, landscape"));
        const QList<QImage> pages = RasterisePdfPages(File("p.pdf"));
        QCOMPARE(pages.size(), 1);
        // Landscape letter is 11 in across and 8.5 in down. int() truncates the height to whole
        // dots, as the rasteriser's page would be.
        QCOMPARE(pages[0].size(), QSize(11 * kDpi, int(8.5 * kDpi)));
        // Theta depends only on the ratios of the entries, so the inch result serves for the
        // millimetre and centimetre rows as well.
        const double theta = ComputeTransition(1, 2, 2)->Theta;
        // Above the sheet's label.
        const int labelTop = int((8.5 - kSheetMarginInches - kLabelBandInches) * kDpi);
        const double inkWidth = InkWidthAbove(pages[0], labelTop);
        // The two-dot allowance covers rounding in rasterisation and in the outermost dot columns.
        const double expectedWidth = ExpectedInkWidthInches(r1Inches, r2Inches, theta) * kDpi + kCutLineDots;
        QVERIFY2(std::fabs(inkWidth - expectedWidth) <= 2,
                 qPrintable(QStringLiteral("%1 dots of ink across, %2 expected").arg(inkWidth).arg(expectedWidth)));
        // The page is kept as a picture for inspection. Spaces in the data tag become dashes in
        // the file name, and whether the save succeeds does not affect the test.
        pages[0].save(
            QDir(qEnvironmentVariable("QUILLMERE_TEST_OUTPUT_DIR"))
                .filePath(QStringLiteral("exporter-one-sheet-%1.png").arg(QTest::currentDataTag()).replace(' ', '-')));
    }

    // Sheets that meet at a seam show the same ink in the band they share:
    // a line that crosses the seam goes on within a dot on the next sheet,
    // and so do the registration crosses.
    void TiledSheetsJoinAtTheirSeams() {
        // D1 1, D2 12, L 10 gives a pattern that needs a 2 by 3 grid of letter sheets.
        const ProgramRun run =
            RunPatternProgram({"1", "12", "10", "--paper", "letter", "-o", "tiles.pdf"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QVERIFY2(run.Out.contains("6 sheets of letter paper, landscape, 2 rows by 3 columns"), qPrintable(run.Out));
        QList<QImage> pages = RasterisePdfPages(File("tiles.pdf"));
        // Six sheets plus the layout page that precedes them in the PDF.
        QCOMPARE(pages.size(), 7);
        // With the layout page gone, a sheet at row r and column c is at index r × Columns + c.
        // This holds only because all six sheets of the grid print, as checked against the plan
        // below.
        pages.removeFirst();  // the layout
        QVERIFY(PdfText(File("tiles.pdf")).contains("Sheet 5 of 6: row 2 of 2, column 2 of 3."));

        // Where the bands lie on each sheet.
        const TransitionOutcome outcome = ComputeTransition(1, 12, 10);
        // The test builds the plan the program is expected to make, with one piece and default
        // options, so that each tile's rectangle and its mapping onto paper are known in the
        // pattern's own coordinates.
        const PatternOutline outline = MakePatternOutline(outcome->Theta, outcome->R1Shown, outcome->R2Shown, 1);
        SheetPlan plan = PlanSheets(outline.Bounds, PaperSizeInches(Paper::Letter()), {});
        SkipBlankSheets(plan, outline.Pieces[0].Cut());
        QCOMPARE(plan.PrintedSheets().size(), std::size_t(6));
        // The plan works in inches (it is given the paper size in inches), and this scales inches
        // to dots.
        const QTransform toDots = QTransform::fromScale(kDpi, kDpi);

        struct Seam {
            int rowA, columnA, rowB, columnB;
        };
        // The seams are the seven shared edges of a 2 by 3 grid: two between columns in each of
        // the two rows, and one between the rows in each of the three columns.
        const Seam seams[] = {{0, 0, 0, 1}, {0, 1, 0, 2}, {1, 0, 1, 1}, {1, 1, 1, 2},
                              {0, 0, 1, 0}, {0, 1, 1, 1}, {0, 2, 1, 2}};
        for (const Seam& seam : seams) {
            const QRectF tileA = ToQt(plan.TileRect(seam.rowA, seam.columnA));
            const QRectF tileB = ToQt(plan.TileRect(seam.rowB, seam.columnB));
            // The band is where two neighbouring tiles overlap in the pattern's coordinates. Tiles
            // that only touched would leave nothing to compare, hence the check that follows.
            const QRectF band = tileA.intersected(tileB);
            QVERIFY(band.width() > 0 && band.height() > 0);
            const QImage& a = pages[seam.rowA * plan.Columns + seam.columnA];
            const QImage& b = pages[seam.rowB * plan.Columns + seam.columnB];
            // QTransform multiplication applies the left transform first, so this maps pattern
            // coordinates to paper inches and then to dots on that sheet.
            const QTransform aDots = ToQt(plan.TiledToPaper(seam.rowA, seam.columnA)) * toDots;
            const QTransform bDots = ToQt(plan.TiledToPaper(seam.rowB, seam.columnB)) * toDots;
            const QTransform aToTiled = aDots.inverted();
            // A dot inside the band, off its clipped borders.
            const QRect bandOnA = aDots.mapRect(band).toAlignedRect().adjusted(3, 3, -3, -3);
            int compared = 0;
            for (int y = bandOnA.top(); y <= bandOnA.bottom(); ++y) {
                for (int x = bandOnA.left(); x <= bandOnA.right(); ++x) {
                    if (!IsBlackInk(a, x, y)) continue;
                    ++compared;
                    // The centre of the dot on sheet A goes back to pattern coordinates and then
                    // onto sheet B's dots.
                    const QPointF onB = bDots.map(aToTiled.map(QPointF(x + 0.5, y + 0.5)));
                    bool found = false;
                    // Searching the 3 by 3 neighbourhood allows the two rasterisations to place
                    // the same line up to a dot apart.
                    for (int dy = -1; dy <= 1 && !found; ++dy)
                        for (int dx = -1; dx <= 1 && !found; ++dx)
                            found = IsBlackInk(b, int(std::floor(onB.x())) + dx, int(std::floor(onB.y())) + dy);
                    if (!found)
                        QFAIL(qPrintable(QStringLiteral("ink at (%1, %2) on sheet %3 is not on sheet %4")
                                             .arg(x)
                                             .arg(y)
                                             .arg(seam.rowA * plan.Columns + seam.columnA + 1)
                                             .arg(seam.rowB * plan.Columns + seam.columnB + 1)));
                }
            }
            // At least the two crosses of the band: two arms of 0.3 in each,
            // within a dot of each arm's ends.
            QVERIFY2(compared > 4 * (0.3 * kDpi - 1), qPrintable(QString::number(compared)));
        }
    }

    // With marks every sheet carries a 4 in and a 100 mm bar in both
    // directions; the factors stretch them by as much along the paper's own
    // sides: --scale-x across its short side, --scale-y along its long side,
    // whichever way the sheet lies.
    void ScaleBarsMeasureOnThePage_data() {
        // Each row gives the pattern's entries, the two printer factors, and whether the sheet is
        // expected to lie landscape.
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<double>("scaleX");
        QTest::addColumn<double>("scaleY");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("true to scale") << QStringList{"1", "2", "2"} << 1.0 << 1.0 << true;
        // The same factors are used in both oriented rows, so only the sheet's orientation decides
        // which factor applies along each page direction.
        QTest::newRow("landscape: the long side across the sheet, 1.5 % shorter")
            << QStringList{"1", "2", "2"} << 1.02 << 0.985 << true;
        QTest::newRow("portrait: the short side across the sheet, 2 % longer")
            << QStringList{"3", "4", "6"} << 1.02 << 0.985 << false;
    }
    void ScaleBarsMeasureOnThePage() {
        QFETCH(QStringList, entries);
        QFETCH(double, scaleX);
        QFETCH(double, scaleY);
        QFETCH(bool, landscape);
        const ProgramRun run = RunPatternProgram(
            entries + QStringList{"--marks", "--paper", "letter", "--scale-x", QString::number(scaleX), "--scale-y",
                                  QString::number(scaleY), "-o", "marks.pdf"},
            folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        // The orientation word in the printed summary confirms that the row's landscape flag
        // matches the program's choice.
        QVERIFY2(run.Out.contains(landscape ? ", landscape, " : ", portrait, "), qPrintable(run.Out));
        const QList<QImage> pages = RasterisePdfPages(File("marks.pdf"));
        QVERIFY(!pages.isEmpty());
        // The first sheet, after the map when there is one.
        const QImage& sheet = pages[pages.size() == 1 ? 0 : 1];
        // In landscape the page's horizontal is the paper's long side, so --scale-y applies
        // across. In portrait the short side runs across, so --scale-x applies.
        const double pageAcross = landscape ? scaleY : scaleX;
        const double pageDown = landscape ? scaleX : scaleY;
        const QList<int> across = InkRuns(sheet, true);
        const QList<int> down = InkRuns(sheet, false);
        // A run of ink from end to end counts both end dots.
        QVERIFY(HasRunOf(across, 4 * pageAcross * kDpi + 1, 1.5));
        QVERIFY(HasRunOf(across, 100 / 25.4 * pageAcross * kDpi + 1, 1.5));
        QVERIFY(HasRunOf(down, 4 * pageDown * kDpi + 1, 1.5));
        QVERIFY(HasRunOf(down, 100 / 25.4 * pageDown * kDpi + 1, 1.5));
        // The factors are written with QString::arg's default double format, so 1.0 appears as 1.
        const QString picture =
            QStringLiteral("exporter-marks-%1-%2-%3.png").arg(entries.join('-')).arg(scaleX).arg(scaleY);
        sheet.save(QDir(qEnvironmentVariable("QUILLMERE_TEST_OUTPUT_DIR")).filePath(picture));
        // The page text does not depend on the factors, so it is checked only for the entries
        // whose values are known. This covers both landscape rows.
        if (entries != QStringList{"1", "2", "2"}) return;
        const QString text = PdfText(File("marks.pdf"));
        QVERIFY2(text.contains("D1 1 in D2 2 in L 2 in φ 14.0° θ 87.3° r1 2.06 in r2 4.12 in"), qPrintable(text));
        // The chord is 2 · r2 · sin(θ/2): 2 × 4.1231 × sin(43.65°) is about 5.69 in.
        QVERIFY(text.contains("the outer arc's ends are 5.69 in apart"));
        // From the exact r1 of 2.0616 in: 2.06 as shown would make it 2.84.
        QVERIFY(text.contains("the inner arc's ends are 2.85 in apart"));
    }

    // For material T thick the pattern is that of D1 + T and D2 + T: the
    // same values and the same outline as those entries typed.
    void ThicknessDrawsTheMidThicknessSurface_data() {
        // Each row gives entries with --thickness, the same entries with the thickness already
        // added to both diameters, and the sentence the first run must print.
        QTest::addColumn<QStringList>("withThickness");
        QTest::addColumn<QStringList>("plusThickness");
        QTest::addColumn<QString>("said");
        QTest::newRow("card 0.02 in") << QStringList{"1", "2", "2", "--thickness", "0.02"}
                                      << QStringList{"1.02", "2.02", "2"} << "Drawn for material 0.02 in thick";
        QTest::newRow("plastic 0.5 mm, marks")
            << QStringList{"25", "50", "50", "--unit", "mm", "--thickness", "0.5", "--marks"}
            << QStringList{"25.5", "50.5", "50", "--unit", "mm", "--marks"} << "Drawn for material 0.5 mm thick";
        // The first run swaps 4 and 0 and then adds 0.1. The second is typed in the same order, so
        // it is swapped the same way.
        QTest::newRow("cone to its apex, swapped, 0.1 cm")
            << QStringList{"4", "0", "3", "--unit", "cm", "--thickness", "0.1"}
            << QStringList{"4.1", "0.1", "3", "--unit", "cm"} << "Drawn for material 0.1 cm thick";
        // Thickness 0 still prints its sentence while drawing the pattern of the plain entries.
        QTest::newRow("thickness 0") << QStringList{"1", "2", "2", "--thickness", "0"} << QStringList{"1", "2", "2"}
                                     << "Drawn for material 0 in thick";
    }
    void ThicknessDrawsTheMidThicknessSurface() {
        QFETCH(QStringList, withThickness);
        QFETCH(QStringList, plusThickness);
        QFETCH(QString, said);
        const ProgramRun thick = RunPatternProgram(withThickness + QStringList{"-o", "thick.svg"}, folder_.path());
        const ProgramRun plus = RunPatternProgram(plusThickness + QStringList{"-o", "plus.svg"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(thick, 0);
        QUILLMERE_COMPARE_EXIT(plus, 0);
        QVERIFY2(thick.Out.contains(said), qPrintable(thick.Out));
        QStringList thickLines = thick.Out.split('\n');
        QStringList plusLines = plus.Out.split('\n');
        // The thickness sentence is the only line the plain run lacks. With it removed, the two
        // outputs must have the same number of lines.
        thickLines.removeIf([](const QString& line) { return line.startsWith("Drawn for material"); });
        // The last line names the file.
        QCOMPARE(thickLines.size(), plusLines.size());
        // The last two elements are left out because the line naming the output file differs
        // between thick.svg and plus.svg, along with what split leaves after it.
        QCOMPARE(thickLines.mid(0, thickLines.size() - 2), plusLines.mid(0, plusLines.size() - 2));
        QFile thickFile(File("thick.svg"));
        QFile plusFile(File("plus.svg"));
        QVERIFY(thickFile.open(QIODevice::ReadOnly) && plusFile.open(QIODevice::ReadOnly));
        // Comparing bytes requires the SVG to carry nothing that differs between the two runs,
        // such as its file name or the thickness.
        QCOMPARE(thickFile.readAll(), plusFile.readAll());
    }

    // A roll gives sheets of its width, as long as the pattern needs: the
    // pattern turned when only so it fits across, strips when neither way.
    void RollSheetsAreTheRollsWidth_data() {
        // rollPoints is the roll's width in points, at 72 per inch: 24 in gives 1728, 914 mm gives
        // about 2590.9, and 12 in gives 864.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<double>("rollPoints");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("said");
        QTest::newRow("fits upright") << QStringList{"1", "2", "2", "--roll", "24in"} << 1728.0 << 1
                                      << "1 sheet of a roll 24in wide cut 3.94 in long, upright, 1 row by 1 column";
        // A pattern that does not fit the roll's width upright is turned when its other side fits
        // across.
        QTest::newRow("fits turned") << QStringList{"4", "16", "8", "--roll", "24in"} << 1728.0 << 1
                                     << "1 sheet of a roll 24in wide cut 27.49 in long, turned, 1 row by 1 column";
        // The printer stretches by --scale-x across the roll and by
        // --scale-y along it, whichever way the pattern lies on it.
        QTest::newRow("upright, its length along the roll at --scale-y")
            << QStringList{"1", "2", "2", "--roll", "24in", "--scale-x", "1.05", "--scale-y", "0.95"} << 1728.0 << 1
            << "1 sheet of a roll 24in wide cut 3.8 in long, upright, 1 row by 1 column";
        // A --scale-y below 1 shortens the cut along the roll compared with the unscaled turned
        // row (26.16 in against 27.49 in), while the roll's width stays 1728 points.
        QTest::newRow("turned, its width along the roll at --scale-y")
            << QStringList{"4", "16", "8", "--roll", "24in", "--scale-x", "1.05", "--scale-y", "0.95"} << 1728.0 << 1
            << "1 sheet of a roll 24in wide cut 26.16 in long, turned, 1 row by 1 column";
        QTest::newRow("millimetres, marks")
            << QStringList{"4", "16", "8", "--roll", "914mm", "--marks"} << 914 / 25.4 * 72 << 1
            << "1 sheet of a roll 914mm wide cut 19.82 in long, upright";
        // The ink is 47.349 in across, arcs drawn true: with the margins and
        // the slack, 48.17 in.
        QTest::newRow("too wide either way: strips after their map")
            << QStringList{"4", "16", "30", "--roll", "12in"} << 864.0 << 5
            << "4 sheets of a roll 12in wide cut 48.17 in long, turned, 4 rows by 1 column, after a page";
    }
    void RollSheetsAreTheRollsWidth() {
        QFETCH(QStringList, arguments);
        QFETCH(double, rollPoints);
        QFETCH(int, pages);
        QFETCH(QString, said);
        const ProgramRun run = RunPatternProgram(arguments + QStringList{"-o", "roll.pdf"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QVERIFY2(run.Out.contains(said), qPrintable(run.Out));
        QCOMPARE(PdfPageCount(File("roll.pdf")), pages);
        const QString info = PdfInfo(File("roll.pdf"));
        // This takes the first page-size report that pdfinfo prints.
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts")).match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        const double width = size.captured(1).toDouble();
        const double height = size.captured(2).toDouble();
        // The roll's width is the page's height when the pattern is turned on it.
        const bool turned = said.contains("turned");
        // The roll's width sets one side of the page, within a point. Which side depends on
        // whether the summary says the pattern was turned.
        QVERIFY2(std::fabs((turned ? height : width) - rollPoints) <= 1, qPrintable(info));
        // The rest of the pattern's sheet pages are as long as the words say.
        const double length = said.section(" cut ", 1).section(" in long", 0, 0).toDouble() * 72;
        QVERIFY2(std::fabs((turned ? width : height) - length) <= 1, qPrintable(info));
    }

    // Named papers and sizes of the user's own, as the written PDF's pages.
    void PaperSizesInPoints_data() {
        // Sizes are in points. named is the name the summary uses: A1 typed in capitals is
        // reported as a1, and ansi-b and ledger are reported as tabloid.
        QTest::addColumn<QString>("paper");
        QTest::addColumn<double>("widthPoints");
        QTest::addColumn<double>("heightPoints");
        QTest::addColumn<QString>("named");
        QTest::newRow("a0") << "a0" << 2383.9 << 3370.4 << "a0";
        QTest::newRow("a1") << "A1" << 1683.8 << 2383.9 << "a1";
        QTest::newRow("a2") << "a2" << 1190.6 << 1683.8 << "a2";
        QTest::newRow("a6") << "a6" << 297.6 << 419.5 << "a6";
        QTest::newRow("b0") << "b0" << 2834.6 << 4008.2 << "b0";
        QTest::newRow("b3") << "b3" << 1000.6 << 1417.3 << "b3";
        QTest::newRow("b6") << "b6" << 354.3 << 498.9 << "b6";
        QTest::newRow("ansi-b is tabloid") << "ansi-b" << 792.0 << 1224.0 << "tabloid";
        QTest::newRow("ledger is tabloid") << "ledger" << 792.0 << 1224.0 << "tabloid";
        QTest::newRow("ansi-c") << "ansi-c" << 1224.0 << 1584.0 << "ansi-c";
        QTest::newRow("ansi-d") << "ansi-d" << 1584.0 << 2448.0 << "ansi-d";
        QTest::newRow("ansi-e") << "ansi-e" << 2448.0 << 3168.0 << "ansi-e";
        QTest::newRow("inches") << "24x36in" << 1728.0 << 2592.0 << "24x36in";
        // 610 mm is 610 / 25.4 × 72, about 1729.1 points, and 914 mm is about 2590.9.
        QTest::newRow("millimetres") << "610x914mm" << 1729.1 << 2590.9 << "610x914mm";
        QTest::newRow("centimetres, wider than high") << "90x60cm" << 2551.2 << 1700.8 << "90x60cm";
        QTest::newRow("fractions of an inch") << "8.5x5.5in" << 612.0 << 396.0 << "8.5x5.5in";
    }
    void PaperSizesInPoints() {
        QFETCH(QString, paper);
        QFETCH(double, widthPoints);
        QFETCH(double, heightPoints);
        QFETCH(QString, named);
        // The entries 1 2 1 give a small pattern, so every paper here holds it on one sheet.
        const ProgramRun run = RunPatternProgram({"1", "2", "1", "--paper", paper, "-o", "p.pdf"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QVERIFY2(run.Out.contains("1 sheet of " + named + " paper, "), qPrintable(run.Out));
        const QString info = PdfInfo(File("p.pdf"));
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts")).match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        // The sheet may be laid in landscape: the sides, whichever way.
        const double shorter = std::min(size.captured(1).toDouble(), size.captured(2).toDouble());
        const double longer = std::max(size.captured(1).toDouble(), size.captured(2).toDouble());
        QVERIFY2(std::fabs(shorter - std::min(widthPoints, heightPoints)) <= 1, qPrintable(info));
        QVERIFY2(std::fabs(longer - std::max(widthPoints, heightPoints)) <= 1, qPrintable(info));
    }

    void CalibrationBarsMeasureOnThePage_data() {
        // Each row gives a paper, the factors passed, the bar lengths in millimetres the program
        // is expected to draw for that paper, and text the calibration page must contain.
        QTest::addColumn<QString>("paper");
        QTest::addColumn<double>("scaleX");
        QTest::addColumn<double>("scaleY");
        QTest::addColumn<int>("acrossMm");
        QTest::addColumn<int>("downMm");
        QTest::addColumn<QStringList>("formulas");
        QTest::newRow("a4, true to scale")
            << "a4" << 1.0 << 1.0 << 150 << 190
            << QStringList{"The bar across measures 150 mm (5.91 in)", "use --scale-x with 150 / M.",
                           "use --scale-y with 190 / M.",
                           "quillmere-pattern --remember-scale --scale-x X --scale-y Y [--printer NAME]"};
        // When a factor is not 1, the printed formula multiplies by the factor already in use,
        // since the measured bar was drawn stretched by it.
        QTest::newRow("letter, corrected 2 % across and -2 % down")
            << "letter" << 1.02 << 0.98 << 160 << 180
            << QStringList{"The bar across, drawn with --scale-x 1.02, measures 160 mm",
                           "use --scale-x with 1.02 \u00d7 160 / M.", "use --scale-y with 0.98 \u00d7 180 / M."};
    }
    void CalibrationBarsMeasureOnThePage() {
        QFETCH(QString, paper);
        QFETCH(double, scaleX);
        QFETCH(double, scaleY);
        QFETCH(int, acrossMm);
        QFETCH(int, downMm);
        QFETCH(QStringList, formulas);
        // --calibrate is run without D1, D2 and L.
        const ProgramRun run = RunPatternProgram({"--calibrate", "--paper", paper, "--scale-x", QString::number(scaleX),
                                                  "--scale-y", QString::number(scaleY), "-o", "calibration.pdf"},
                                                 folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QVERIFY2(
            run.Out.contains(QStringLiteral("a bar of %1 mm across and one of %2 mm down").arg(acrossMm).arg(downMm)),
            qPrintable(run.Out));
        const QList<QImage> pages = RasterisePdfPages(File("calibration.pdf"));
        QCOMPARE(pages.size(), 1);
        const QList<int> across = InkRuns(pages[0], true);
        const QList<int> down = InkRuns(pages[0], false);
        QCOMPARE(across.isEmpty() || down.isEmpty(), false);
        // The longest run in each direction is taken as the bar: 150 mm at factor 1 expects 150 /
        // 25.4 × kDpi + 1 dots, within 1.5.
        QVERIFY(std::fabs(*std::max_element(across.begin(), across.end()) - (acrossMm / 25.4 * scaleX * kDpi + 1)) <=
                1.5);
        QVERIFY(std::fabs(*std::max_element(down.begin(), down.end()) - (downMm / 25.4 * scaleY * kDpi + 1)) <= 1.5);
        const QString text = PdfText(File("calibration.pdf"));
        for (const QString& formula : formulas) QVERIFY2(text.contains(formula), qPrintable(text));
    }

    // SVG holds the whole pattern on one canvas of its own, at full scale.
    void SvgHoldsTheWholePatternAtFullScale() {
        // No paper is given here, since an SVG is not split into sheets.
        const ProgramRun run = RunPatternProgram({"1", "12", "10", "-o", "whole.svg"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QSvgRenderer svg(File("whole.svg"));
        QVERIFY(svg.isValid());
        const QRectF box = svg.viewBoxF();
        // The canvas is in inches, as the entries.
        QImage picture((box.size() * kDpi).toSize(), QImage::Format_Grayscale8);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            svg.render(&painter);
        }
        const TransitionOutcome outcome = ComputeTransition(1, 12, 10);
        // There is no label band on the SVG canvas, so the whole height is measured. The allowance
        // is three dots rather than the two used for PDF pages.
        QVERIFY(std::fabs(InkWidthAbove(picture, picture.height()) -
                          (ExpectedInkWidthInches(outcome->R1Shown, outcome->R2Shown, outcome->Theta) * kDpi +
                           kCutLineDots)) <= 3);
    }

    // In these rows, exit code 1 goes with entries that parse as options but give no pattern or
    // too large a one, 2 with usage errors in the arguments and options, and 3 with a file that
    // cannot be written.
    void RefusesWhatGivesNoPattern_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // An empty string is passed as an argument of its own, and the message quotes it as ''.
        QTest::newRow("empty D1") << QStringList{"", "2", "2", "-o", "p.pdf"} << 1 << "D1 is not a number: ''\n";
        QTest::newRow("D1 abc") << QStringList{"abc", "2", "2", "-o", "p.pdf"} << 1 << "D1 is not a number: 'abc'\n";
        QTest::newRow("D2 12abc") << QStringList{"1", "12abc", "2", "-o", "p.pdf"} << 1
                                  << "D2 is not a number: '12abc'\n";
        QTest::newRow("L 1,5") << QStringList{"1", "2", "1,5", "-o", "p.pdf"} << 1 << "L is not a number: '1,5'\n";
        // 1e400 does not fit a double, so it is reported as not a number. When both diameters are
        // bad, D1 is named first.
        QTest::newRow("D1 and D2 beyond the double range")
            << QStringList{"1e400", "2e400", "1", "-o", "p.pdf"} << 1 << "D1 is not a number: '1e400'\n";
        QTest::newRow("L beyond the double range")
            << QStringList{"1", "2", "1e400", "-o", "p.pdf"} << 1 << "L is not a number: '1e400'\n";
        QTest::newRow("negative D1 and D2")
            << QStringList{"-1", "-2", "2", "-o", "p.pdf"} << 1 << "D1 must not be negative: '-1'\n";
        QTest::newRow("negative D2") << QStringList{"1", "-2", "2", "-o", "p.pdf"} << 1
                                     << "D2 must not be negative: '-2'\n";
        QTest::newRow("negative L") << QStringList{"1", "2", "-1", "-o", "p.pdf"} << 1
                                    << "L must not be negative: '-1'\n";
        // The diameters are compared as numbers, while the message quotes them as typed.
        QTest::newRow("D1 2 and D2 2.0") << QStringList{"2", "2.0", "2", "-o", "p.pdf"} << 1
                                         << "D1 and D2 must differ: '2' and '2.0' are the same diameter\n";
        QTest::newRow("L 0: no geometry")
            << QStringList{"1", "2", "0", "-o", "p.pdf"} << 1 << "L is too short for these diameters";
        QTest::newRow("theta 359.9: the tab over the pattern")
            << QStringList{"1", "2", "0.01", "-o", "p.pdf"} << 1
            << "the glue tab would lie over the pattern: θ is 359.9°, and the tab reaches 29.9° over "
               "its start; cut it into pieces, each with its own tab: --pieces 2\n";
        // A missing entry is a usage error, with exit code 2, unlike a bad entry, which exits with
        // 1.
        QTest::newRow("L not given") << QStringList{"1", "2", "-o", "p.pdf"} << 2
                                     << "D1, D2 and L are needed: L is missing\n";
        QTest::newRow("nothing given") << QStringList{"-o", "p.pdf"} << 2 << "D1, D2 and L are needed: D1 is missing\n";
        QTest::newRow("-o twice") << QStringList{"1", "2", "2", "-o", "a.pdf", "-o", "b.pdf"} << 2
                                  << "one output only: -o a.pdf and -o b.pdf both given\n";
        QTest::newRow("pieces 13") << QStringList{"1", "2", "2", "--pieces", "13", "-o", "p.pdf"} << 2
                                   << "--pieces needs a whole number from 1 to 12, not \"13\"";
        QTest::newRow("pieces 1.5") << QStringList{"1", "2", "2", "--pieces", "1.5", "-o", "p.pdf"} << 2
                                    << "--pieces needs a whole number from 1 to 12, not \"1.5\"";
        // The same oversized pattern meets the sheet cap when the output is PDF and the canvas
        // limit when it is SVG. The SVG message is matched only up to the size.
        QTest::newRow("too large for the sheets")
            << QStringList{"1", "2000", "2000", "-o", "p.pdf"} << 1
            << "the pattern is too large to draw: it would print more than 500 sheets, and at most 500 are drawn";
        QTest::newRow("too large for one canvas") << QStringList{"1", "2000", "2000", "-o", "p.svg"} << 1
                                                  << "the pattern is too large to draw: its canvas would be ";
        QTest::newRow("unknown ending") << QStringList{"1", "2", "2", "-o", "p.png"} << 2
                                        << "cannot tell the format of p.png: name it .pdf, .svg or .dxf";
        QTest::newRow("nowhere to go") << QStringList{"1", "2", "2"} << 2 << "-o FILE or --print";
        QTest::newRow("unknown paper") << QStringList{"1", "2", "2", "--paper", "c5", "-o", "p.pdf"} << 2
                                       << "--paper needs letter, legal, tabloid (or ansi-b, ledger), ansi-c, ansi-d, "
                                          "ansi-e, a0 to a6, b0 to b6, or WxH with in, mm or cm such as 24x36in or "
                                          "610x914mm, not \"c5\"";
        QTest::newRow("negative thickness") << QStringList{"1", "2", "2", "--thickness", "-0.02", "-o", "p.pdf"} << 2
                                            << "--thickness must not be negative: \"-0.02\"";
        QTest::newRow("thickness not a number") << QStringList{"1", "2", "2", "--thickness", "thin", "-o", "p.svg"} << 2
                                                << "--thickness needs the material's thickness, not \"thin\"";
        // 1e308 parses as a thickness, so the failure comes from the geometry at mid-thickness and
        // exits with 1, not 2.
        QTest::newRow("thickness that leaves no pattern")
            << QStringList{"1", "2", "2", "--thickness", "1e308", "-o", "p.pdf"} << 1 << "at mid-thickness";
        // A 3 in roll less two margins of 0.4 in leaves 2.2 in, under the 3 in required.
        QTest::newRow("roll too narrow") << QStringList{"1", "2", "2", "--roll", "3in", "-o", "p.pdf"} << 2
                                         << "--roll 3in is too narrow: margins of 0.4 in leave less than 3 in";
        QTest::newRow("roll without a unit") << QStringList{"1", "2", "2", "--roll", "24", "-o", "p.pdf"} << 2
                                             << "--roll needs the roll's width with in, mm or cm";
        QTest::newRow("roll for an SVG") << QStringList{"1", "2", "2", "--roll", "24in", "-o", "p.svg"} << 2
                                         << "--roll lays a sheet of the roll: it needs a PDF or --print";
        QTest::newRow("roll and paper") << QStringList{"1", "2", "2", "--roll", "24in", "--paper", "a1", "-o", "p.pdf"}
                                        << 2 << "choose one: --paper or --roll";
        QTest::newRow("negative tab") << QStringList{"1", "2", "2", "--tab", "-0.1", "-o", "p.pdf"} << 2
                                      << "--tab must not be negative: \"-0.1\"";
        QTest::newRow("tab not a number") << QStringList{"1", "2", "2", "--tab", "wide", "-o", "p.svg"} << 2
                                          << "--tab needs the glue tab's width, 0 for none, not \"wide\"";
        QTest::newRow("size without a unit") << QStringList{"1", "2", "2", "--paper", "24x36", "-o", "p.pdf"} << 2
                                             << "--paper needs letter, legal, tabloid";
        // The short side of 3 in less two margins of 0.4 in already leaves 2.2 in, under 3 in,
        // before the bands are counted.
        QTest::newRow("size too small for the margins and bands")
            << QStringList{"1", "2", "2", "--paper", "3x5in", "-o", "p.pdf"} << 2
            << "--paper 3x5in is too small: margins of 0.4 in and bands of 0.5 in leave less than 3 in for the "
               "pattern; take one of letter, legal";
        QTest::newRow("scale factor off range") << QStringList{"1", "2", "2", "--scale-x", "3", "-o", "p.pdf"} << 2
                                                << "--scale-x needs a factor from 0.5 to 2";
        QTest::newRow("four entries") << QStringList{"1", "2", "2", "7", "-o", "p.pdf"} << 2 << "too many entries";
        // A directory that does not exist yields exit code 3, and the check below also requires
        // that no missing/ folder was created.
        QTest::newRow("folder that is not there")
            << QStringList{"1", "2", "2", "-o", "missing/p.pdf"} << 3 << "cannot write";
    }
    void RefusesWhatGivesNoPattern() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // No output option is added here, because several rows depend on exactly the arguments
        // given.
        const ProgramRun run = RunPatternProgram(arguments, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, exitCode);
        // Messages are matched as substrings, so rows can give just the start of a longer message.
        QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
        QCOMPARE(run.Out, QString());
        // The folder must hold no file and no directory: neither the output nor anything partly
        // written.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }

    // A swap of the diameters is said on standard error, with the diameters
    // as typed; the values show it.
    void SaysWhenItSwapsTheDiameters_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        // The message uses the diameters as typed, not as reformatted numbers.
        QTest::newRow("3 1 0.5") << QStringList{"3", "1", "0.5"}
                                 << "quillmere-pattern: D1 3 is larger than D2 1: taken as D1 1 and D2 3\n";
        // The thickness is added after the swap is reported, so the message still shows 2 and 1.
        QTest::newRow("2 1 2 with a thickness: as typed, not 2.02 and 1.02")
            << QStringList{"2", "1", "2", "--thickness", "0.02"}
            << "quillmere-pattern: D1 2 is larger than D2 1: taken as D1 1 and D2 2\n";
    }
    void SaysWhenItSwapsTheDiameters() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        const ProgramRun run = RunPatternProgram(arguments + QStringList{"-o", "p.pdf"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        // An exact comparison means this line is the only thing written to standard error.
        QCOMPARE(run.Err, said);
    }

    // The cap on sheets counts the sheets that print, not the blank ones
    // left out of the plan's rows and columns.
    void SheetCapCountsPrintedSheets_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("pages");
        // A 25 by 25 grid is 625 sheets. Leaving out the 143 blank ones prints 482, which is under
        // the cap, and with the layout page the PDF has 483 pages.
        QTest::newRow("10 150 95: 482 of 625 sheets print")
            << QStringList{"10", "150", "95"} << 0
            << "482 sheets of a4 paper, landscape, 25 rows by 25 columns (143 sheets without any of the pattern left "
               "out), after a page with their layout"
            << 483;
        // 505 printed sheets exceeds the cap of 500, so the run fails and writes nothing.
        QTest::newRow("10 150 105: 505 sheets print")
            << QStringList{"10", "150", "105"} << 1
            << "quillmere-pattern: the pattern is too large to draw: it would print 505 sheets, and at most 500 are "
               "drawn\n"
            << 0;
        // L of 1e5 gives more rows than the cap even with one sheet per row, so the message says
        // "more than 500" without an exact count.
        QTest::newRow("1 2 1e5: more rows than the cap, each printed")
            << QStringList{"1", "2", "1e5"} << 1
            << "quillmere-pattern: the pattern is too large to draw: it would print more than 500 sheets, and at "
               "most 500 are drawn\n"
            << 0;
    }
    void SheetCapCountsPrintedSheets() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QFETCH(int, pages);
        const ProgramRun run =
            RunPatternProgram(arguments + QStringList{"--paper", "a4", "-o", "p.pdf"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, exitCode);
        // Failing rows compare standard error exactly and require an empty folder. Only succeeding
        // rows open the PDF.
        if (exitCode != 0) {
            QCOMPARE(run.Err, said);
            QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), QStringList());
            return;
        }
        QVERIFY2(run.Out.contains(said), qPrintable(run.Out));
        QCOMPARE(PdfPageCount(File("p.pdf")), pages);
    }

    void ShortHelp() {
        const ProgramRun run = RunPatternProgram({"-h"}, folder_.path());
        QUILLMERE_COMPARE_EXIT(run, 0);
        QVERIFY(run.Out.startsWith("Usage: quillmere-pattern D1 D2 L"));
    }

    // With no print server nothing can be printed: said, and nothing sent.
    void PrintWithoutAPrinter() {
        // The variable is set in this process before the run, pointing at a path in the test
        // folder where no server exists, so the program started by the run finds no print server.
        const QByteArray kept = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", QFile::encodeName(File("no-server-here")));
        const ProgramRun run = RunPatternProgram({"1", "2", "2", "--print"}, folder_.path());
        // The old value is put back before any check, since a failing check returns from the test
        // and would otherwise leave the variable changed. An empty earlier value is unset rather
        // than restored.
        if (kept.isEmpty())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", kept);
        QUILLMERE_COMPARE_EXIT(run, 3);
        QCOMPARE(run.Err, QStringLiteral(
                              "quillmere-pattern: the pattern was not printed: the print server cannot be reached\n"));
        QCOMPARE(run.Out, QString());
    }

    // A failed run leaves the file that was there; a good one replaces it.
    void FailureKeepsTheEarlierFile() {
        // The file is filled with a marker that no PDF written by the program would have, so any
        // replacement shows.
        QFile earlier(File("p.pdf"));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();
        // Equal diameters make the run fail with exit code 1.
        QCOMPARE(RunPatternProgram({"1", "1", "2", "-o", "p.pdf"}, folder_.path()).ExitCode, 1);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
        earlier.close();
        // Only p.pdf remains, so the failed run left no other file beside it.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), QStringList{"p.pdf"});
        // A successful run then replaces the marker with a one-page PDF.
        QCOMPARE(RunPatternProgram({"1", "2", "2", "-o", "p.pdf"}, folder_.path()).ExitCode, 0);
        QCOMPARE(PdfPageCount(File("p.pdf")), 1);
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(PatternExportTest)
#include "tst_pattern_export.moc"
