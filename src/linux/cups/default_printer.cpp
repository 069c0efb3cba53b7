#include "linux/cups/default_printer.h"

#include "core/printing/pattern_print.h"
#include "core/printing/surface_printer.h"
#include "linux/cups/pdf_print_target.h"

namespace quillmere {

namespace {

DefaultQueuePdfTarget& DefaultQueueTarget() {
    static DefaultQueuePdfTarget target(kPatternGapAboveInches);
    return target;
}

}  // namespace

Printer& DefaultPrinter() {
    static SurfacePrinter printer(DefaultQueueTarget());
    return printer;
}

PrintOutcome PrintPatternOnDefaultPrinter(float theta, std::string_view r1Text, std::string_view r2Text) {
    return PrintPattern(DefaultPrinter(), theta, r1Text, r2Text);
}

PrintOutcome PrintPatternOnDefaultQueue(PrintQueue queue, float theta, std::string_view r1Text,
                                        std::string_view r2Text) {
    DefaultQueueTarget().UseQueue(std::move(queue));
    return PrintPattern(DefaultPrinter(), theta, r1Text, r2Text);
}

}  // namespace quillmere
