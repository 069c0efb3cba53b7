#include "windows/printing/spooler_printer_names.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "windows/toolkit/wide_text.h"

namespace quillmere::windows_edition {
namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool SameSpoolerPrinterName(std::string_view a, std::string_view b) {
    // ASCII alone, the ordinal comparison without case is the one of A to
    // Z: a file of thousands of names is read without a call per pair.
    if (IsAscii(a) && IsAscii(b)) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return UpperAscii(x) == UpperAscii(y); });
    }
    const std::wstring first = Widen(a);
    const std::wstring second = Widen(b);
    return CompareStringOrdinal(first.data(), static_cast<int>(first.size()), second.data(),
                                static_cast<int>(second.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace quillmere::windows_edition
