#include "linux/cups/default_printer.h"

#include "linux/printing/painter_printer.h"
#include "core/printing/pattern_print.h"
#include "linux/cups/pdf_page_device.h"

namespace quillmere {

namespace {

DefaultQueuePageDevice& DefaultQueueDevice() {
    static DefaultQueuePageDevice device(kPatternGapAboveInches);
    return device;
}

}  // namespace

Printer& DefaultPrinter() {
    static PainterPrinter printer(DefaultQueueDevice());
    return printer;
}

PrintOutcome PrintPatternOnDefaultPrinter(float theta, std::string_view r1Text, std::string_view r2Text) {
    return PrintPattern(DefaultPrinter(), theta, r1Text, r2Text);
}

PrintOutcome PrintPatternOnDefaultQueue(PrintQueue queue, float theta, std::string_view r1Text,
                                        std::string_view r2Text) {
    DefaultQueueDevice().UseQueue(std::move(queue));
    return PrintPattern(DefaultPrinter(), theta, r1Text, r2Text);
}

}  // namespace quillmere
