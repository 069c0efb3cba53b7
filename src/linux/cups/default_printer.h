#pragma once

// The program's one printer: the system's default printer, whose settings
// last as long as the program does, and the pattern printed on it.

#include "linux/cups/print_queue.h"
#include "core/printing/printer.h"
#include "core/printing/shown_pattern.h"

namespace quillmere::linux_edition {

Printer& DefaultPrinter();

// PrintPattern on the default printer.
PrintOutcome PrintPatternOnDefaultPrinter(const ShownPattern& pattern);
// The same on the default queue, just looked up by the caller.
PrintOutcome PrintPatternOnDefaultQueue(PrintQueue queue, const ShownPattern& pattern);

}  // namespace quillmere::linux_edition
