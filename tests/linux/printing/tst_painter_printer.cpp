// The core's printer model drawn through QPainter: the drawing rules of
// Circle checked on an image page, the scale modes, and the failures of a
// print target.

#include <QPainter>
#include <QTest>

#include <cmath>

#include "image_print_target.h"
#include "page_measure.h"
#include "core/printing/pattern_print.h"
#include "core/printing/surface_printer.h"

using namespace quillmere;
using namespace quillmere::linux_edition;
using namespace quillmere::testing;

namespace {

// At 100 dots per inch, one inch is 100 dots of the image page.
constexpr double kDpi = 100;
constexpr double kQuarter = 3.14159265358979 / 2;
// Letter, portrait, margins left 0.5, top 0.25, right 0.75, bottom 1.
const QSizeF kPaper(8.5, 11);
const QMarginsF kMargins(0.5, 0.25, 0.75, 1.0);
// In dots this is (50, 25).
const QPointF kPrintableTopLeft(0.5 * kDpi, 0.25 * kDpi);

// A circle of radius 2 in about (3, 3) in, in inches.
constexpr float kCentre = 3;
constexpr float kRadius = 2;
// The centre in dots is (50 + 300, 25 + 300) = (350, 325).
const QPointF kCentreDots = kPrintableTopLeft + QPointF(kCentre, kCentre) * kDpi;

// Options left unset stay empty, so Circle gets no colour, angle or aspect for them.
CircleArguments CircleAt(float x, float y, float radius, std::optional<Colour> color = {},
                         std::optional<float> start = {}, std::optional<float> end = {},
                         std::optional<float> aspect = {}) {
    CircleArguments circle;
    circle.X = x;
    circle.Y = y;
    circle.Radius = radius;
    circle.Color = color;
    circle.Start = start;
    circle.End = end;
    circle.Aspect = aspect;
    return circle;
}

// An invalid QVariant, as in the "no angles" row, gives no angle rather than 0.
std::optional<float> Angle(const QVariant& value) {
    return value.isValid() ? std::optional<float>(value.toFloat()) : std::nullopt;
}

// A print target that fails at a chosen step.
class FailingTarget final : public PrintTarget {
public:
    // Names the one step at which this target fails; every other step succeeds.
    enum class Step { Prepare, Begin, End };
    explicit FailingTarget(Step step) : step_(step) {}
    std::optional<TargetPage> PreparePage(bool, std::string& why) override {
        // Sets the reason and returns no page in one statement through the comma operator.
        if (step_ == Step::Prepare) return why = "there is no default printer", std::nullopt;
        return TargetPage{kDpi, kDpi, {{0, 0}, {1100, 850}}, Transform()};
    }
    DrawingSurface* Begin(std::string& why) override {
        // Fails before begun is counted, so the Prepare and Begin rows both expect 0 and only the
        // End row expects 1.
        if (step_ == Step::Begin) return why = "the printer could not start the job", nullptr;
        ++begun;
        if (!painter_.begin(&image_)) return nullptr;
        // The surface is built on painter_, which is now painting on image_.
        return &surface_.emplace(painter_);
    }
    PrintOutcome End() override {
        // Drops the surface built on painter_ before ending the painter, on every step, and only
        // then reports the End failure.
        surface_.reset();
        painter_.end();
        if (step_ == Step::End) return PrintOutcome::Failed("the printer could not finish the job");
        return {};
    }
    int begun = 0;

private:
    Step step_;
    QImage image_{1100, 850, QImage::Format_RGB32};
    QPainter painter_;
    std::optional<PainterSurface> surface_;
};

}  // namespace

class SurfacePrinterImageTest : public QObject {
    Q_OBJECT

private slots:
    // Angles are radians, counter-clockwise from the right. By these rows, a negative start or end
    // also draws a radius line at its magnitude, and minus zero, though equal to zero, keeps its
    // sign and still gives the line at 0.
    void CircleDrawingRules_data() {
        QTest::addColumn<QVariant>("start");
        QTest::addColumn<QVariant>("end");
        QTest::addColumn<QList<double>>("inkAt");    // angles where the outline shows
        QTest::addColumn<QList<double>>("blankAt");  // angles where it does not
        QTest::addColumn<QList<double>>("radiusLines");
        const QVariant none;
        QTest::newRow("no angles: the whole circle")
            << none << none << QList<double>{0, 1, 2, 3, 4, 5, 6} << QList<double>{} << QList<double>{};
        QTest::newRow("0 to q: the top right quarter")
            << QVariant(0.0f) << QVariant(float(kQuarter)) << QList<double>{0.3, 0.8, 1.3}
            << QList<double>{2, 3, 4.5, 5.5} << QList<double>{};
        QTest::newRow("q to 0 runs on through the left and the bottom")
            << QVariant(float(kQuarter)) << QVariant(0.0f) << QList<double>{2, 3, 4, 5, 6} << QList<double>{0.8}
            << QList<double>{};
        QTest::newRow("both negative: a pie slice")
            << QVariant(-0.5f) << QVariant(-1.5f) << QList<double>{0.6, 1.0, 1.4} << QList<double>{3, 5}
            << QList<double>{0.5, 1.5};
        QTest::newRow("negative start only: one line")
            << QVariant(-2.0f) << QVariant(3.0f) << QList<double>{2.5} << QList<double>{1, 4} << QList<double>{2.0};
        QTest::newRow("minus zero marks its line too")
            << QVariant(-0.0f) << QVariant(1.0f) << QList<double>{0.5} << QList<double>{2, 4} << QList<double>{0.0};
        QTest::newRow("an arc through the right, 5.5 to 0.5")
            << QVariant(5.5f) << QVariant(0.5f) << QList<double>{5.8, 0.0, 0.3} << QList<double>{1.5, 3, 4.5}
            << QList<double>{};
    }
    // Draws a circle of radius 2 in and probes its outline 200 dots from kCentreDots. Ink must lie
    // within 1.5 dots at each inkAt angle, while blankAt demands nothing within the wider 3 dots.
    void CircleDrawingRules() {
        QFETCH(QVariant, start);
        QFETCH(QVariant, end);
        QFETCH(QList<double>, inkAt);
        QFETCH(QList<double>, blankAt);
        QFETCH(QList<double>, radiusLines);
        ImagePrintTarget device(kDpi, kPaper, kMargins);
        SurfacePrinter printer(device);
        printer.SetScaleMode(kScaleModeInches);
        printer.Circle(CircleAt(kCentre, kCentre, kRadius, {}, Angle(start), Angle(end)));
        QVERIFY(printer.EndDoc());
        const QImage& page = device.LastPage();
        for (double angle : inkAt) {
            QVERIFY2(InkNear(page, PointAt(kCentreDots, angle, kRadius * kDpi), 1.5),
                     qPrintable(QString::number(angle)));
        }
        for (double angle : blankAt) {
            QVERIFY2(!InkNear(page, PointAt(kCentreDots, angle, kRadius * kDpi), 3),
                     qPrintable(QString::number(angle)));
        }
        // Radius lines where asked, and nowhere else at mid radius.
        int lines = 0;
        // Sweeps mid radius, 100 dots out, in 0.01 rad steps. std::remainder by a full turn wraps
        // the difference into [-pi, pi], so 6.27 matches a line at 0: remainder(6.27, 6.283) is
        // -0.013, within 0.02.
        for (double angle = 0; angle < 6.283; angle += 0.01) {
            const bool ink = InkNear(page, PointAt(kCentreDots, angle, kRadius * kDpi / 2), 0.6);
            bool expected = false;
            for (double line : radiusLines) {
                expected |= std::fabs(std::remainder(angle - line, 4 * kQuarter)) < 0.02;
            }
            if (ink && !expected) QFAIL(qPrintable(QStringLiteral("a line at %1 rad").arg(angle)));
            lines += ink;
        }
        for (double line : radiusLines) {
            QVERIFY2(InkNear(page, PointAt(kCentreDots, line, kRadius * kDpi / 2), 1.0),
                     qPrintable(QString::number(line)));
        }
        // Ties the sweep to the table: some ink at mid radius exactly when radius lines are
        // expected.
        QCOMPARE(lines > 0, !radiusLines.isEmpty());
    }

    // Closed figures fill by the fill style and colour in force, over what
    // was drawn before; arcs never fill; lines are one dot wide.
    void Fill_data() {
        QTest::addColumn<int>("fillStyle");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("inkInside");
        // The closed figure from -0.1 to -3.0 is a pie slice; filled solid white it hides the
        // black disc inside it. The open arc from 0.1 to 3.0 has no radius lines and so encloses
        // nothing.
        QTest::newRow("solid white covers") << int(kFillStyleSolid) << true << false;
        QTest::newRow("transparent leaves it") << int(kFillStyleTransparent) << true << true;
        QTest::newRow("an open arc fills nothing") << int(kFillStyleSolid) << false << true;
    }
    void Fill() {
        QFETCH(int, fillStyle);
        QFETCH(bool, closed);
        QFETCH(bool, inkInside);
        ImagePrintTarget device(kDpi, kPaper, kMargins);
        SurfacePrinter printer(device);
        printer.SetScaleMode(kScaleModeInches);
        printer.SetFillStyle(kFillStyleSolid);
        printer.SetFillColor(kColorBlack);
        // The black disc of radius 1 in is filled solid black first, so the slice's fill can be
        // seen over it.
        printer.Circle(CircleAt(kCentre, kCentre, 1));  // a black disc
        printer.SetFillColor(kColorWhite);
        printer.SetFillStyle(std::int16_t(fillStyle));
        if (closed) {
            printer.Circle(CircleAt(kCentre, kCentre, kRadius, kColorBlack, -0.1f, -3.0f));
        } else {
            printer.Circle(CircleAt(kCentre, kCentre, kRadius, kColorBlack, 0.1f, 3.0f));
        }
        QVERIFY(printer.EndDoc());
        const QImage& page = device.LastPage();
        // 0.5 in above the centre lies at pi/2, inside both the slice and the disc.
        QCOMPARE(IsInk(page, int(kCentreDots.x()), int(kCentreDots.y() - 0.5 * kDpi)), inkInside);
        // Straight below is -pi/2, outside the slice, so the disc stays black there in every row.
        QVERIFY(IsInk(page, int(kCentreDots.x()), int(kCentreDots.y() + 0.5 * kDpi)));  // outside the slice
        // The outline straight above the centre: one dot thick.
        const QList<double> outline = InkAlongRay(page, kCentreDots, kQuarter, 1.5 * kDpi, 2.5 * kDpi);
        QCOMPARE(outline.size(), 1);
        int thickness = 0;
        // Counts ink in the centre column between 2.2 and 1.8 in above the centre, rows 105 to
        // 144, which holds only the outline at 2 in.
        for (int y = int(kCentreDots.y() - 2.2 * kDpi); y < int(kCentreDots.y() - 1.8 * kDpi); ++y) {
            thickness += IsInk(page, int(kCentreDots.x()), y);
        }
        QCOMPARE(thickness, 1);
    }

    void ColourAndAspect() {
        ImagePrintTarget device(kDpi, kPaper, kMargins);
        SurfacePrinter printer(device);
        printer.SetScaleMode(kScaleModeInches);
        // With aspect 0.5, the red outline should cross straight up at 1 in and to the right at 2
        // in.
        printer.Circle(CircleAt(kCentre, kCentre, kRadius, Colour{255, 0, 0}, {}, {}, 0.5f));
        QVERIFY(printer.EndDoc());
        const QImage& page = device.LastPage();
        // Red, 2 in across and 1 in up.
        QList<double> up = InkAlongRay(page, kCentreDots, kQuarter, 1, 2.5 * kDpi);
        QCOMPARE(up.size(), 1);
        QVERIFY2(std::fabs(up[0] - 1.0 * kDpi) <= 1, qPrintable(QString::number(up[0])));
        QList<double> across = InkAlongRay(page, kCentreDots, 0, 1, 2.5 * kDpi);
        QCOMPARE(across.size(), 1);
        QVERIFY2(std::fabs(across[0] - 2.0 * kDpi) <= 1, qPrintable(QString::number(across[0])));
        // Samples the outline where the horizontal ray met it; an exact red pixel expects no
        // smoothing.
        const QPoint onOutline = PointAt(kCentreDots, 0, across[0]).toPoint();
        QCOMPARE(QColor(page.pixel(onOutline)), QColor(Qt::red));
    }

    // One unit of each mode, across the printable width of 7.25 in (portrait)
    // or 9.75 in (landscape), from the printable area's top-left corner.
    void ScaleModes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<double>("unitsPerInch");
        // unitsPerInch is how many units of the mode make one inch. Pixels are the device's dots,
        // kDpi.
        QTest::newRow("twips, the default") << int(kScaleModeTwips) << int(kOrientationPortrait) << 1440.0;
        QTest::newRow("points") << int(kScaleModePoints) << int(kOrientationPortrait) << 72.0;
        QTest::newRow("pixels") << int(kScaleModePixels) << int(kOrientationPortrait) << kDpi;
        QTest::newRow("inches") << int(kScaleModeInches) << int(kOrientationPortrait) << 1.0;
        QTest::newRow("inches, landscape") << int(kScaleModeInches) << int(kOrientationLandscape) << 1.0;
        QTest::newRow("millimetres") << int(kScaleModeMillimetres) << int(kOrientationPortrait) << 25.4;
        QTest::newRow("centimetres, landscape") << int(kScaleModeCentimetres) << int(kOrientationLandscape) << 2.54;
    }
    void ScaleModes() {
        QFETCH(int, mode);
        QFETCH(int, orientation);
        QFETCH(double, unitsPerInch);
        ImagePrintTarget device(kDpi, kPaper, kMargins);
        SurfacePrinter printer(device);
        printer.SetScaleMode(std::int16_t(mode));
        printer.SetOrientation(std::int16_t(orientation));
        const bool landscape = orientation == kOrientationLandscape;
        // In landscape, the top and bottom margins run across, so the width is 11 - 0.25 - 1.0 =
        // 9.75 in. For example, twips in portrait give 7.25 x 1440 = 10440.
        const double widthInches = landscape ? 11 - 0.25 - 1.0 : 8.5 - 0.5 - 0.75;
        QVERIFY2(std::fabs(printer.ScaleWidth() - widthInches * unitsPerInch) < 1e-3 * unitsPerInch,
                 qPrintable(QString::number(printer.ScaleWidth())));
        // A circle of one inch about (1 in, 1 in) touches the printable area's top and left.
        const float unit = float(unitsPerInch);
        // A circle with radius one unit-inch centred one unit-inch in from each side should touch
        // the printable top and left.
        printer.Circle(CircleAt(unit, unit, unit));
        QVERIFY(printer.EndDoc());
        const QImage& page = device.LastPage();
        QCOMPARE(page.width() > page.height(), landscape);
        // Turned counter-clockwise, the landscape left margin is the portrait top (0.25 in) and
        // its top margin is the portrait right (0.75 in).
        const QPointF topLeft = landscape ? QPointF(0.25, 0.75) * kDpi : kPrintableTopLeft;
        QVERIFY(InkNear(page, topLeft + QPointF(1, 0) * kDpi, 1.0));
        QVERIFY(InkNear(page, topLeft + QPointF(0, 1) * kDpi, 1.0));
        // Nothing may lie 0.05 in above the top touch point, so the circle is not shifted up.
        QVERIFY(!InkNear(page, topLeft + QPointF(1, -0.05) * kDpi, 1.0));
    }

    // Whatever step fails, the document reports why, and Print puts the four
    // settings back.
    void DeviceFailures_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("begun");
        QTest::newRow("no page") << int(FailingTarget::Step::Prepare) << "there is no default printer" << 0;
        QTest::newRow("cannot start") << int(FailingTarget::Step::Begin) << "the printer could not start the job" << 0;
        QTest::newRow("cannot finish") << int(FailingTarget::Step::End) << "the printer could not finish the job" << 1;
    }
    void DeviceFailures() {
        QFETCH(int, step);
        QFETCH(QString, reason);
        QFETCH(int, begun);
        FailingTarget device{FailingTarget::Step(step)};
        SurfacePrinter printer(device);
        // The green fill colour set here must survive the failed print, while the other three
        // settings are expected at twips, portrait and transparent.
        printer.SetFillColor({0, 255, 0});
        const PrintOutcome outcome = PrintPattern(printer, ReadShownPattern(1.523895f, "2.06", "4.12"));
        QVERIFY(!outcome);
        QCOMPARE(QString::fromStdString(outcome.Reason), reason);
        QCOMPARE(device.begun, begun);
        QCOMPARE(printer.ScaleMode(), kScaleModeTwips);
        QCOMPARE(printer.Orientation(), kOrientationPortrait);
        QCOMPARE(printer.FillColor(), (Colour{0, 255, 0}));
        QCOMPARE(printer.FillStyle(), kFillStyleTransparent);
    }
};

QTEST_MAIN(SurfacePrinterImageTest)
#include "tst_painter_printer.moc"
