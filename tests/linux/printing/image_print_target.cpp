/*
 * Prints onto an image in memory. PreparePage fixes the paper and the printable area for the
 * orientation, and Begin then makes a white page of that paper at the chosen resolution, so it
 * must come second. End closes the drawing, keeps the page as LastPage and counts one more
 * document.
 */
#include "image_print_target.h"

#include <cmath>

namespace quillmere::testing {

// Never fails, so why is left untouched. At 100 dpi, an 8.5 x 11 in portrait sheet with margins of
// 0.5, 0.25, 0.75 and 1 gives a printable area at (50, 25) of size 725 x 975.
std::optional<TargetPage> ImagePrintTarget::PreparePage(bool landscape, std::string&) {
    QSizeF paper = paperInches_;
    QMarginsF margins = marginsInches_;
    if (landscape) {
        // Turned a quarter counter-clockwise: the left margin comes to the bottom.
        paper.transpose();
        // The arguments are left, top, right, bottom; in the header's landscape example the size
        // becomes (11 - 0.25 - 1) x (8.5 - 0.75 - 0.5) inches, that is 975 x 725 dots.
        margins = QMarginsF(margins.top(), margins.right(), margins.bottom(), margins.left());
    }
    preparedPaper_ = paper;
    TargetPage page;
    page.DotsPerInchX = dotsPerInch_;
    page.DotsPerInchY = dotsPerInch_;
    page.PrintableDots = {{margins.left() * dotsPerInch_, margins.top() * dotsPerInch_},
                          {(paper.width() - margins.left() - margins.right()) * dotsPerInch_,
                           (paper.height() - margins.top() - margins.bottom()) * dotsPerInch_}};
    return page;
}

DrawingSurface* ImagePrintTarget::Begin(std::string& why) {
    page_ = QImage(int(std::lround(preparedPaper_.width() * dotsPerInch_)),
                   int(std::lround(preparedPaper_.height() * dotsPerInch_)), QImage::Format_RGB32);
    page_.fill(Qt::white);
    // At 100 dpi this is 100 / 0.0254 = 3937.007, rounded to 3937.
    const int dotsPerMetre = int(std::lround(dotsPerInch_ / 0.0254));
    page_.setDotsPerMeterX(dotsPerMetre);
    page_.setDotsPerMeterY(dotsPerMetre);
    if (page_.isNull() || !painter_.begin(&page_)) {
        why = "the page image could not be made";
        return nullptr;
    }
    // End resets the surface before it ends the painter, so the surface never refers to a painter
    // that has ended.
    surface_.emplace(painter_);
    return &*surface_;
}

PrintOutcome ImagePrintTarget::End() {
    surface_.reset();
    painter_.end();
    // Begin later assigns a new image to page_, which leaves this copy as it is.
    lastPage_ = page_;
    ++documents_;
    return {};
}

}  // namespace quillmere::testing
