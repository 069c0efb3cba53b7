/*
 * Reads one registry value as text through the Registry interface. It opens the key for reading
 * and queries into a fixed buffer. It then turns string or DWORD bytes into text, closing the key
 * on every path once it has opened.
 */
#include "core/about/key_value.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quillmere {

namespace {

// Little-endian, as the registry stores a kRegDword; missing bytes count as 0.
DWORD NumberFromBytes(const BYTE* bytes, std::size_t count) {
    DWORD number = 0;
    // Runs from the highest byte down, so bytes {0x10, 0x27} give 0x2710 = 10000; bytes past the
    // fourth are ignored.
    for (std::size_t i = std::min<std::size_t>(count, 4); i-- > 0;) number = (number << 8) | bytes[i];
    return number;
}

}  // namespace

bool GetKeyValue(Registry& registry, HKEY KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                 std::string& KeyVal) {
    HKEY key = 0;
    if (registry.RegOpenKeyExA(KeyRoot, KeyName.c_str(), 0, kKeyRead, &key) != kErrorSuccess) {
        KeyVal.clear();
        return false;
    }

    std::array<BYTE, kKeyValueBufferSize> buffer{};
    DWORD size = kKeyValueBufferSize;
    DWORD type = kRegNone;
    // The size check keeps the indexing below inside the buffer even if a Registry reports more
    // than it was given room for.
    if (registry.RegQueryValueExA(key, SubKeyRef.c_str(), nullptr, &type, buffer.data(), &size) != kErrorSuccess ||
        size > kKeyValueBufferSize) {
        KeyVal.clear();
        registry.RegCloseKey(key);
        return false;
    }

    // A value with no data reads as the empty text, whatever its type.
    const std::size_t stored = size;
    // A stored closing zero is dropped: "abc" stored with its zero has size 4 and gives text
    // length 3; text stored without one keeps all its bytes.
    const std::size_t textLength = (stored > 0 && buffer[stored - 1] == 0) ? stored - 1 : stored;
    switch (stored == 0 ? kRegSz : type) {
        case kRegSz:
            KeyVal.assign(reinterpret_cast<const char*>(buffer.data()), textLength);
            break;
        case kRegDword:
            KeyVal = std::to_string(NumberFromBytes(buffer.data(), stored));
            break;
        default:
            break;
    }
    registry.RegCloseKey(key);
    return true;
}

}  // namespace quillmere
