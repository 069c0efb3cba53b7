#pragma once

// The scale factors measured on a printer's calibration sheet, remembered per
// CUPS queue in one file of the user's configuration folder, in the lines
// that core/printing/printer_scales.h reads and writes:
//
//   # queue scale-x scale-y
//   Office 1.012 0.994
//
// A change reads, edits and replaces the file under a lock on a file beside
// it (printer-scales.lock), so that runs side by side lose none of their
// changes; lines it does not change stay as the user left them.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/exporter/scale_store.h"
#include "core/printing/printer_scales.h"

namespace quillmere {

// The file in the user's configuration folder: $XDG_CONFIG_HOME when it is an
// absolute path, else ~/.config, as the XDG rules say.
std::string PrinterScaleFile();

// The file's text, or why it cannot be taken (see ScaleFileText).
ScaleFileText ReadPrinterScaleText(const std::string& file);

// The remembered scales; a file that cannot be taken remembers nothing, with
// its problem as the only one.
RememberedScales ReadPrinterScales(const std::string& file);

// Written whole under a temporary name, then put in place; nothing is written
// when a name would not read back as itself.
bool WritePrinterScales(const std::string& file, const std::map<std::string, PrinterScale>& scales, std::string& why);

// Remembers the queue's factors, or forgets them when there are none, under
// the lock; every other line stays. Nothing is changed when the file cannot
// be taken whole.
ScaleChange ChangePrinterScale(const std::string& file, const std::string& queue,
                               const std::optional<PrinterScale>& scale);

// The store of the file above, as the scale commands and the prints see it.
class ConfigFolderScaleStore final : public ScaleStore {
public:
    std::string Location() const override;
    ScaleFileText ReadText() const override;
    ScaleChange Change(const std::string& printer, const std::optional<PrinterScale>& scale) override;
};

}  // namespace quillmere
