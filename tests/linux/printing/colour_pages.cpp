/*
 * Turns a PDF into colour pages for the shared sheet check. pdftoppm rasterises the PDF into PNG
 * files in a temporary folder, and those files are read back as RGB32 images. ColourPageOf and
 * ImageOf copy such an image to and from a ColourPage pixel by pixel, keeping red, green and blue
 * in the same order.
 */
#include "colour_pages.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>

namespace quillmere::testing {

QList<QImage> RasterisePdfPagesInColour(const QString& pdfFile, int dotsPerInch) {
    // A folder of its own: pages of an earlier document are never read.
    const QTemporaryDir folder;
    QProcess pdftoppm;
    // Anti-aliasing is off for text and for vectors, so a line keeps its own colour instead of a
    // blend with the white paper; pdftoppm names the files page-<number>.png.
    pdftoppm.start(QStringLiteral("pdftoppm"), {"-r", QString::number(dotsPerInch), "-aa", "no", "-aaVector", "no",
                                                "-png", pdfFile, folder.filePath("page")});
    // Waits at most two minutes; the pages written by then are read, so a run that fails or
    // overruns gives fewer images or none.
    pdftoppm.waitForFinished(120000);
    QList<QImage> pages;
    // Page numbers are padded to the same width, so the names sort in order.
    const QStringList names = QDir(folder.path()).entryList({"page-*.png"}, QDir::Files, QDir::Name);
    // Each page is loaded before the folder is removed on return.
    for (const QString& name : names) pages.append(QImage(folder.filePath(name)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

ColourPage ColourPageOf(const QImage& image) {
    ColourPage page(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // pixel() gives 0xAARRGGBB whatever the format; only its colour channels are kept.
            const QRgb pixel = image.pixel(x, y);
            page.Set(x, y, {std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)), std::uint8_t(qBlue(pixel))});
        }
    return page;
}

QImage ImageOf(const ColourPage& page) {
    QImage image(page.Width(), page.Height(), QImage::Format_RGB32);
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x) {
            const Rgb pixel = page.At(x, y);
            image.setPixel(x, y, qRgb(pixel.Red, pixel.Green, pixel.Blue));
        }
    return image;
}

}  // namespace quillmere::testing
