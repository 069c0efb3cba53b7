/*
 * Keeps one default-queue PDF target and one printer drawing on it, each built on first use and
 * kept for the program's life; both print calls share them.
 */
#include "linux/cups/default_printer.h"

#include "core/printing/pattern_print.h"
#include "core/printing/surface_printer.h"
#include "linux/cups/pdf_print_target.h"

namespace quillmere::linux_edition {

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

PrintOutcome PrintPatternOnDefaultPrinter(const ShownPattern& pattern) {
    return PrintPattern(DefaultPrinter(), pattern);
}

PrintOutcome PrintPatternOnDefaultQueue(PrintQueue queue, const ShownPattern& pattern) {
    // The queue is handed over first so that the target's next PreparePaper takes it instead of
    // looking the default queue up a second time.
    DefaultQueueTarget().UseQueue(std::move(queue));
    return PrintPattern(DefaultPrinter(), pattern);
}

}  // namespace quillmere::linux_edition
