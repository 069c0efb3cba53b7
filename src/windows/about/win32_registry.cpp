/*
 * Maps the core's 32-bit registry handles onto real advapi32 keys. The four predefined roots
 * translate directly. Each key opened through RegOpenKeyExA gets a fresh small number in open_,
 * which Real looks up on every later query or close. RegCloseKey drops the number and closes the
 * real key, and the destructor closes any key still open.
 */
#include "windows/about/win32_registry.h"

// The predefined roots, taken outside our namespace: the macros of
// <windows.h> name HKEY, which inside it would be the core's 32-bit one.
namespace {
struct Roots {
    ::HKEY ClassesRoot = HKEY_CLASSES_ROOT;
    ::HKEY CurrentUser = HKEY_CURRENT_USER;
    ::HKEY LocalMachine = HKEY_LOCAL_MACHINE;
    ::HKEY Users = HKEY_USERS;
};
const Roots kRoots;
}  // namespace

namespace quillmere::windows_edition {

Win32Registry::~Win32Registry() {
    for (const auto& [handle, key] : open_) ::RegCloseKey(key);
}

::HKEY Win32Registry::Real(quillmere::HKEY handle) const {
    switch (handle) {
        case kHkeyClassesRoot:
            return kRoots.ClassesRoot;
        case kHkeyCurrentUser:
            return kRoots.CurrentUser;
        case kHkeyLocalMachine:
            return kRoots.LocalMachine;
        case kHkeyUsers:
            return kRoots.Users;
        default:
            break;
    }
    const auto found = open_.find(handle);
    return found == open_.end() ? nullptr : found->second;
}

quillmere::LONG Win32Registry::RegOpenKeyExA(quillmere::HKEY hKey, const char* lpSubKey, quillmere::DWORD ulOptions,
                                             quillmere::REGSAM samDesired, quillmere::HKEY* phkResult) {
    // Cleared first, so a failed open leaves the caller's handle at 0.
    if (phkResult) *phkResult = 0;
    ::HKEY parent = Real(hKey);
    // An unknown or already closed handle fails before advapi32 is called.
    if (!parent) return kErrorInvalidHandle;
    ::HKEY opened = nullptr;
    const ::LONG result = ::RegOpenKeyExA(parent, lpSubKey, ulOptions, samDesired, &opened);
    if (result != ERROR_SUCCESS) return result;
    // With nowhere to store the number, the opened key could never be closed later, so it is
    // closed at once.
    if (!phkResult) {
        ::RegCloseKey(opened);
        return kErrorInvalidParameter;
    }
    // Numbers below the predefined roots' never meet them.
    while (open_.count(next_) || next_ >= kHkeyClassesRoot) next_ = next_ >= kHkeyClassesRoot ? 1 : next_ + 1;
    // Example: with 1 and 2 open and next_ at 1, the loop stops at 3; once next_ reaches the
    // roots' range, it wraps back to 1.
    open_[next_] = opened;
    *phkResult = next_++;
    return kErrorSuccess;
}

quillmere::LONG Win32Registry::RegQueryValueExA(quillmere::HKEY hKey, const char* lpValueName,
                                                quillmere::DWORD* lpReserved, quillmere::DWORD* lpType,
                                                quillmere::BYTE* lpData, quillmere::DWORD* lpcbData) {
    ::HKEY key = Real(hKey);
    if (!key) return kErrorInvalidHandle;
    ::DWORD type = 0;
    ::DWORD size = lpcbData ? *lpcbData : 0;
    const ::LONG result = ::RegQueryValueExA(key, lpValueName, reinterpret_cast<::LPDWORD>(lpReserved), &type, lpData,
                                             lpcbData ? &size : nullptr);
    // The type and size pass through native locals and are written back only where the caller gave
    // a pointer.
    if (lpType) *lpType = type;
    if (lpcbData) *lpcbData = size;
    return result;
}

quillmere::LONG Win32Registry::RegCloseKey(quillmere::HKEY hKey) {
    const auto found = open_.find(hKey);
    // A predefined root is not in the table, so closing one reports success and leaves it open.
    if (found == open_.end()) return Real(hKey) ? kErrorSuccess : kErrorInvalidHandle;
    const ::LONG result = ::RegCloseKey(found->second);
    open_.erase(found);
    return result;
}

}  // namespace quillmere::windows_edition
