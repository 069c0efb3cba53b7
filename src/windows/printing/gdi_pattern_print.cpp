#include "windows/printing/gdi_pattern_print.h"

#include "core/forms/form1_texts.h"
#include "core/geometry/number_text.h"
#include "core/printing/pattern_fit.h"
#include "core/printing/pattern_print.h"
#include "windows/printing/gdi_device.h"
#include "windows/printing/gdi_printer.h"

namespace quillmere::win {

std::optional<PrintOutcome> GdiPatternPrintService::PrintPattern(float theta, std::string_view r1Text,
                                                                 std::string_view r2Text, const TilingQuestion&) {
    // A pattern cut off at the sheet's edge is of no use. Without a default
    // printer there is no area to fit; the print itself then says why.
    if (const std::optional<PrinterPaper> sheet = PaperOfPrinter(DefaultPrinterName(), /*landscape=*/true)) {
        const auto r1 = static_cast<float>(ParseLeadingNumber(r1Text));
        const auto r2 = static_cast<float>(ParseLeadingNumber(r2Text));
        if (!PatternFitsPrintableArea(theta, r1, r2, sheet->PrintableWidth, sheet->PrintableHeight)) {
            showError_(PatternDoesNotFitMessage(PaperNameInTexts(sheet->Name)));
            return std::nullopt;
        }
    }
    GdiPrinter printer;
    return quillmere::PrintPattern(printer, theta, r1Text, r2Text);
}

}  // namespace quillmere::win
