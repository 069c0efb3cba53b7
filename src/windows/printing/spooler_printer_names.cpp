#include "windows/printing/spooler_printer_names.h"

#include <windows.h>

#include <string>

#include "windows/toolkit/wide_text.h"

namespace quillmere::win {

bool SameSpoolerPrinterName(std::string_view a, std::string_view b) {
    const std::wstring first = Widen(a);
    const std::wstring second = Widen(b);
    return CompareStringOrdinal(first.data(), static_cast<int>(first.size()), second.data(),
                                static_cast<int>(second.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace quillmere::win
