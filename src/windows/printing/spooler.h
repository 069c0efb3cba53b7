#pragma once

// winspool, loaded when a print first needs it and not when the program
// starts: Wine's spooler asks the print server for its printers as it
// loads, and a server that does not answer would hold the window back.
// While it waits, it holds the loader of its process (no thread starts, no
// library loads, no window opens a message box), so whether it loads in
// time is first tried in a process of its own.

#include <windows.h>
#include <winspool.h>

#include <string_view>

namespace quillmere::windows_edition {

struct SpoolerCalls {
    decltype(&::GetDefaultPrinterW) GetDefaultPrinter;
    decltype(&::OpenPrinterW) OpenPrinter;
    decltype(&::ClosePrinter) ClosePrinter;
    decltype(&::GetPrinterW) GetPrinter;
    decltype(&::DocumentPropertiesW) DocumentProperties;
    decltype(&::DeviceCapabilitiesW) DeviceCapabilities;
    decltype(&::GetJobW) GetJob;
    decltype(&::GetPrinterDriverW) GetPrinterDriver;
};

// The calls, winspool loaded at the first; null when it cannot be loaded.
const SpoolerCalls* Spooler();

// The program's command line that only loads the spooler and ends: 0 when
// it loaded. A program that asks SpoolerLoadsInTime answers it in its main.
inline constexpr std::string_view kLoadSpoolerArgument = "--load-spooler";
int LoadSpoolerAndEnd();

// Whether the spooler loads within the time a print server has to answer,
// tried once by this program started with kLoadSpoolerArgument (ended if it
// has not by then); true at once when it has loaded before.
bool SpoolerLoadsInTime();

}  // namespace quillmere::windows_edition
