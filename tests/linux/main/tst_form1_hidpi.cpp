// The windows on a screen of twice the density (QT_SCALE_FACTOR=2): the two
// diagrams of Form1, the icon of the About dialog and Form1's window icon are
// drawn at that density, not blown up from their 1x bitmaps.

#include <QTest>

#include "linux/about/frm_about.h"
#include "linux/main/form1.h"
#include "resources/pictures.h"
#include "linux/toolkit/picture_box.h"

using quillmere::linux_edition::toolkit::PictureBox;

namespace {

QImage BlownUp(const QImage& picture) {
    return picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Pixels of `shown` that are not those of `picture`, compared where the
// picture is opaque, both at device pixels.
int DifferingPixels(const QImage& shown, const QImage& picture) {
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb expected = picture.pixel(x, y);
            if (qAlpha(expected) == 255 && shown.pixel(x, y) != expected) ++differing;
        }
    }
    return differing;
}

// What a picture box shows inside its border, at device pixels.
QImage InsideBorder(PictureBox* box) {
    const QImage grabbed = box->grab().toImage();
    const int border = 2 * PictureBox::kBorderWidth;
    return grabbed.copy(border, border, grabbed.width() - 2 * border, grabbed.height() - 2 * border)
        .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class TestForm1HiDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        quillmere::linux_edition::Form1 form;
        QCOMPARE(form.devicePixelRatioF(), 2.0);
    }

    void pictureIsDrawnAtTheScreensDensity_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QImage>("onePixel");
        QTest::addColumn<QImage>("denser");
        using namespace quillmere::resources;
        QTest::newRow("side view of Form1") << "Form1"
                                            << "Picture1" << SideViewDiagram() << SideViewDiagram(2);
        QTest::newRow("flat pattern of Form1") << "Form1"
                                               << "Picture2" << FlatPatternDiagram() << FlatPatternDiagram(2);
        QTest::newRow("icon of the About dialog") << "frmAbout"
                                                  << "picIcon" << RocketIconImage() << RocketIconImage(2);
    }

    void pictureIsDrawnAtTheScreensDensity() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QImage, onePixel);
        QFETCH(QImage, denser);
        quillmere::linux_edition::Form1 form;
        quillmere::linux_edition::frmAbout about(&form);
        QWidget* shownWindow = window == QStringLiteral("Form1") ? static_cast<QWidget*>(&form) : &about;
        shownWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(shownWindow));
        auto* picture = shownWindow->findChild<PictureBox*>(box);
        QVERIFY(picture);

        // The box keeps its size in the window's units.
        QCOMPARE(picture->size(), onePixel.size() + QSize(4, 4));
        const QImage shown = InsideBorder(picture);
        QCOMPARE(shown.size(), onePixel.size() * 2);
        const QImage blownUp = BlownUp(onePixel.convertToFormat(QImage::Format_ARGB32));
        const QImage rendering = denser.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(rendering.size(), shown.size());
        // What is shown is the rendering at the screen's density, pixel for
        // pixel, and that rendering is more than the 1x bitmap blown up.
        QCOMPARE(DifferingPixels(shown, rendering), 0);
        const int fromBlownUp = DifferingPixels(shown, blownUp);
        QVERIFY2(fromBlownUp > shown.width() * shown.height() / 50,
                 qPrintable(QStringLiteral("only %1 pixels differ from the 1x bitmap blown up").arg(fromBlownUp)));
    }

    void windowIconHasTheRenderingAtTheScreensDensity() {
        quillmere::linux_edition::Form1 form;
        const QImage icon =
            form.windowIcon().pixmap(QSize(32, 32), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(64, 64));
        QCOMPARE(icon, quillmere::resources::RocketIconImage(2));
        QVERIFY(icon != BlownUp(quillmere::resources::RocketIconImage()));
    }
};

QTEST_MAIN(TestForm1HiDpi)
#include "tst_form1_hidpi.moc"
