#pragma once

// The Windows printers as the scale commands see them, through winspool:
// the default printer (GetDefaultPrinterW), or one named, when OpenPrinterW
// opens it.

#include <optional>
#include <string>

#include "core/exporter/printer_lookup.h"

namespace quillmere::windows_edition {

class WinspoolPrinters final : public PrinterLookup {
public:
    std::optional<std::string> FindPrinter(const std::string& name, std::string& why) const override;
};

}  // namespace quillmere::windows_edition
