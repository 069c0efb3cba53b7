// The layout of a pattern over sheets: the orientation with the fewer
// sheets, how many rows and columns, and that the sheets together cover the
// whole pattern with the pattern in their middle.

#include <QTest>

#include "core/exporter/paper_sizes.h"
#include "core/sheets/sheet_layout.h"
#include "linux/sheets/qt_plane.h"

using namespace quillmere;
using namespace quillmere::linux_edition;

// Runs as a Qt Test object: QTEST_MAIN calls each private slot, and a slot ending in _data fills
// the table that its namesake reads row by row through QFETCH.
class SheetLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Letter landscape leaves a frame of 10.2 x 7.4 in, portrait 7.7 x 9.9.
    void FewestSheetsInEitherOrientation_data() {
        // Each row gives the pattern's ink size, the printer's factors across and along the paper,
        // whether marks are drawn and the margin. It also gives the orientation and grid that
        // PlanSheets must choose on Letter paper.
        QTest::addColumn<QSizeF>("ink");
        QTest::addColumn<double>("scaleX");
        QTest::addColumn<double>("scaleY");
        QTest::addColumn<bool>("marks");
        QTest::addColumn<double>("margin");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        // A 5 x 5 pattern needs one sheet either way, and the tie goes to landscape.
        QTest::newRow("fits both ways: landscape, as Print")
            << QSizeF(5, 5) << 1.0 << 1.0 << false << kSheetMarginInches << true << 1 << 1;
        QTest::newRow("fits landscape only")
            << QSizeF(9, 5) << 1.0 << 1.0 << false << kSheetMarginInches << true << 1 << 1;
        QTest::newRow("fits portrait only")
            << QSizeF(5, 9.5) << 1.0 << 1.0 << false << kSheetMarginInches << false << 1 << 1;
        QTest::newRow("exactly the frame's width")
            << QSizeF(10.2, 5) << 1.0 << 1.0 << false << kSheetMarginInches << true << 1 << 1;
        // Landscape needs two columns for 10.21 in. Portrait also needs two columns, since 10.21 >
        // 7.7, with one row. Both take two sheets, so landscape is kept.
        QTest::newRow("a hair wider: two, a tie kept landscape")
            << QSizeF(10.21, 5) << 1.0 << 1.0 << false << kSheetMarginInches << true << 1 << 2;
        QTest::newRow("wide and tall: 2 rows by 3 columns")
            << QSizeF(24.9, 12.4) << 1.0 << 1.0 << false << kSheetMarginInches << true << 2 << 3;
        // With marks, the landscape frame is 10.2 − 0.7 = 9.5 in across, so 9.8 in needs a second
        // column.
        QTest::newRow("marks take 0.7 in of the width")
            << QSizeF(9.8, 5) << 1.0 << 1.0 << true << kSheetMarginInches << true << 1 << 2;
        // The printer's factors belong to the paper: a landscape sheet
        // takes --scale-y across, along the paper's long side.
        QTest::newRow("1.02 along the paper leaves 10 in across a landscape sheet")
            << QSizeF(10.1, 5) << 1.0 << 1.02 << false << kSheetMarginInches << true << 1 << 2;
        // Down the sheet, 7.4 / 1.02 ≈ 7.25 in still holds 5 in, and 10.2 in across still holds
        // 10.1 in, so one sheet is enough.
        QTest::newRow("1.02 across the paper stretches a landscape sheet down only")
            << QSizeF(10.1, 5) << 1.02 << 1.0 << false << kSheetMarginInches << true << 1 << 1;
        QTest::newRow("1.02 along the paper stretches a portrait sheet down only")
            << QSizeF(7.6, 9.5) << 1.0 << 1.02 << false << kSheetMarginInches << false << 1 << 1;
        // Portrait leaves 7.7 / 1.02 ≈ 7.55 in across, short of 7.6, so it needs two columns.
        // Landscape needs two rows because 9.5 > 7.4. At two sheets each, the tie goes to
        // landscape.
        QTest::newRow("1.02 across the paper leaves a portrait sheet too narrow")
            << QSizeF(7.6, 9.5) << 1.02 << 1.0 << false << kSheetMarginInches << true << 2 << 1;
        // A landscape Letter sheet leaves 11 − 2 × 0.75 = 9.5 in across, which is less than 9.8.
        QTest::newRow("a printer's 0.75 in margins leave 9.5 in across")
            << QSizeF(9.8, 5) << 1.0 << 1.0 << false << 0.75 << true << 1 << 2;
        // Four portrait rows of at most 9.9 in cover 30 in, but rows of 7.4 in need at least five.
        QTest::newRow("portrait wins for a tall strip")
            << QSizeF(3, 30) << 1.0 << 1.0 << false << kSheetMarginInches << false << 4 << 1;
    }
    void FewestSheetsInEitherOrientation() {
        QFETCH(QSizeF, ink);
        QFETCH(double, scaleX);
        QFETCH(double, scaleY);
        QFETCH(bool, marks);
        QFETCH(double, margin);
        QFETCH(bool, landscape);
        QFETCH(int, rows);
        QFETCH(int, columns);
        // The box starts at x = −3, so the checks below pass only once PatternToTiled moves the
        // pattern into the tiles' space.
        const Rect inkBox{{-3, 0.2}, FromQt(ink)};
        const SheetPlan plan =
            PlanSheets(inkBox, PaperSizeInches(Paper::Letter()), {scaleX, scaleY, marks, margin, std::nullopt});
        QCOMPARE(plan.Landscape, landscape);
        QCOMPARE(plan.Rows, rows);
        QCOMPARE(plan.Columns, columns);

        // The tiles cover the pattern, which lies in the middle of them all.
        const QRectF placed = ToQt(plan.PatternToTiled().MapRect(inkBox));
        // The bottom-right tile's right and bottom edges serve as the far sides of the whole grid,
        // and 0 serves as the near sides.
        const QRectF last = ToQt(plan.TileRect(rows - 1, columns - 1));
        QVERIFY(placed.left() >= 0 && placed.top() >= 0);
        QVERIFY(placed.right() <= last.right() && placed.bottom() <= last.bottom());
        // Equal gaps on the left and right, and then on the top and bottom, mean the pattern sits
        // in the middle of the tiles.
        QCOMPARE(placed.left(), last.right() - placed.right());
        QCOMPARE(placed.top(), last.bottom() - placed.bottom());
        // Neighbours share a band of the overlap's width.
        if (columns > 1)
            QCOMPARE(ToQt(plan.TileRect(0, 0)).intersected(ToQt(plan.TileRect(0, 1))).width(), kOverlapInches);
    }

    void PaperNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("widthMm");
        QTest::addColumn<int>("heightMm");
        QTest::newRow("letter") << "letter" << 216 << 279;
        QTest::newRow("A4 in capitals") << "A4" << 210 << 297;
        QTest::newRow("legal") << "legal" << 216 << 356;
        QTest::newRow("tabloid") << "Tabloid" << 279 << 432;
        QTest::newRow("a3") << "a3" << 297 << 420;
        QTest::newRow("b5") << "b5" << 176 << 250;
        QTest::newRow("ansi-c") << "ansi-c" << 432 << 559;
    }
    void PaperNames() {
        QFETCH(QString, name);
        QFETCH(int, widthMm);
        QFETCH(int, heightMm);
        // Names match regardless of case, so "A4" and "Tabloid" resolve like their lower-case
        // forms.
        const std::optional<Paper> paper = PaperFromName(name.toStdString());
        QVERIFY(paper);
        // The locale gives whole millimetres; they name the same paper.
        QCOMPARE(PaperForMillimetres(widthMm, heightMm), *paper);
        // Only the width is checked in inches. For example, Letter's 8.5 in × 25.4 = 215.9 mm,
        // which rounds to 216.
        QCOMPARE(qRound(PaperSizeInches(*paper).Width * 25.4), widthMm);
    }

    void UnknownPaper() {
        // Each of these yields no paper: sizes that are not listed, and size strings with no unit,
        // another unit, a zero or negative side, or no width.
        for (const char* name : {"c5", "b7", "a7", "ansi-f", "24x36", "24x36ft", "0x36in", "-24x36in", "x36in"})
            QVERIFY2(!PaperFromName(name), name);
        // Millimetres that match no listed paper fall back to A4.
        QCOMPARE(PaperForMillimetres(100, 100), Paper::A4());
    }
};

// Creates the application object and runs every private slot of SheetLayoutTest.
QTEST_MAIN(SheetLayoutTest)
#include "tst_sheet_layout.moc"
