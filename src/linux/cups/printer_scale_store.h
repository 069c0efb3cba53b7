#pragma once

// The scale factors measured on a printer's calibration sheet, remembered per
// CUPS queue in one file of the user's configuration folder, in the lines
// that core/printing/printer_scales.h reads and writes:
//
//   # queue scale-x scale-y
//   Office 1.012 0.994

#include <QString>

#include <map>
#include <string>

#include "core/printing/printer_scales.h"

namespace quillmere {

// The file in the user's configuration folder ($XDG_CONFIG_HOME, by default
// ~/.config).
QString PrinterScaleFile();

// A missing file remembers nothing and is no problem; an unreadable one is.
RememberedScales ReadPrinterScales(const QString& file);
// Written whole under a temporary name, then put in place; nothing is written
// when a name would not read back as itself.
bool WritePrinterScales(const QString& file, const std::map<std::string, PrinterScale>& scales, std::string& why);

}  // namespace quillmere
