// The figure path's box and rectangle test give Qt's answers for the same
// curves: the cut outlines of several patterns against a grid of boxes of
// every size over them, as QPainterPath answers under its odd-even fill.
// Qt takes a box for met once it halves a curve to a thousandth of a unit
// near it: boxes that near the curve are left to the core's own tests.

#include <QPainterPath>
#include <QTest>

#include "core/geometry/transition.h"
#include "core/sheets/pattern_outline.h"
#include "linux/sheets/qt_plane.h"

using namespace quillmere;
using namespace quillmere::linux_edition;

namespace {

// Qt's reach: a thousandth of a unit, and the control points' box of what
// it halves down to.
constexpr double kNearQt = 0.005;

Rect Grown(const Rect& box, double by) {
    return {{box.Left() - by, box.Top() - by}, {box.Width() + 2 * by, box.Height() + 2 * by}};
}

FigurePath CutOf(double d1, double d2, double length, int pieces) {
    const TransitionOutcome outcome = ComputeTransition(d1, d2, length);
    const PatternOutline outline = MakePatternOutline(outcome->Theta, outcome->R1Shown, outcome->R2Shown, pieces);
    FigurePath shape;
    for (const OutlinePiece& piece : outline.Pieces) shape.Append(piece.Cut());
    return shape;
}

}  // namespace

class FigurePathQtTest : public QObject {
    Q_OBJECT

private slots:
    void AnswersAsQPainterPath_data() {
        QTest::addColumn<double>("d1");
        QTest::addColumn<double>("d2");
        QTest::addColumn<double>("length");
        QTest::addColumn<int>("pieces");
        QTest::newRow("small cone of a quarter turn") << 1.0 << 2.0 << 2.0 << 1;
        QTest::newRow("large sector over several sheets") << 4.0 << 16.0 << 8.0 << 1;
        QTest::newRow("three pieces side by side") << 1.0 << 12.0 << 10.0 << 3;
        QTest::newRow("cone whose tab ends square at the centre") << 0.1 << 4.0 << 1.0 << 1;
        QTest::newRow("thin ring nearly a full turn") << 190.0 << 200.0 << 0.5 << 2;
    }
    void AnswersAsQPainterPath() {
        QFETCH(double, d1);
        QFETCH(double, d2);
        QFETCH(double, length);
        QFETCH(int, pieces);
        const FigurePath path = CutOf(d1, d2, length, pieces);
        QPainterPath qt = ToQt(path);
        qt.setFillRule(Qt::OddEvenFill);

        const QRectF qtBounds = qt.boundingRect();
        const Rect bounds = path.Bounds();
        const double tolerance = 1e-9 * std::max(bounds.Width(), bounds.Height());
        QVERIFY(std::fabs(bounds.Left() - qtBounds.left()) <= tolerance);
        QVERIFY(std::fabs(bounds.Top() - qtBounds.top()) <= tolerance);
        QVERIFY(std::fabs(bounds.Right() - qtBounds.right()) <= tolerance);
        QVERIFY(std::fabs(bounds.Bottom() - qtBounds.bottom()) <= tolerance);

        // Boxes from a 97th of the box to a third of it, on grids that do
        // not line up with the pattern, and a margin round it.
        int met = 0, missed = 0, near = 0;
        for (const int cells : {97, 31, 11, 3}) {
            const double w = bounds.Width() * 1.2 / cells, h = bounds.Height() * 1.2 / cells;
            for (int row = 0; row < cells; ++row) {
                for (int column = 0; column < cells; ++column) {
                    const Rect box{{bounds.Left() - 0.1 * bounds.Width() + column * w + w * 0.013,
                                    bounds.Top() - 0.1 * bounds.Height() + row * h + h * 0.017},
                                   {w * 0.9, h * 0.9}};
                    const bool ours = path.Intersects(box);
                    if (path.Intersects(Grown(box, -kNearQt)) != path.Intersects(Grown(box, kNearQt))) {
                        ++near;
                        continue;
                    }
                    const bool qts = qt.intersects(ToQt(box));
                    if (ours != qts)
                        QFAIL(qPrintable(QStringLiteral("box (%1, %2) %3 x %4: ours %5, Qt's %6")
                                             .arg(box.Left())
                                             .arg(box.Top())
                                             .arg(box.Width())
                                             .arg(box.Height())
                                             .arg(ours)
                                             .arg(qts)));
                    (ours ? met : missed)++;
                }
            }
        }
        // Both answers came up, many times.
        QVERIFY2(met > 100 && missed > 100 && near < met,
                 qPrintable(QStringLiteral("%1 met, %2 missed, %3 near").arg(met).arg(missed).arg(near)));
    }
};

QTEST_MAIN(FigurePathQtTest)
#include "tst_figure_path_qt.moc"
