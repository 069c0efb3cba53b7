#pragma once

#include <cstdint>

// The registry calls that the About dialog makes, in the shape, with the
// types and with the result codes of their Windows counterparts. Texts are
// ANSI: the system's 8-bit code page, on Linux the local 8-bit encoding.
//
// <windows.h> defines the Windows names of these constants as macros, which
// no namespace keeps out; ours are spelt differently, so that one file can
// include both.
namespace quillmere {

using LONG = std::int32_t;
using DWORD = std::uint32_t;
using BYTE = unsigned char;
using REGSAM = DWORD;
using HKEY = std::uint32_t;

inline constexpr HKEY kHkeyClassesRoot = 0x80000000u;
inline constexpr HKEY kHkeyCurrentUser = 0x80000001u;
inline constexpr HKEY kHkeyLocalMachine = 0x80000002u;
inline constexpr HKEY kHkeyUsers = 0x80000003u;

inline constexpr LONG kErrorSuccess = 0;
inline constexpr LONG kErrorFileNotFound = 2;
inline constexpr LONG kErrorAccessDenied = 5;
inline constexpr LONG kErrorInvalidHandle = 6;
inline constexpr LONG kErrorInvalidParameter = 87;
inline constexpr LONG kErrorBadPathname = 161;
inline constexpr LONG kErrorMoreData = 234;

inline constexpr REGSAM kKeyQueryValue = 0x0001;
inline constexpr REGSAM kKeySetValue = 0x0002;
inline constexpr REGSAM kKeyCreateSubKey = 0x0004;
inline constexpr REGSAM kKeyEnumerateSubKeys = 0x0008;
inline constexpr REGSAM kKeyNotify = 0x0010;
inline constexpr REGSAM kKeyCreateLink = 0x0020;
inline constexpr REGSAM kKeyWow64_64Key = 0x0100;
inline constexpr REGSAM kKeyWow64_32Key = 0x0200;
inline constexpr REGSAM kReadControl = 0x00020000;
inline constexpr REGSAM kKeyRead = kReadControl | kKeyQueryValue | kKeyEnumerateSubKeys | kKeyNotify;
inline constexpr REGSAM kMaximumAllowed = 0x02000000;
inline constexpr REGSAM kGenericRead = 0x80000000u;

inline constexpr DWORD kRegOptionOpenLink = 0x0008;

inline constexpr DWORD kRegNone = 0;
inline constexpr DWORD kRegSz = 1;
inline constexpr DWORD kRegExpandSz = 2;
inline constexpr DWORD kRegBinary = 3;
inline constexpr DWORD kRegDword = 4;

class Registry {
public:
    virtual ~Registry() = default;

    // Opens lpSubKey below hKey (a predefined root or an open key; an empty
    // or null name opens hKey itself again) and stores the new handle in
    // *phkResult, 0 on failure. An open handle must be closed.
    virtual LONG RegOpenKeyExA(HKEY hKey, const char* lpSubKey, DWORD ulOptions, REGSAM samDesired,
                               HKEY* phkResult) = 0;

    // Reads the value lpValueName (null or empty: the key's default value).
    // *lpcbData holds the buffer's size on entry and the value's size on
    // return; a value larger than the buffer gives kErrorMoreData and leaves
    // the buffer alone. lpType and lpData may be null; lpReserved must be.
    virtual LONG RegQueryValueExA(HKEY hKey, const char* lpValueName, DWORD* lpReserved, DWORD* lpType, BYTE* lpData,
                                  DWORD* lpcbData) = 0;

    // Closes an open handle; closing a predefined root does nothing.
    virtual LONG RegCloseKey(HKEY hKey) = 0;
};

}  // namespace quillmere
