#pragma once

// Documents of the core's printer drawn on an image, white, at a chosen
// resolution, with a printable area inside margins of the caller's choice:
// a page that can be measured by its pixels.
//
//   ImagePrintTarget(100, {8.5, 11}, {0.5, 0.25, 0.75, 1}), landscape
//     -> an image of 1100 x 850 whose printable area starts at (25, 75)

#include <QImage>
#include <QMarginsF>
#include <QPainter>
#include <QSizeF>

#include <optional>

#include "core/printing/surface_printer.h"
#include "linux/sheets/painter_surface.h"

namespace quillmere::testing {

class ImagePrintTarget final : public PrintTarget {
public:
    // Paper and margins in inches, as for portrait; landscape turns both.
    ImagePrintTarget(double dotsPerInch, QSizeF paperInches, QMarginsF marginsInches)
            : dotsPerInch_(dotsPerInch), paperInches_(paperInches), marginsInches_(marginsInches) {}

    std::optional<TargetPage> PreparePage(bool landscape, std::string& why) override;
    DrawingSurface* Begin(std::string& why) override;
    PrintOutcome End() override;

    // The last page drawn, and how many documents ended.
    const QImage& LastPage() const { return lastPage_; }
    int DocumentCount() const { return documents_; }

private:
    double dotsPerInch_;
    QSizeF paperInches_;
    QMarginsF marginsInches_;
    QSizeF preparedPaper_;
    QImage page_;
    QPainter painter_;
    std::optional<linux_edition::PainterSurface> surface_;
    QImage lastPage_;
    int documents_ = 0;
};

}  // namespace quillmere::testing
