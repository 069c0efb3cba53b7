#pragma once

// A document of one or more pages of one paper and orientation, drawn page
// by page on whatever takes it: the PDF writer, a GDI printer's job, a
// recording in tests.

#include <functional>
#include <string>

#include "core/drawing/drawing_surface.h"
#include "core/drawing/plane.h"

namespace quillmere {

struct PagedDocument {
    Size PaperInches;        // portrait, as the paper is named
    bool Landscape = false;  // each page lies turned on it
    int Pages = 1;
    std::string Title;
    // Draws one page on a surface in dots of the given resolution, from the
    // corner of the page as it lies.
    std::function<void(DrawingSurface& surface, double dotsPerInch, int page)> PaintPage;

    // The page as it lies: the paper, turned when landscape.
    Size PageInches() const { return Landscape ? PaperInches.Turned() : PaperInches; }
};

}  // namespace quillmere
