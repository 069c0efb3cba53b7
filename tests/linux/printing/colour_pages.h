#pragma once

// PDF pages in colour, as the shared check of tiled sheets reads them: the
// marks' green tells the registration crosses from the pattern's lines.

#include <QImage>
#include <QList>
#include <QString>

#include "sheet_check/colour_page.h"

namespace quillmere::testing {

// Every page of the PDF in colour, one-dot lines, no smoothing.
QList<QImage> RasterisePdfPagesInColour(const QString& pdfFile, int dotsPerInch);

ColourPage ColourPageOf(const QImage& image);
QImage ImageOf(const ColourPage& page);

}  // namespace quillmere::testing
