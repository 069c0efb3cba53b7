#pragma once

// The program's one printer: the system's default printer, whose settings
// last as long as the program does.

#include "printing/printer.h"

namespace quillmere {

Printer& DefaultPrinter();

}  // namespace quillmere
