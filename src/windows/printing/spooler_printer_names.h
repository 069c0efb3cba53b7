#pragma once

// Two printer names as Windows' spooler compares them: ordinal, without
// case, over the whole of Unicode's simple case mapping (BÜRO DRUCKER 2 is
// Büro Drucker 2), through CompareStringOrdinal.

#include <string_view>

namespace quillmere::windows_edition {

bool SameSpoolerPrinterName(std::string_view a, std::string_view b);

}  // namespace quillmere::windows_edition
