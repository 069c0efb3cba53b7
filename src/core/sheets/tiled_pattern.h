#pragma once

// A pattern on several sheets of one paper, as both the exporter and the
// window print it: the outline laid over the sheets that the plan needs,
// the blank ones left out, and a first page that maps the others.

#include <QPageSize>

#include <optional>
#include <utility>
#include <vector>

#include "linux/sheets/paged_document.h"
#include "linux/sheets/pattern_outline.h"
#include "linux/sheets/sheet_layout.h"
#include "linux/sheets/sheet_painter.h"

namespace quillmere {

class TiledPattern {
public:
    TiledPattern(PatternOutline outline, const QPageSize& paper, const SheetOptions& options,
                 std::optional<PatternMarks> marks);
    TiledPattern(const TiledPattern&) = delete;
    TiledPattern& operator=(const TiledPattern&) = delete;

    const SheetPlan& Plan() const { return plan_; }
    // The sheets printed, in reading order, as (row, column).
    const std::vector<std::pair<int, int>>& PrintedSheets() const { return printed_; }
    bool WithMap() const { return printed_.size() > 1; }
    int BlankSheets() const { return plan_.SheetCount() - int(printed_.size()); }

    // The pages: the map when there is more than one sheet, then the sheets.
    // The document draws from this object, which must outlive it.
    PagedDocument Document() const;

private:
    PatternOutline outline_;
    QPageSize paper_;
    std::optional<PatternMarks> marks_;
    SheetPlan plan_;
    std::vector<std::pair<int, int>> printed_;
};

}  // namespace quillmere
