/*
 * Checks the pictures that quillmere::resources draws in code, and the icon and cursor files kept
 * on disk. Diagrams must have an exact size, pixel ratio, format and a one-pixel black frame on
 * white, at 1x and 2x. The rocket icon may only use sixteen fixed colours under a mask that is
 * either clear or set, and the cursor's hot spot must sit on the drawn tip. The kept .ico and .cur
 * files are read through Qt's icon reader where it is installed and also parsed by hand from their
 * headers, so the files and the in-code pictures are held to the same sizes, depths and hot spot.
 */
#include "resources/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <QtEndian>

namespace {

// Each opaque pixel of the 32-pixel icon must equal one of these; their order does not matter
// since only contains() is used.
const QVector<QRgb> kSixteenColours{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// The folder comes from the build as a string literal, joined to the name by a slash.
QString KeptPicture(const char* name) { return QStringLiteral(QUILLMERE_PICTURE_FOLDER "/") + QLatin1String(name); }

// pixel() reports an RGB888 image as opaque, so this matches exact black with alpha 255 and
// nothing near it.
bool IsBlack(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void diagramHasItsSizeFormatAndFrame_data();
    void diagramHasItsSizeFormatAndFrame();
    void iconIsSixteenColoursOnATransparentGround();
    void iconOffersTheLargerRenderings();
    void keptIconFileHoldsEachSize_data();
    void keptIconFileHoldsEachSize();
    void keptIconFileHasOneImageOfEachSize();
    void cursorHotSpotIsOnTheFingerTip();
    void keptCursorFileHasTheSameHotSpot();
};

// Size and frame lines are given in 1x pixels; the test multiplies them by the scale to reach
// device pixels.
void TestPictures::diagramHasItsSizeFormatAndFrame_data() {
    QTest::addColumn<QImage>("diagram");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frameTop");
    QTest::addColumn<int>("frameBottom");
    QTest::addColumn<int>("frameLeft");
    QTest::addColumn<int>("frameRight");
    using namespace quillmere::resources;
    QTest::newRow("side view") << SideViewDiagram() << 1 << QSize(248, 125) << 2 << 122 << 3 << 245;
    QTest::newRow("flat pattern") << FlatPatternDiagram() << 1 << QSize(223, 269) << 3 << 265 << 3 << 218;
    QTest::newRow("side view at 2x") << SideViewDiagram(2) << 2 << QSize(248, 125) << 2 << 122 << 3 << 245;
    QTest::newRow("flat pattern at 2x") << FlatPatternDiagram(2) << 2 << QSize(223, 269) << 3 << 265 << 3 << 218;
}

void TestPictures::diagramHasItsSizeFormatAndFrame() {
    QFETCH(QImage, diagram);
    QFETCH(int, scale);
    QFETCH(QSize, size);
    QFETCH(int, frameTop);
    QFETCH(int, frameBottom);
    QFETCH(int, frameLeft);
    QFETCH(int, frameRight);
    // At 2x the image holds twice the pixels each way: the side view is 496 x 250 with a ratio of
    // 2.
    QCOMPARE(diagram.size(), size * scale);
    QCOMPARE(diagram.devicePixelRatio(), double(scale));
    QCOMPARE(diagram.format(), QImage::Format_RGB888);
    // The frame is one 1x pixel wide on exactly its rows and columns, on
    // white: at 2x the square of 2 x 2 device pixels of each.
    for (int x = frameLeft * scale; x < (frameRight + 1) * scale; ++x) {
        for (int row = 0; row < scale; ++row) {
            QVERIFY2(IsBlack(diagram, x, frameTop * scale + row) && IsBlack(diagram, x, frameBottom * scale + row),
                     qPrintable(QString::number(x)));
        }
    }
    // The same for the left and right lines: at 2x for the side view, columns 6 and 7 and 490 and
    // 491 for each y from 4 to 245.
    for (int y = frameTop * scale; y < (frameBottom + 1) * scale; ++y) {
        for (int column = 0; column < scale; ++column) {
            QVERIFY2(
                IsBlack(diagram, frameLeft * scale + column, y) && IsBlack(diagram, frameRight * scale + column, y),
                qPrintable(QString::number(y)));
        }
    }
    // A corner outside the frame, the first device pixel inside its top-left corner, and the last
    // one before its bottom-right corner must each be white.
    QCOMPARE(diagram.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(diagram.pixel((frameLeft + 1) * scale, (frameTop + 1) * scale), qRgb(255, 255, 255));
    QCOMPARE(diagram.pixel(frameRight * scale - 1, frameBottom * scale - 1), qRgb(255, 255, 255));
}

void TestPictures::iconIsSixteenColoursOnATransparentGround() {
    const QImage icon = quillmere::resources::RocketIconImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(icon.hasAlphaChannel());
    // Opaque corners or a clear centre fail here at once, before the whole image is walked.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(31, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(16, 16)), 255);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            const int alpha = qAlpha(pixel);
            // An opaque pixel carries alpha 255 as the palette does, so contains() compares its
            // colour exactly.
            QVERIFY2(alpha == 0 || alpha == 255, "a mask is either clear or set");
            QVERIFY2(alpha == 0 || kSixteenColours.contains(pixel), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
}

void TestPictures::iconOffersTheLargerRenderings() {
    // Only the five listed sizes are required; others may also be offered.
    const QList<QSize> sizes = quillmere::resources::RocketIcon().availableSizes();
    for (const int side : {32, 48, 64, 128, 256}) {
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }
}

// The program file's icon: each size as its own picture, the 32-pixel one
// the 16-colour rocket that the windows show.
void TestPictures::keptIconFileHoldsEachSize_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("picture");
    QTest::newRow("16 for small icons, true colour") << 16 << KeptPicture("rocket_16.png");
    QTest::newRow("32, the 16-colour rocket") << 32 << KeptPicture("rocket_32.png");
    QTest::newRow("48 for large icons, true colour") << 48 << KeptPicture("rocket_48.png");
    QTest::newRow("256 for tiles, as PNG") << 256 << KeptPicture("rocket_256.png");
}

void TestPictures::keptIconFileHoldsEachSize() {
    QFETCH(int, side);
    QFETCH(QString, picture);
    // Without the ico plugin the rows are skipped rather than failed.
    if (!QImageReader::supportedImageFormats().contains("ico")) QSKIP("Qt's icon reader is not installed");
    QImageReader reader(KeptPicture("rocket.ico"), "ico");
    QImage found;
    // Stops at the first image of the wanted size.
    for (int index = 0; index < reader.imageCount() && found.isNull(); ++index) {
        QVERIFY(reader.jumpToImage(index));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        // Both sides are converted to ARGB32 so that the comparison does not hinge on the format
        // each reader returns.
        if (image.size() == QSize(side, side)) found = image.convertToFormat(QImage::Format_ARGB32);
    }
    QVERIFY2(!found.isNull(), "no image of this size");
    QCOMPARE(found, QImage(picture).convertToFormat(QImage::Format_ARGB32));
    if (side == 32) QCOMPARE(found, quillmere::resources::RocketIconImage());
}

// Windows picks an icon's image by size first: with one 32-pixel image, a
// window that asks for 32 pixels gets the 16-colour one.
void TestPictures::keptIconFileHasOneImageOfEachSize() {
    QFile file(KeptPicture("rocket.ico"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // In the icon header the word at 2 is the type, 1 for an icon, and the word at 4 is the image
    // count; 16-byte directory entries follow from offset 6.
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() > 6);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    QCOMPARE(qFromLittleEndian<quint16>(data + 2), quint16(1));  // an icon
    const int count = qFromLittleEndian<quint16>(data + 4);
    // Four entries need 6 + 64 = 70 bytes before any entry is read.
    QVERIFY(bytes.size() >= 6 + 16 * count);
    QList<QPair<int, int>> sidesAndDepths;
    for (int entry = 0; entry < count; ++entry) {
        const uchar* at = data + 6 + 16 * entry;
        // In each entry byte 0 is the width, with 0 meaning 256, and the word at 6 is bits per
        // pixel.
        sidesAndDepths.append({at[0] == 0 ? 256 : at[0], qFromLittleEndian<quint16>(at + 6)});
    }
    // The comparison is ordered; the single 32-pixel entry at 4 bits per pixel is the
    // sixteen-colour image.
    const QList<QPair<int, int>> expected{{16, 32}, {32, 4}, {48, 32}, {256, 32}};
    QCOMPARE(sidesAndDepths, expected);
}

void TestPictures::cursorHotSpotIsOnTheFingerTip() {
    const QCursor cursor = quillmere::resources::PointingHandCursor();
    // The cursor's tip must be at x 12, y 1; the kept file is checked against the same point.
    QCOMPARE(cursor.hotSpot(), QPoint(12, 1));
    const QImage picture = cursor.pixmap().toImage();
    QCOMPARE(picture.size(), QSize(32, 32));
    // The tip is drawn at the hot spot and nothing of the hand is above it.
    QCOMPARE(qAlpha(picture.pixel(12, 1)), 255);
    // The whole top row is clear, so nothing of the hand is drawn above the hot-spot row.
    for (int x = 0; x < 32; ++x) QCOMPARE(qAlpha(picture.pixel(x, 0)), 0);
}

void TestPictures::keptCursorFileHasTheSameHotSpot() {
    QFile file(KeptPicture("pointing_hand.cur"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() > 22);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    // A cursor file shares the icon layout with type 2; its first entry at 6 gives width, height
    // and a colour count of 16.
    QCOMPARE(qFromLittleEndian<quint16>(data + 2), quint16(2));  // a cursor, not an icon
    QCOMPARE(int(data[6]), 32);
    QCOMPARE(int(data[7]), 32);
    QCOMPARE(int(data[8]), 16);
    // In a cursor entry the words at entry offsets 4 and 6, here file offsets 10 and 12, hold the
    // hot spot.
    QCOMPARE(qFromLittleEndian<quint16>(data + 10), quint16(12));
    QCOMPARE(qFromLittleEndian<quint16>(data + 12), quint16(1));
}

// Pixmaps and cursors need a GUI application.
QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
