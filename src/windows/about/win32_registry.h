#pragma once

// The core's registry over advapi32. The core holds 32-bit handles; real
// HKEYs are pointers, so each open key gets a number of this table, and the
// predefined roots map to their HKEYs.

#include <windows.h>

#include <map>

#include "core/about/registry.h"

namespace quillmere::windows_edition {

class Win32Registry final : public Registry {
public:
    Win32Registry() = default;
    Win32Registry(const Win32Registry&) = delete;
    Win32Registry& operator=(const Win32Registry&) = delete;
    ~Win32Registry() override;

    quillmere::LONG RegOpenKeyExA(quillmere::HKEY hKey, const char* lpSubKey, quillmere::DWORD ulOptions,
                                  quillmere::REGSAM samDesired, quillmere::HKEY* phkResult) override;
    quillmere::LONG RegQueryValueExA(quillmere::HKEY hKey, const char* lpValueName, quillmere::DWORD* lpReserved,
                                     quillmere::DWORD* lpType, quillmere::BYTE* lpData,
                                     quillmere::DWORD* lpcbData) override;
    quillmere::LONG RegCloseKey(quillmere::HKEY hKey) override;

private:
    // The real key of a handle; null for one that is not open.
    ::HKEY Real(quillmere::HKEY handle) const;

    std::map<quillmere::HKEY, ::HKEY> open_;
    quillmere::HKEY next_ = 1;
};

}  // namespace quillmere::windows_edition
