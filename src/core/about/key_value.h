#pragma once

#include <string>

#include "core/about/registry.h"

namespace quillmere {

// Reads the value SubKeyRef of the key KeyName below KeyRoot as text: a
// kRegSz value as its text without a closing zero, a kRegDword value as its
// decimal digits; a value of another type leaves KeyVal as it was. True when
// the key opened and the value was read; otherwise KeyVal is emptied. The
// key is opened for reading only and always closed again. Texts are ANSI.
bool GetKeyValue(Registry& registry, HKEY KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                 std::string& KeyVal);

// Room for one value; a longer one is not read.
inline constexpr DWORD kKeyValueBufferSize = 1024;

}  // namespace quillmere
