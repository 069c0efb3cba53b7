#pragma once

// The scale factors measured on a printer's calibration sheet, remembered per
// CUPS queue in one file of the user's configuration folder, through the
// core's store (core/scales/scale_store.h) over POSIX files, its names
// compared as CUPS compares queue names.

#include <map>
#include <optional>
#include <string>

#include "core/scales/scale_store.h"

namespace quillmere::linux_edition {

// The file in the user's configuration folder: $XDG_CONFIG_HOME when it is an
// absolute path, else ~/.config, as the XDG rules say.
std::string PrinterScaleFile();

// The store of that file, or of another one (the tests').
ScaleStore PrinterScaleStoreAt(const std::string& file);

// The file's text, or why it cannot be taken (see ScaleFileText).
ScaleFileText ReadPrinterScaleText(const std::string& file);

// The remembered scales; a file that cannot be taken remembers nothing, with
// its problem as the only one.
RememberedScales ReadPrinterScales(const std::string& file);

// The file replaced by these scales; nothing is written when a name would
// not read back as itself.
bool WritePrinterScales(const std::string& file, const std::map<std::string, PrinterScale>& scales, std::string& why);

// Remembers the queue's factors, or forgets them when there are none, under
// the lock; every other line stays. Nothing is changed when the file cannot
// be taken whole.
ScaleChange ChangePrinterScale(const std::string& file, const std::string& queue,
                               const std::optional<PrinterScale>& scale);

// The store of the user's file, as the scale commands and the prints see it.
class ConfigFolderScaleStore final : public ScaleStore {
public:
    ConfigFolderScaleStore();
};

}  // namespace quillmere::linux_edition
