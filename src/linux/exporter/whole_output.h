#pragma once

// Writing a finished document to where the user named it, whole or not at
// all. A regular file (or a name not yet taken) is replaced only once every
// byte is on disk; "-" is standard output; anything else that exists and is
// not a regular file (a FIFO, a device, a symlink to one) is written into
// as it is, never replaced by a file.
//
//   WriteWholeOutput("p.pdf", pdf, why)  -> true
//   WriteWholeOutput("-", pdf, why)      -> false on a full disk,
//       "cannot write standard output: No space left on device"

#include <string>
#include <string_view>

#include "core/exporter/export_arguments.h"  // kStandardOutputName

namespace quillmere::linux_edition {

// False, with the reason naming the target, when any byte failed.
bool WriteWholeOutput(const std::string& target, std::string_view content, std::string& why);

}  // namespace quillmere::linux_edition
