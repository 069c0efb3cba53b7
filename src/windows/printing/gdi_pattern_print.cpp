#include "windows/printing/gdi_pattern_print.h"

#include "core/printing/pattern_print.h"
#include "windows/printing/gdi_printer.h"

namespace quillmere::win {

std::optional<PrintOutcome> GdiPatternPrintService::PrintPattern(float theta, std::string_view r1Text,
                                                                 std::string_view r2Text, const TilingQuestion&) {
    GdiPrinter printer;
    return quillmere::PrintPattern(printer, theta, r1Text, r2Text);
}

}  // namespace quillmere::win
