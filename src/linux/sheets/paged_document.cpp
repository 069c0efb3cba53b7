/*
 * Writes a paged document as a PDF through QPdfWriter at 1200 dots per inch. The margins are zero,
 * so painter dots count from the paper's corner, as PaintPage expects. Each page is painted in
 * turn on one PainterSurface over one painter, and each step that fails gives its reason.
 */
#include "linux/sheets/paged_document.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "linux/sheets/painter_surface.h"

namespace quillmere {

bool WritePdf(QIODevice& output, const PagedDocument& document, std::string& why) {
    QPdfWriter writer(&output);
    writer.setResolution(kPdfDotsPerInch);
    writer.setTitle(document.Title);
    writer.setCreator(QStringLiteral("Quillmere"));
    const QPageLayout layout(document.PageSize, document.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(0, 0, 0, 0), QPageLayout::Point, QMarginsF(0, 0, 0, 0));
    if (!writer.setPageLayout(layout)) {
        why = "the page size is not usable";
        return false;
    }
    QPainter painter;
    if (!painter.begin(&writer)) {
        why = "the PDF could not be started";
        return false;
    }
    PainterSurface surface(painter);
    for (int page = 0; page < document.Pages; ++page) {
        // The writer starts on the first page, so newPage is called only between pages.
        if (page > 0) writer.newPage();
        document.PaintPage(surface, kPdfDotsPerInch, page);
    }
    if (!painter.end()) {
        why = "the PDF could not be finished";
        return false;
    }
    return true;
}

}  // namespace quillmere
