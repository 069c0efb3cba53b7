// The drawing surface over QPainter, on an image: a dashed pen draws its
// dashes in dots as one stroke, an odd pattern repeats as a dash pattern
// does, a hairline is Qt's cosmetic pen, clips narrow and are given back on
// restore, and text stands on its baseline.

#include <QImage>
#include <QPainter>
#include <QTest>

#include "linux/sheets/painter_surface.h"

using namespace quillmere;
using namespace quillmere::linux_edition;

namespace {

// The lengths of the runs of ink and of paper along the row, from the
// first ink on.
QList<int> RunsAlong(const QImage& image, int y, int from, int to) {
    QList<int> runs;
    bool ink = false;
    int length = 0;
    for (int x = from; x < to; ++x) {
        const bool here = qGray(image.pixel(x, y)) < 128;
        if (runs.isEmpty() && length == 0 && !here) continue;
        if (here != ink && length > 0) {
            runs.append(length);
            length = 0;
        }
        ink = here;
        ++length;
    }
    if (length > 0 && ink) runs.append(length);
    return runs;
}

QImage Blank() {
    QImage image(1000, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

}  // namespace

class PainterSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void DashedLineIsItsPatternInDots() {
        QImage image = Blank();
        {
            QPainter painter(&image);
            PainterSurface surface(painter);
            surface.SetPen(Pen{{}, 4, {40, 20}});
            surface.StrokeLine({{10, 50}, {970, 50}});
        }
        const QList<int> runs = RunsAlong(image, 50, 0, 1000);
        // 960 dots of 60: 16 dashes of 40 and the 15 gaps between them.
        QCOMPARE(runs.size(), 31);
        for (int k = 0; k < runs.size(); ++k)
            QVERIFY2(std::abs(runs[k] - (k % 2 == 0 ? 40 : 20)) <= 1, qPrintable(QString::number(runs[k])));
    }

    void OddPatternRepeatsAsADashPattern() {
        const QPen pen = ToQtPen(Pen{{}, 4, {30, 10, 5}});
        QCOMPARE(pen.dashPattern(), (QList<qreal>{7.5, 2.5, 1.25, 7.5, 2.5, 1.25}));
        QCOMPARE(pen.capStyle(), Qt::FlatCap);
        QCOMPARE(pen.joinStyle(), Qt::MiterJoin);
        QCOMPARE(pen.widthF(), 4.0);
    }

    void HairlineIsOneDotOnEveryDevice() {
        const QPen pen = ToQtPen(Pen{{0x70, 0x70, 0x70}, 0, {}});
        QVERIFY(pen.isCosmetic());
        QCOMPARE(pen.widthF(), 0.0);
        QCOMPARE(pen.color(), QColor(0x70, 0x70, 0x70));
        QCOMPARE(pen.style(), Qt::SolidLine);
    }

    void ClipsNarrowAndRestoreGivesThemBack() {
        QImage image = Blank();
        {
            QPainter painter(&image);
            PainterSurface surface(painter);
            surface.SetPen(Pen{{}, 2, {}});
            surface.Save();
            surface.ClipRect(Rect{{100, 0}, {400, 100}});
            surface.Save();
            surface.ClipRect(Rect{{300, 0}, {400, 100}});
            surface.StrokeLine({{0, 20}, {1000, 20}});
            surface.Restore();
            surface.StrokeLine({{0, 50}, {1000, 50}});
            surface.Restore();
            surface.StrokeLine({{0, 80}, {1000, 80}});
        }
        QCOMPARE(RunsAlong(image, 20, 0, 1000), QList<int>{200});  // 300 to 500
        QVERIFY(qGray(image.pixel(300, 20)) < 128 && qGray(image.pixel(299, 20)) >= 128);
        QCOMPARE(RunsAlong(image, 50, 0, 1000), QList<int>{400});  // 100 to 500
        QCOMPARE(RunsAlong(image, 80, 0, 1000), QList<int>{1000});
    }

    void TextStandsOnItsBaseline() {
        QImage image = Blank();
        double ascent = 0, advance = 0;
        {
            QPainter painter(&image);
            PainterSurface surface(painter);
            surface.SetFontPoints(24);
            const FontMetrics metrics = surface.Metrics();
            ascent = metrics.Ascent;
            advance = surface.Advance("HHHH");
            QVERIFY(metrics.Descent > 0 && metrics.LineSpacing >= metrics.Ascent + metrics.Descent - 1);
            QVERIFY(advance > 3 * surface.Advance("H"));
            surface.DrawTextAt({100, 70}, "HHHH");
        }
        // Capitals sit on the baseline: ink down to row 69, none below it.
        int lowest = -1, highest = 100;
        for (int y = 0; y < 100; ++y)
            for (int x = 90; x < 100 + int(advance) + 10; ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    lowest = std::max(lowest, y);
                    highest = std::min(highest, y);
                }
        QVERIFY2(lowest >= 68 && lowest <= 70, qPrintable(QString::number(lowest)));
        QVERIFY2(highest >= 70 - ascent, qPrintable(QString::number(highest)));
    }
};

QTEST_MAIN(PainterSurfaceTest)
#include "tst_painter_surface.moc"
