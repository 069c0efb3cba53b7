#pragma once

#include <cstdint>

// The registry calls that the About dialog makes, in the shape, with the
// types and with the result codes of their Windows counterparts. Texts are
// ANSI (here: the local 8-bit encoding).
namespace quillmere {

using LONG = std::int32_t;
using DWORD = std::uint32_t;
using BYTE = unsigned char;
using REGSAM = DWORD;
using HKEY = std::uint32_t;

inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr HKEY HKEY_USERS = 0x80000003u;

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_BAD_PATHNAME = 161;
inline constexpr LONG ERROR_MORE_DATA = 234;

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_CREATE_LINK = 0x0020;
inline constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
inline constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
inline constexpr REGSAM READ_CONTROL = 0x00020000;
inline constexpr REGSAM KEY_READ = READ_CONTROL | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY;
inline constexpr REGSAM MAXIMUM_ALLOWED = 0x02000000;
inline constexpr REGSAM GENERIC_READ = 0x80000000u;

inline constexpr DWORD REG_OPTION_OPEN_LINK = 0x0008;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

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
    // return; a value larger than the buffer gives ERROR_MORE_DATA and leaves
    // the buffer alone. lpType and lpData may be null; lpReserved must be.
    virtual LONG RegQueryValueExA(HKEY hKey, const char* lpValueName, DWORD* lpReserved,
                                  DWORD* lpType, BYTE* lpData, DWORD* lpcbData) = 0;

    // Closes an open handle; closing a predefined root does nothing.
    virtual LONG RegCloseKey(HKEY hKey) = 0;
};

}  // namespace quillmere
