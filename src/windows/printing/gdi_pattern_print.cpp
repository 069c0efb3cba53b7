#include "windows/printing/gdi_pattern_print.h"

#include "core/forms/form1_texts.h"
#include "core/printing/pattern_print.h"
#include "windows/printing/gdi_printer.h"
#include "windows/printing/pattern_extent.h"

namespace quillmere::win {

std::optional<PrintOutcome> GdiPatternPrintService::PrintPattern(float theta, std::string_view r1Text,
                                                                 std::string_view r2Text, const TilingQuestion&) {
    // A pattern cut off at the sheet's edge is of no use: the same sequence
    // is first followed on the printable area alone. Without a default
    // printer there is no area; the print itself then says why.
    if (const std::optional<GdiPrinter::Sheet> sheet = GdiPrinter::DefaultPrinterSheet(/*landscape=*/true)) {
        PatternExtent extent(sheet->Width, sheet->Height);
        quillmere::PrintPattern(extent, theta, r1Text, r2Text);
        if (!extent.Fits()) {
            showError_(PatternDoesNotFitMessage(sheet->Paper.empty() ? "the printer's" : sheet->Paper));
            return std::nullopt;
        }
    }
    GdiPrinter printer;
    return quillmere::PrintPattern(printer, theta, r1Text, r2Text);
}

}  // namespace quillmere::win
