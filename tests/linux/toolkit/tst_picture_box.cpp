/*
 * Checks that a PictureBox sizes itself to its bitmap plus a two-pixel sunken border on each side
 * and draws the bitmap unscaled inside that border. It also checks that the box takes focus on a
 * click without drawing any focus mark, and still passes focus on with Tab.
 */
#include <QLineEdit>
#include <QTest>

#include "linux/toolkit/picture_box.h"

using quillmere::linux_edition::toolkit::PictureBox;

class TestPictureBox : public QObject {
    Q_OBJECT

private:
    // A 10 by 6 red image with a green top-left pixel and a blue bottom-right pixel, so the grab
    // shows exactly where the bitmap's edges land.
    static QImage Bitmap() {
        QImage image(10, 6, QImage::Format_RGB888);
        image.fill(QColor(200, 30, 40));
        image.setPixelColor(0, 0, Qt::green);
        image.setPixelColor(9, 5, Qt::blue);
        return image;
    }

private slots:
    void showsTheBitmapInsideATwoPixelSunkenBorder() {
        QWidget window;
        PictureBox box(&window, "picture", Bitmap());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // 10 by 6 plus 2 pixels on every side gives 14 by 10, and equal minimum and maximum mean
        // the size is fixed.
        QCOMPARE(box.size(), QSize(14, 10));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        const QImage shown = box.grab().toImage();
        // Bitmap pixel (0,0) appears at (2,2) and (9,5) at (11,7), both shifted by the border's
        // width.
        QCOMPARE(shown.pixelColor(2, 2), QColor(Qt::green));
        QCOMPARE(shown.pixelColor(11, 7), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(6, 4), QColor(200, 30, 40));
        // Sunken: the outer edge is darker above and to the left than below
        // and to the right, for both pixels of the border.
        for (int ring : {0, 1}) {
            // Row 5 and column 6 sample each edge midway, away from the corners where the light
            // and dark shades meet.
            const QColor topLeft = shown.pixelColor(ring, 5);
            const QColor bottomRight = shown.pixelColor(13 - ring, 5);
            QVERIFY2(topLeft.lightness() < bottomRight.lightness(), qPrintable(QString::number(ring)));
            QCOMPARE(shown.pixelColor(6, ring), topLeft);
            QCOMPARE(shown.pixelColor(6, 9 - ring), bottomRight);
        }
    }

    void takesTheFocusWithoutAMark() {
        QWidget window;
        PictureBox box(&window, "picture", Bitmap());
        auto* other = new QLineEdit(&window);
        other->move(0, 20);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        const QImage unfocused = box.grab().toImage();
        QTest::mouseClick(&box, Qt::LeftButton);
        QVERIFY(box.hasFocus());
        QCOMPARE(box.grab().toImage(), unfocused);
        QTest::keyClick(&box, Qt::Key_Tab);
        QVERIFY(other->hasFocus());
    }
};

QTEST_MAIN(TestPictureBox)
#include "tst_picture_box.moc"
