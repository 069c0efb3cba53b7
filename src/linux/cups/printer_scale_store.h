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

#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/printing/printer_scales.h"

namespace quillmere {

// The file in the user's configuration folder: $XDG_CONFIG_HOME when it is an
// absolute path, else ~/.config, as the XDG rules say.
QString PrinterScaleFile();

// The file's text, or why it cannot be taken: unreadable, not a regular file
// (nothing that could block, such as a FIFO, is read), too large, or a line
// too long. A missing file is an empty text and no problem.
struct ScaleFileText {
    std::string Text;
    std::string Problem;  // empty when the text can be used
};
ScaleFileText ReadPrinterScaleText(const QString& file);

// The remembered scales; a file that cannot be taken remembers nothing, with
// its problem as the only one.
RememberedScales ReadPrinterScales(const QString& file);

// Written whole under a temporary name, then put in place; nothing is written
// when a name would not read back as itself.
bool WritePrinterScales(const QString& file, const std::map<std::string, PrinterScale>& scales, std::string& why);

// Remembers the queue's factors, or forgets them when there are none, under
// the lock; every other line stays. Nothing is changed when the file cannot
// be taken whole.
struct ScaleChange {
    bool Done = false;
    bool WasRemembered = false;       // some line named the queue before
    std::string Why;                  // when not done
    std::vector<std::string> Ignored;  // the lines of the file that were ignored, and why
};
ScaleChange ChangePrinterScale(const QString& file, const std::string& queue,
                               const std::optional<PrinterScale>& scale);

}  // namespace quillmere
