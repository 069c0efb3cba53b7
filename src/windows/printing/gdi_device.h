#pragma once

// What every GDI job needs of a printer: its name, a copy of its settings
// in the job's orientation, its paper and printable area, and the system's
// words for a failure.

#include <windows.h>
#include <winspool.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/drawing/plane.h"

namespace quillmere::windows_edition {

// The default printer's name, empty when there is none.
std::wstring DefaultPrinterName();

// Whether the spooler gives the printer's driver with its data file, which
// the driver reads when a device is made for the printer. Wine's does not
// for a printer whose name is long (120 characters), and its PostScript
// driver then fails on a null name: no device is made for such a printer.
bool HasUsableDriver(const std::wstring& name);

// A copy of the printer's settings with the job's orientation: the
// printer's own defaults stay as they are. Empty when the printer gives none.
std::vector<std::byte> PrinterSettings(const std::wstring& name, bool landscape);
inline DEVMODEW* SettingsMode(std::vector<std::byte>& settings) {
    return settings.empty() ? nullptr : reinterpret_cast<DEVMODEW*>(settings.data());
}

// The settings put on a paper asked for instead of the printer's own,
// portrait, in millimetres: the driver's own paper of that size when it has
// one, else a size of the user's own.
void PutOnPaper(const std::wstring& name, std::vector<std::byte>& settings, const Size& paperMillimetres);

// The printer's paper in the orientation given, in inches as laid.
struct PrinterPaper {
    double Width = 0;
    double Height = 0;
    double PrintableWidth = 0;
    double PrintableHeight = 0;
    // The widest of the four strips at the paper's edges that the printer
    // cannot print on.
    double WidestMargin = 0;
    std::string Name;  // empty when the printer names none
};
// On the paper given (portrait, millimetres), when one is, instead of its own.
std::optional<PrinterPaper> PaperOfPrinter(const std::wstring& name, bool landscape,
                                           const std::optional<Size>& paperMillimetres = std::nullopt);

// The printer's status and attributes (PRINTER_INFO_2), when the spooler
// gives them.
struct PrinterState {
    DWORD Status = 0;
    DWORD Attributes = 0;
};
std::optional<PrinterState> StateOfPrinter(const std::wstring& name);

// Whether the printer holds its jobs: paused, as its status reports it.
bool IsPaused(const std::wstring& name);

// The number of the job that StartDoc began, when the spooler still lists
// it by that number on the printer; else 0, no number known. (Wine numbers
// its jobs apart from the print server, which takes them at once.)
int SpoolerJobNumber(const std::wstring& name, int startedJob);

// Why the printer took no job, when StartDoc, EndPage or EndDoc failed: a
// refusal, in the core's words, of the kind its status and attributes tell.
std::string RefusalOfPrinter(const std::wstring& name);

}  // namespace quillmere::windows_edition
