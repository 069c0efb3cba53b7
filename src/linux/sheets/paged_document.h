#pragma once

// A document of one or more pages of one size and orientation, drawn page by
// page on whatever takes it: a PDF in memory or in a file, a printer job.

#include <QPageSize>
#include <QString>

#include <functional>
#include <string>

#include "core/drawing/drawing_surface.h"

class QIODevice;

namespace quillmere {

// Each page is drawn by PaintPage on a surface in dots of the given
// resolution, from the paper's top-left corner.
struct PagedDocument {
    QPageSize PageSize;
    bool Landscape = false;
    int Pages = 1;
    QString Title;
    std::function<void(DrawingSurface& surface, double dotsPerInch, int page)> PaintPage;
};

inline constexpr int kPdfDotsPerInch = 1200;

// The document as a vector PDF written to output; false and why when it
// could not be made.
bool WritePdf(QIODevice& output, const PagedDocument& document, std::string& why);

}  // namespace quillmere
