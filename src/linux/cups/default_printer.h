#pragma once

// The program's one printer: the system's default printer, whose settings
// last as long as the program does, and the pattern printed on it.

#include <string_view>

#include "linux/cups/print_queue.h"
#include "core/printing/printer.h"

namespace quillmere {

Printer& DefaultPrinter();

// PrintPattern on the default printer.
PrintOutcome PrintPatternOnDefaultPrinter(float theta, std::string_view r1Text, std::string_view r2Text);
// The same on the default queue, just looked up by the caller.
PrintOutcome PrintPatternOnDefaultQueue(PrintQueue queue, float theta, std::string_view r1Text,
                                        std::string_view r2Text);

}  // namespace quillmere
