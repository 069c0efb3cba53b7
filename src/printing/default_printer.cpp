/*
 * One PainterPrinter over a DefaultQueuePageDevice serves the whole run, and the pattern is
 * printed on it.
 */
#include "printing/default_printer.h"

#include "printing/painter_printer.h"
#include "printing/pattern_print.h"
#include "printing/pdf_page_device.h"

namespace quillmere {

Printer& DefaultPrinter() {
    // Built first and so destroyed last, because the printer below keeps a reference to it.
    static DefaultQueuePageDevice device;
    static PainterPrinter printer(device);
    return printer;
}

PrintOutcome PrintPatternOnDefaultPrinter(float theta, std::string_view r1Text, std::string_view r2Text) {
    return PrintPattern(DefaultPrinter(), theta, r1Text, r2Text);
}

}  // namespace quillmere
