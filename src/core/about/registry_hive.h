#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/about/registry.h"

namespace quillmere {

// Registry names compare without regard to letter case.
struct RegistryNameLess {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
};

struct RegistryValue {
    DWORD type = kRegNone;
    std::vector<BYTE> data;
};

// ANSI text as stored by a kRegSz value, normally with its closing zero.
RegistryValue TextValue(std::string_view text, bool withClosingZero = true);
RegistryValue DwordValue(DWORD number);
RegistryValue RawValue(DWORD type, std::vector<BYTE> data);

// One key of a hive with its values and sub-keys.
struct RegistryKey {
    std::map<std::string, RegistryValue, RegistryNameLess> values;
    std::map<std::string, RegistryKey, RegistryNameLess> subKeys;

    // The key at a backslash-separated path below this one, made if missing.
    RegistryKey& Key(std::string_view path);
    RegistryKey& Set(std::string_view valueName, RegistryValue value);
};

// A read-only registry over hives built in memory, one per predefined root:
// the Linux edition's stand-in for the Windows registry, and the tests'.
// Keys open with read rights only: a request for any right to change the
// hive is refused with kErrorAccessDenied.
class HiveRegistry final : public Registry {
public:
    explicit HiveRegistry(std::map<HKEY, RegistryKey> roots);
    // Open handles point into the hives.
    HiveRegistry(const HiveRegistry&) = delete;
    HiveRegistry& operator=(const HiveRegistry&) = delete;

    LONG RegOpenKeyExA(HKEY hKey, const char* lpSubKey, DWORD ulOptions, REGSAM samDesired, HKEY* phkResult) override;
    LONG RegQueryValueExA(HKEY hKey, const char* lpValueName, DWORD* lpReserved, DWORD* lpType, BYTE* lpData,
                          DWORD* lpcbData) override;
    LONG RegCloseKey(HKEY hKey) override;

    // Handles opened and not yet closed.
    std::size_t OpenHandleCount() const { return open_.size(); }
    // Access rights asked for by every open so far, in order.
    const std::vector<REGSAM>& RequestedAccess() const { return requestedAccess_; }

private:
    struct OpenKey {
        const RegistryKey* key;
        REGSAM access;
    };
    const OpenKey* Find(HKEY hKey) const;

    std::map<HKEY, RegistryKey> roots_;
    std::map<HKEY, OpenKey> rootHandles_;
    std::map<HKEY, OpenKey> open_;
    std::vector<REGSAM> requestedAccess_;
    HKEY nextHandle_ = 0x100;
};

}  // namespace quillmere
