#pragma once

// The texts that the main window shows, beside those of Calculate's checks
// (core/geometry/calculation.h), UTF-8.

#include <string>
#include <string_view>

#include "core/geometry/calculation.h"

namespace quillmere {

// Why nothing was printed when the system names no default printer.
inline constexpr std::string_view kNoDefaultPrinterReason = "there is no default printer";

// Said, on its own line, by a window started where there is no display.
inline constexpr std::string_view kNoDisplayText =
    "quillmere: there is no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set";

// ("Office", 7) -> "The pattern was sent to the printer Office as job 7. The
// printer is paused: the pattern prints when the printer is resumed."; a
// job number of 0, not known, is left out.
std::string PrintWaitingMessage(std::string_view queue, int jobId);

// "the printer Office is not accepting jobs" -> "The pattern was not printed:
// the printer Office is not accepting jobs."
std::string NotPrintedMessage(std::string_view reason);

}  // namespace quillmere
