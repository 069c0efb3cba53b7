/*
 * Gives the core's command-line reader the Linux sheet layout's limits through one adapter, whose
 * answers come from the sheet layout's constants and default sheet options. The one-argument parse
 * passes the Linux edition and that adapter on, and TabInches turns the asked glue-tab width into
 * inches.
 */
#include "linux/exporter/export_arguments.h"

#include "core/geometry/number_text.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_layout.h"

namespace quillmere {
namespace {

class SheetLayoutLimits final : public PatternLayoutLimits {
public:
    bool HoldsSheets(double widthInches, double heightInches) const override {
        // Judged with default SheetOptions, not the run's scale factors or margins.
        return PaperHoldsSheets(Size{widthInches, heightInches}, SheetOptions{});
    }
    double BordersAcrossInches() const override { return SheetBorders(SheetOptions{}).Width; }
    double SheetMarginInches() const override { return kSheetMarginInches; }
    double OverlapInches() const override { return kOverlapInches; }
    double SmallestFrameInches() const override { return kSmallestFrameInches; }
    int MostPieces() const override { return kMostPieces; }
};

}  // namespace

const PatternLayoutLimits& LinuxLayoutLimits() {
    // Function-local static: built once, so the returned reference stays valid for the program's
    // life.
    static const SheetLayoutLimits limits;
    return limits;
}

ParsedArguments ParseExportArguments(const std::vector<std::string>& arguments) {
    return ParseExportArguments(arguments, ExporterEdition::Linux, &LinuxLayoutLimits());
}

double TabInches(const ExportRequest& request) {
    if (!request.TabWidth) return kGlueTabInches;
    // Only the leading number of the typed width is read, then scaled by the request's unit.
    return ParseLeadingNumber(*request.TabWidth) * InchesPerUnit(request.Unit);
}

}  // namespace quillmere
