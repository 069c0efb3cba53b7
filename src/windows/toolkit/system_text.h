#pragma once

// What the system says of an error code, in UTF-8, for the core's messages.

#include <windows.h>

#include <string>

namespace quillmere::windows_edition {

// The system's text for the error, without its full stop or line end
// (the core's message adds its own); "error N" when it has none.
std::string SystemText(DWORD error);

}  // namespace quillmere::windows_edition
