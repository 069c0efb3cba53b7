/*
 * Reads one registry value as text through the Registry interface. The key is opened for reading
 * and the value is queried into a fixed buffer of kKeyValueBufferSize bytes. Once the key has
 * opened, it is closed on every path. String values and 32-bit number values become KeyVal.
 */
#include "linux/about/key_value.h"

#include <algorithm>
#include <array>

namespace quillmere {

namespace {

// Little-endian, as the registry stores a REG_DWORD; missing bytes count as 0.
DWORD NumberFromBytes(const BYTE* bytes, std::size_t count) {
    DWORD number = 0;
    // Walks from the highest used byte down, shifting each one in: bytes 01 02 give 0x0201, that
    // is 513. Bytes past the fourth are ignored.
    for (std::size_t i = std::min<std::size_t>(count, 4); i-- > 0;) number = (number << 8) | bytes[i];
    return number;
}

}  // namespace

bool GetKeyValue(Registry& registry, HKEY KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal) {
    const QByteArray keyName = KeyName.toLocal8Bit();
    const QByteArray valueName = SubKeyRef.toLocal8Bit();

    HKEY key = 0;
    if (registry.RegOpenKeyExA(KeyRoot, keyName.constData(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        KeyVal.clear();
        return false;
    }

    std::array<BYTE, kKeyValueBufferSize> buffer{};
    DWORD size = kKeyValueBufferSize;
    DWORD type = REG_NONE;
    if (registry.RegQueryValueExA(key, valueName.constData(), nullptr, &type, buffer.data(), &size) !=
            ERROR_SUCCESS ||
        size > kKeyValueBufferSize) {
        KeyVal.clear();
        registry.RegCloseKey(key);
        return false;
    }

    // A value with no data reads as the empty text, whatever its type.
    const std::size_t stored = size;
    // One terminating zero byte is left out: "abc" stored with its NUL has size 4 and gives 3
    // characters.
    const std::size_t textLength = (stored > 0 && buffer[stored - 1] == 0) ? stored - 1 : stored;
    switch (stored == 0 ? REG_SZ : type) {
        case REG_SZ:
            KeyVal = QString::fromLocal8Bit(reinterpret_cast<const char*>(buffer.data()),
                                            static_cast<qsizetype>(textLength));
            break;
        case REG_DWORD:
            KeyVal = QString::number(NumberFromBytes(buffer.data(), stored));
            break;
        default:
            break;
    }
    registry.RegCloseKey(key);
    return true;
}

}  // namespace quillmere
