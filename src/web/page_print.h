#pragma once

// Print in the page: the core's one-page print or its tiled sheets, as on
// the desktop, laid out for the chosen paper less the page's margin at the
// remembered scale, each page drawn as SVG for the print view, which the
// browser then prints at full size.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/drawing/plane.h"
#include "core/exporter/paper_sizes.h"
#include "core/forms/form1_commands.h"
#include "core/printing/printer_scale.h"

namespace quillmere::web_edition {

// The pages of one print, all of one size as they lie.
struct PagePrintJob {
    Size PageInches;
    std::vector<std::string> PagesSvg;
};

// What the page's controls and its storage say for the next print.
struct PagePrintSettings {
    Paper PaperChoice;
    double MarginInches = 0;
    PrinterScale Scale;
};

class PagePrintService final : public PatternPrintService {
public:
    PagePrintService(std::function<PagePrintSettings()> settings, std::function<void(const PagePrintJob&)> print)
            : settings_(std::move(settings)), print_(std::move(print)) {}

    std::optional<PrintOutcome> Print(const ShownPattern& pattern, std::optional<int> pieces,
                                      const TilingQuestion& askToTile) override;

private:
    std::function<PagePrintSettings()> settings_;
    std::function<void(const PagePrintJob&)> print_;
};

// The calibration sheet on the paper, portrait, its bars drawn at the scale.
PagePrintJob CalibrationSheetJob(const Paper& paper, const PrinterScale& scale);

}  // namespace quillmere::web_edition
