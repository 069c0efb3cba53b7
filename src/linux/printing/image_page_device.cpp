/*
 * Renders each document onto a white in-memory image. PreparePage works out the paper and the
 * printable area for the orientation and keeps the paper. Begin must follow it: it makes an image
 * of that paper at the device's resolution and starts the painter on it. End keeps the finished
 * image as the last page and counts the document.
 */
#include "linux/printing/image_page_device.h"

#include <QPainter>

#include <cmath>

namespace quillmere {

std::optional<PrintablePage> ImagePageDevice::PreparePage(PageOrientation orientation, std::string&) {
    QSizeF paper = paperInches_;
    QMarginsF margins = marginsInches_;
    if (orientation == PageOrientation::Landscape) {
        // Turned a quarter counter-clockwise: the left margin comes to the bottom.
        paper.transpose();
        // The new left, top, right and bottom are the old top, right, bottom and left.
        margins = QMarginsF(margins.top(), margins.right(), margins.bottom(), margins.left());
    }
    preparedPaper_ = paper;
    PrintablePage page;
    page.DotsPerInchX = dotsPerInch_;
    page.DotsPerInchY = dotsPerInch_;
    // At 300 dpi, 8.5 by 11 inch paper with 0.25 inch margins gives a printable rectangle at (75,
    // 75), 2400 by 3150 dots.
    page.PrintableDots = QRectF(margins.left() * dotsPerInch_, margins.top() * dotsPerInch_,
                                (paper.width() - margins.left() - margins.right()) * dotsPerInch_,
                                (paper.height() - margins.top() - margins.bottom()) * dotsPerInch_);
    return page;
}

bool ImagePageDevice::Begin(QPainter& painter, std::string& why) {
    page_ = QImage(int(std::lround(preparedPaper_.width() * dotsPerInch_)),
                   int(std::lround(preparedPaper_.height() * dotsPerInch_)), QImage::Format_RGB32);
    page_.fill(Qt::white);
    // There are 0.0254 metres in an inch, so 300 dpi comes to about 11811 dots per metre.
    const int dotsPerMetre = int(std::lround(dotsPerInch_ / 0.0254));
    page_.setDotsPerMeterX(dotsPerMetre);
    page_.setDotsPerMeterY(dotsPerMetre);
    if (page_.isNull() || !painter.begin(&page_)) {
        why = "the page image could not be made";
        return false;
    }
    return true;
}

PrintOutcome ImagePageDevice::End(QPainter& painter) {
    painter.end();
    lastPage_ = page_;
    ++documents_;
    return {};
}

}  // namespace quillmere
