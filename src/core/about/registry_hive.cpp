/*
 * Serves registry calls from key trees held in memory, whose values and sub-keys are named without
 * regard to ASCII case. HiveRegistry gives each predefined root a fixed handle. RegOpenKeyExA
 * walks a path from a root or open handle and returns a new handle recording the key and the
 * rights granted. RegQueryValueExA copies a value out under the Windows size rules, and
 * RegCloseKey forgets the handle.
 */
#include "core/about/registry_hive.h"

#include <algorithm>
#include <cstring>

namespace quillmere {

namespace {

// Every right a read-only open may ask for; any other bit is refused.
constexpr REGSAM kReadOnlyRights = kKeyRead | kKeyWow64_64Key | kKeyWow64_32Key | kMaximumAllowed | kGenericRead;

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The components of a backslash-separated key path, empty ones (from a
// leading or doubled backslash) included; a trailing backslash adds none.
std::vector<std::string_view> KeyPathParts(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start < path.size()) {
        // The last part runs to the path's end; a, two backslashes, b gives "a", "", "b", while a
        // trailing backslash adds nothing because start then reaches the size.
        const std::size_t end = std::min(path.find('\\', start), path.size());
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

// Only A-Z are folded to lower case, so "Path" and "PATH" are one name, while other bytes compare
// as they are.
bool RegistryNameLess::operator()(std::string_view left, std::string_view right) const {
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                        [](char a, char b) { return LowerAscii(a) < LowerAscii(b); });
}

RegistryValue TextValue(std::string_view text, bool withClosingZero) {
    RegistryValue value{kRegSz, std::vector<BYTE>(text.begin(), text.end())};
    if (withClosingZero) value.data.push_back(0);
    return value;
}

RegistryValue DwordValue(DWORD number) {
    return {kRegDword,
            {static_cast<BYTE>(number), static_cast<BYTE>(number >> 8), static_cast<BYTE>(number >> 16),
             static_cast<BYTE>(number >> 24)}};
}

RegistryValue RawValue(DWORD type, std::vector<BYTE> data) { return {type, std::move(data)}; }

RegistryKey& RegistryKey::Key(std::string_view path) {
    RegistryKey* key = this;
    for (std::string_view name : KeyPathParts(path)) {
        // Empty parts are skipped, so a leading or doubled backslash reaches the same key as a
        // single one; missing keys are made on the way.
        if (name.empty()) continue;
        auto found = key->subKeys.find(name);
        if (found == key->subKeys.end()) found = key->subKeys.emplace(std::string(name), RegistryKey{}).first;
        key = &found->second;
    }
    return *key;
}

RegistryKey& RegistryKey::Set(std::string_view valueName, RegistryValue value) {
    // Replaces a value whose name matches in any case, keeping the spelling of the name already
    // stored.
    values.insert_or_assign(std::string(valueName), std::move(value));
    return *this;
}

HiveRegistry::HiveRegistry(std::map<HKEY, RegistryKey> roots) : roots_(std::move(roots)) {
    // operator[] adds an empty hive for every predefined root not passed in.
    for (HKEY root : {kHkeyClassesRoot, kHkeyCurrentUser, kHkeyLocalMachine, kHkeyUsers}) roots_[root];
    for (const auto& [root, key] : roots_) rootHandles_.emplace(root, OpenKey{&key, kKeyRead});
}

const HiveRegistry::OpenKey* HiveRegistry::Find(HKEY hKey) const {
    if (const auto root = rootHandles_.find(hKey); root != rootHandles_.end()) return &root->second;
    if (const auto open = open_.find(hKey); open != open_.end()) return &open->second;
    return nullptr;
}

LONG HiveRegistry::RegOpenKeyExA(HKEY hKey, const char* lpSubKey, DWORD ulOptions, REGSAM samDesired, HKEY* phkResult) {
    requestedAccess_.push_back(samDesired);
    if (phkResult == nullptr) return kErrorInvalidParameter;
    *phkResult = 0;
    if (ulOptions != 0 && ulOptions != kRegOptionOpenLink) return kErrorInvalidParameter;
    const OpenKey* parent = Find(hKey);
    if (parent == nullptr) return kErrorInvalidHandle;
    const std::vector<std::string_view> names =
        KeyPathParts(lpSubKey == nullptr ? std::string_view{} : std::string_view{lpSubKey});
    // Any empty part, from a leading or doubled backslash, is refused; a null or empty name has no
    // parts and reopens hKey.
    if (std::find(names.begin(), names.end(), std::string_view{}) != names.end()) return kErrorBadPathname;
    const RegistryKey* key = parent->key;
    for (std::string_view name : names) {
        const auto found = key->subKeys.find(name);
        if (found == key->subKeys.end()) return kErrorFileNotFound;
        key = &found->second;
    }
    // Checked only after the path resolves, so a missing key gives kErrorFileNotFound even for a
    // request to write.
    if ((samDesired & ~kReadOnlyRights) != 0) return kErrorAccessDenied;
    // kMaximumAllowed or kGenericRead grant all of kKeyRead; otherwise exactly the rights asked
    // for, which RegQueryValueExA checks again.
    const REGSAM granted = (samDesired & (kMaximumAllowed | kGenericRead)) != 0 ? kKeyRead : samDesired;
    const HKEY handle = nextHandle_;
    // Handles run 0x100, 0x104, 0x108 and on, and are never reused.
    nextHandle_ += 4;
    open_.emplace(handle, OpenKey{key, granted});
    *phkResult = handle;
    return kErrorSuccess;
}

LONG HiveRegistry::RegQueryValueExA(HKEY hKey, const char* lpValueName, DWORD* lpReserved, DWORD* lpType, BYTE* lpData,
                                    DWORD* lpcbData) {
    if (lpReserved != nullptr) return kErrorInvalidParameter;
    if (lpData != nullptr && lpcbData == nullptr) return kErrorInvalidParameter;
    const OpenKey* open = Find(hKey);
    if (open == nullptr) return kErrorInvalidHandle;
    if ((open->access & kKeyQueryValue) == 0) return kErrorAccessDenied;
    const auto found = open->key->values.find(lpValueName == nullptr ? std::string_view{} : lpValueName);
    if (found == open->key->values.end()) return kErrorFileNotFound;
    const RegistryValue& value = found->second;
    if (lpType != nullptr) *lpType = value.type;
    if (lpcbData == nullptr) return kErrorSuccess;
    const DWORD room = *lpcbData;
    *lpcbData = static_cast<DWORD>(value.data.size());
    if (lpData == nullptr) return kErrorSuccess;
    if (value.data.size() > room) return kErrorMoreData;
    if (!value.data.empty()) std::memcpy(lpData, value.data.data(), value.data.size());
    return kErrorSuccess;
}

LONG HiveRegistry::RegCloseKey(HKEY hKey) {
    // A root always closes and stays usable; an unknown or already closed handle gives
    // kErrorInvalidHandle.
    if (rootHandles_.contains(hKey)) return kErrorSuccess;
    return open_.erase(hKey) == 1 ? kErrorSuccess : kErrorInvalidHandle;
}

}  // namespace quillmere
