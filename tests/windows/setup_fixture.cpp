/*
 * Helpers for the setup program's tests: they start a process and wait for its exit code, read
 * keys and values in the 64-bit registry view of HKEY_LOCAL_MACHINE, resolve known folders, read a
 * shell link's target and icon, and list what sits one level below a fixed set of folders and
 * keys. MachineSurvey builds on KnownFolder and Subkeys, so two surveys taken apart can be
 * compared entry by entry. Each function opens and closes its own handles; the only state they
 * share is the constant registry view.
 */
#include "windows/setup_fixture.h"

#include <objbase.h>
#include <shobjidl.h>

#include <filesystem>
#include <vector>

namespace quillmere::testing {
namespace {

// Added to every registry open so that a 32-bit build of the tests is not redirected to the
// WOW6432Node branch.
constexpr ::REGSAM kView = KEY_WOW64_64KEY;

// The names of a key's subkeys, or none if it cannot be opened.
std::vector<std::wstring> Subkeys(::HKEY root, const std::wstring& key) {
    std::vector<std::wstring> names;
    ::HKEY opened = nullptr;
    // A key that cannot be opened gives an empty list, the same as a key with no subkeys.
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ | kView, &opened) != ERROR_SUCCESS) return names;
    for (::DWORD index = 0;; ++index) {
        // 256 characters hold the longest registry key name plus its terminator; length goes in as
        // the buffer size and comes back as the name's length.
        wchar_t name[256];
        ::DWORD length = 256;
        // Enumeration stops at ERROR_NO_MORE_ITEMS, or at the first other failure.
        if (RegEnumKeyExW(opened, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.emplace_back(name, length);
    }
    RegCloseKey(opened);
    return names;
}

}  // namespace

// The first call only measures; because the input length is given explicitly, no terminator is
// counted and the result holds none. Empty input gives an empty string.
std::wstring Widened(const std::string& utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

std::wstring FromEnvironment(const wchar_t* name) {
    wchar_t value[4096];
    // The call returns the length without terminator on success, 0 when the variable is unset or
    // empty, and the needed size when 4096 is too small, so both cases outside 1 to 4095 give an
    // empty string.
    const ::DWORD length = GetEnvironmentVariableW(name, value, 4096);
    return length > 0 && length < 4096 ? std::wstring(value, length) : std::wstring();
}

std::optional<::DWORD> RunAndWait(const std::wstring& commandLine, ::DWORD milliseconds) {
    // CreateProcessW may write into its command line buffer, so it gets a writable copy.
    std::wstring line = commandLine;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // With no application name, the first token of the line names the program and is searched for
    // as the system does.
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return std::nullopt;
    }
    CloseHandle(process.hThread);
    std::optional<::DWORD> exitCode;
    ::DWORD code = 0;
    // On a timeout or a failed wait the process is left running and no code is returned.
    if (WaitForSingleObject(process.hProcess, milliseconds) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(process.hProcess, &code)) {
        exitCode = code;
    }
    CloseHandle(process.hProcess);
    return exitCode;
}

std::wstring KnownFolder(const ::KNOWNFOLDERID& folder) {
    PWSTR path = nullptr;
    std::wstring found;
    // On failure found stays empty; CoTaskMemFree is called either way and accepts a null pointer.
    if (SHGetKnownFolderPath(folder, 0, nullptr, &path) == S_OK) found = path;
    CoTaskMemFree(path);
    return found;
}

bool KeyExists(const std::wstring& key) {
    ::HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ | kView, &opened) != ERROR_SUCCESS) return false;
    RegCloseKey(opened);
    return true;
}

std::optional<std::wstring> StringValue(const std::wstring& key, const std::wstring& name) {
    wchar_t value[2048];
    ::DWORD size = sizeof value;
    // The size is in bytes; only REG_SZ is accepted, so another type, a missing value or a string
    // longer than the buffer gives nothing.
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(value);
}

std::optional<::DWORD> NumberValue(const std::wstring& key, const std::wstring& name) {
    ::DWORD value = 0;
    ::DWORD size = sizeof value;
    // Only a REG_DWORD value is accepted.
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

std::optional<Shortcut> ReadShortcut(const std::wstring& file) {
    // Initialized per call; S_FALSE (already initialized) still needs the matching CoUninitialize,
    // while a failure such as a different apartment mode must not get one.
    const HRESULT initialized = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::optional<Shortcut> read;
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* persisted = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persisted)))) {
            if (SUCCEEDED(persisted->Load(file.c_str(), STGM_READ))) {
                wchar_t target[MAX_PATH] = {};
                wchar_t icon[MAX_PATH] = {};
                Shortcut shortcut;
                // SLGP_RAWPATH returns the target as stored, environment variables unexpanded. A
                // read that fails leaves that field at its default.
                if (SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH))) shortcut.Target = target;
                if (SUCCEEDED(link->GetIconLocation(icon, MAX_PATH, &shortcut.IconIndex))) shortcut.IconFile = icon;
                read = shortcut;
            }
            persisted->Release();
        }
        link->Release();
    }
    if (SUCCEEDED(initialized)) CoUninitialize();
    return read;
}

std::set<std::wstring> MachineSurvey() {
    std::set<std::wstring> found;
    const std::vector<::KNOWNFOLDERID> folders{
        FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86, FOLDERID_CommonPrograms,
        FOLDERID_Programs,     FOLDERID_PublicDesktop,   FOLDERID_Desktop,
        FOLDERID_ProgramData,  FOLDERID_LocalAppData,    FOLDERID_RoamingAppData};
    for (const ::KNOWNFOLDERID& folder : folders) {
        const std::wstring place = KnownFolder(folder);
        std::error_code error;
        // The error_code overload turns a missing folder, or the empty path of a failed lookup,
        // into no entries instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(place, error)) {
            // For example "C:\Program Files: Quillmere Tests".
            found.insert(place + L": " + entry.path().filename().wstring());
        }
    }
    const std::vector<std::pair<::HKEY, std::wstring>> keys{
        {HKEY_LOCAL_MACHINE, L"Software"},
        {HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
        {HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths"},
        {HKEY_LOCAL_MACHINE, L"Software\\Classes\\Applications"},
        {HKEY_CURRENT_USER, L"Software"},
        {HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"},
    };
    for (const auto& [root, key] : keys) {
        const std::wstring place = (root == HKEY_LOCAL_MACHINE ? L"HKLM\\" : L"HKCU\\") + key;
        for (const std::wstring& name : Subkeys(root, key)) found.insert(place + L": " + name);
    }
    return found;
}

}  // namespace quillmere::testing
