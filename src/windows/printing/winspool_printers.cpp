/*
 * Resolves a printer name for the scale commands. An empty name means the default printer. Any
 * other name is opened through winspool and replaced by the spooler's own spelling of it.
 */
#include "windows/printing/winspool_printers.h"

#include <windows.h>
#include <winspool.h>

#include "windows/printing/gdi_device.h"
#include "windows/printing/spooler.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::windows_edition {

std::optional<std::string> WinspoolPrinters::FindPrinter(const std::string& name, std::string& why) const {
    if (name.empty()) {
        const std::wstring fallback = DefaultPrinterName();
        if (fallback.empty()) {
            why = NoDefaultPrinterText();
            return std::nullopt;
        }
        return Narrow(fallback);
    }
    std::wstring wide = Widen(name);
    HANDLE printer = nullptr;
    const SpoolerCalls* spooler = Spooler();
    // No spooler loaded and a printer that will not open are both reported as no such printer.
    if (!spooler || !spooler->OpenPrinter(wide.data(), &printer, nullptr)) {
        why = NoSuchPrinterText(name);
        return std::nullopt;
    }
    // The name as the spooler has it, whatever the case it was typed in.
    DWORD size = 0;
    // The first call, with no buffer, only gives the byte size that PRINTER_INFO_2W and its
    // strings need.
    spooler->GetPrinter(printer, 2, nullptr, 0, &size);
    std::string found = name;
    if (size > 0) {
        // Sized in wchar_t and rounded up, so 1001 bytes take 501 characters, or 1002 bytes. If
        // either call fails, the name as typed is returned.
        std::wstring buffer(size / sizeof(wchar_t) + 1, L'\0');
        if (spooler->GetPrinter(printer, 2, reinterpret_cast<BYTE*>(buffer.data()), size, &size)) {
            const auto* information = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
            if (information->pPrinterName) found = Narrow(information->pPrinterName);
        }
    }
    spooler->ClosePrinter(printer);
    return found;
}

}  // namespace quillmere::windows_edition
