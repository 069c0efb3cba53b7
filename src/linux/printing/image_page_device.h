#pragma once

// Documents drawn on an image, white, at a chosen resolution, with a printable
// area inside margins of the caller's choice: a page that can be measured by
// its pixels.

#include <QImage>
#include <QMarginsF>
#include <QSizeF>

#include "linux/printing/page_device.h"

namespace quillmere {

class ImagePageDevice final : public PageDevice {
public:
    // Paper and margins in inches, as for portrait; landscape turns both.
    ImagePageDevice(double dotsPerInch, QSizeF paperInches, QMarginsF marginsInches)
        : dotsPerInch_(dotsPerInch), paperInches_(paperInches), marginsInches_(marginsInches) {}

    std::optional<PrintablePage> PreparePage(PageOrientation orientation, std::string& why) override;
    bool Begin(QPainter& painter, std::string& why) override;
    PrintOutcome End(QPainter& painter) override;

    // The last page drawn, and how many documents ended.
    const QImage& LastPage() const { return lastPage_; }
    int DocumentCount() const { return documents_; }

private:
    double dotsPerInch_;
    QSizeF paperInches_;
    QMarginsF marginsInches_;
    QSizeF preparedPaper_;
    QImage page_;
    QImage lastPage_;
    int documents_ = 0;
};

}  // namespace quillmere
