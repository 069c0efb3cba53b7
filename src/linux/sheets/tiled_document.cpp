/*
 * Wraps a tiled pattern as a paged document on the given paper, taking the orientation, page count
 * and title from the pattern.
 */
#include "linux/sheets/tiled_document.h"

#include "linux/sheets/qt_plane.h"

namespace quillmere {

Size InchesOf(const QPageSize& paper) { return FromQt(paper.size(QPageSize::Inch)); }

PagedDocument TiledDocument(const TiledPattern& tiles, const QPageSize& paper) {
    PagedDocument document;
    document.PageSize = paper;
    document.Landscape = tiles.Plan().Landscape;
    document.Pages = tiles.PageCount();
    document.Title = QString::fromUtf8(TiledPattern::kTitle);
    // The lambda captures the tiles by reference, so the pattern must outlive every call of the
    // document's PaintPage.
    document.PaintPage = [&tiles](DrawingSurface& surface, double dpi, int page) {
        tiles.PaintPage(surface, dpi, page);
    };
    return document;
}

}  // namespace quillmere
