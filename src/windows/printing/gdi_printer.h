#pragma once

// The core's printer on the default Windows printer through GDI: the core's
// surface printer over a target that is the default printer's page. The job
// starts at the first drawing, in landscape when asked, for this job only
// (the printer's own settings are a copy), drawn on the page's GdiSurface in
// its dots from the paper's corner. The drawing is stretched by the
// printer's remembered scale, about the middle of the printable area's top,
// a pattern's gap below it, as on Linux.

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "core/printing/surface_printer.h"
#include "windows/printing/gdi_surface.h"

namespace quillmere::windows_edition {

// The default printer's page for one document at a time.
class GdiPrintTarget final : public PrintTarget {
public:
    GdiPrintTarget() = default;
    GdiPrintTarget(const GdiPrintTarget&) = delete;
    GdiPrintTarget& operator=(const GdiPrintTarget&) = delete;
    ~GdiPrintTarget() override;

    std::optional<TargetPage> PreparePage(bool landscape, std::string& why) override;
    DrawingSurface* Begin(std::string& why) override;
    PrintOutcome End() override;

private:
    // The job given up, if started, and the device let go.
    void Close();

    HDC dc_ = nullptr;
    std::wstring name_;
    int jobId_ = 0;
    bool started_ = false;
    std::unique_ptr<GdiSurface> surface_;
};

namespace detail {
// Made before the printer that draws on it, and gone after.
struct GdiTargetOfPrinter {
    GdiPrintTarget Target;
};
}  // namespace detail

class GdiPrinter final : private detail::GdiTargetOfPrinter, public SurfacePrinter {
public:
    GdiPrinter() : SurfacePrinter(Target) {}
};

}  // namespace quillmere::windows_edition
