#pragma once

// A pattern on several sheets of one paper, as both the exporter and the
// window print it: the outline laid over the sheets that the plan needs,
// the blank ones left out, and a first page that maps the others.

#include <optional>
#include <utility>
#include <vector>

#include "core/drawing/drawing_surface.h"
#include "core/drawing/plane.h"
#include "core/printing/pattern_print.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_layout.h"
#include "core/sheets/sheet_painter.h"

namespace quillmere {

class TiledPattern {
public:
    // The document's title, as a PDF viewer or a print queue shows it.
    static constexpr const char* kTitle = kPatternJobTitle;

    // The paper in inches, portrait.
    TiledPattern(PatternOutline outline, Size portraitPaperInches, const SheetOptions& options,
                 std::optional<PatternMarks> marks);

    const SheetPlan& Plan() const { return plan_; }
    const PatternOutline& Outline() const { return outline_; }
    // The sheets printed, in reading order, as (row, column).
    const std::vector<std::pair<int, int>>& PrintedSheets() const { return printed_; }
    bool WithMap() const { return printed_.size() > 1; }
    int BlankSheets() const { return plan_.SheetCount() - int(printed_.size()); }

    // The pages: the map when there is more than one sheet, then the sheets.
    int PageCount() const { return int(printed_.size()) + (WithMap() ? 1 : 0); }
    void PaintPage(DrawingSurface& surface, double dotsPerInch, int page) const;

private:
    PatternOutline outline_;
    std::optional<PatternMarks> marks_;
    SheetPlan plan_;
    std::vector<std::pair<int, int>> printed_;
};

}  // namespace quillmere
