#pragma once

// Pages drawn one by one on a printer through GDI, in one job: each page is
// drawn on a surface in the device's dots from the paper's corner.

#include <functional>
#include <optional>
#include <string>

#include "core/printing/printer.h"
#include "windows/printing/gdi_device.h"
#include "windows/printing/gdi_surface.h"

namespace quillmere::windows_edition {

struct GdiPages {
    bool Landscape = false;
    int Pages = 1;
    std::wstring Title;
    std::function<void(GdiSurface& surface, int page)> PaintPage;
    // The paper asked for, portrait, in millimetres; the printer's own when
    // none.
    std::optional<Size> PaperMillimetres;
};

// The pages as one job on the named printer (the default printer when the
// name is empty); what became of it.
PrintOutcome PrintPages(const std::wstring& printer, const GdiPages& document);

}  // namespace quillmere::windows_edition
