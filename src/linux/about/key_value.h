#pragma once

#include <QString>

#include "linux/about/registry.h"

namespace quillmere {

// Reads the value SubKeyRef of the key KeyName below KeyRoot as text: a
// REG_SZ value as its text, a REG_DWORD value as its decimal digits; a value
// of another type leaves KeyVal as it was. True when the key opened and the
// value was read; otherwise KeyVal is emptied. The key is opened for reading
// only and always closed again.
bool GetKeyValue(Registry& registry, HKEY KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal);

// Room for one value; a longer one is not read.
inline constexpr DWORD kKeyValueBufferSize = 1024;

}  // namespace quillmere
