/*
 * Turns the store's text into remembered scales, or into the report and new text of one change.
 */
#include "core/exporter/scale_store.h"

namespace quillmere {

RememberedScales ReadRememberedScales(const ScaleStore& store) {
    const ScaleFileText read = store.ReadText();
    if (!read.Problem.empty()) {
        RememberedScales unreadable;
        unreadable.Problems.push_back(read.Problem);
        return unreadable;
    }
    return ParsePrinterScales(read.Text);
}

ScaleTextChange ChangeOfScaleText(const ScaleFileText& read, const std::string& location, const std::string& printer,
                                  const std::optional<PrinterScale>& scale) {
    ScaleTextChange change;
    // Why names the file and says nothing changed; Done stays false and there is no new text.
    if (!read.Problem.empty()) {
        change.Report.Why = "the printer scales in " + location + " " + read.Problem + "; nothing was changed";
        return change;
    }
    change.Report.Ignored = ParsePrinterScales(read.Text).Problems;
    change.Report.WasRemembered = NamesQueue(read.Text, printer);
    // Forgetting a printer that has no line counts as done, with no text to write.
    if (!scale && !change.Report.WasRemembered) {
        change.Report.Done = true;
        return change;
    }
    // The report's Done is left false here; the new text is returned for the store to write.
    change.NewText = ChangePrinterScaleText(read.Text, printer, scale);
    return change;
}

}  // namespace quillmere
