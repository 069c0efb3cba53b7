#pragma once

// The tiled pattern's pages as a paged document on Qt's paper, and that
// paper's size as the sheet plan takes it.

#include <QPageSize>

#include "core/drawing/plane.h"
#include "core/sheets/tiled_pattern.h"
#include "linux/sheets/paged_document.h"

namespace quillmere {

// Portrait, in inches as Qt gives them.
Size InchesOf(const QPageSize& paper);

// The map when there is more than one sheet, then the sheets. The document
// draws from the tiles, which must outlive it.
PagedDocument TiledDocument(const TiledPattern& tiles, const QPageSize& paper);

}  // namespace quillmere
