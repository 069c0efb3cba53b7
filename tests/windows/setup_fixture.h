#pragma once

// What the tests of the setup program stand on, in a prefix of their own:
// running a program and waiting for it, the places a setup writes to, the
// registry's values, a Start-menu shortcut's target, and a list of what a
// machine holds where an installer could leave something behind.

#include <windows.h>
// After it: the shell's folders need its types.
#include <shlobj.h>
#include <knownfolders.h>

#include <optional>
#include <set>
#include <string>

#include "windows/wait_for.h"

namespace quillmere::testing {

std::wstring Widened(const std::string& utf8);
std::wstring FromEnvironment(const wchar_t* name);

// Runs a command line and waits for the program's end, at most the time;
// its exit code, or nothing if it did not start or did not end.
std::optional<::DWORD> RunAndWait(const std::wstring& commandLine, ::DWORD milliseconds);

// A known folder such as FOLDERID_ProgramFiles, without a final backslash.
std::wstring KnownFolder(const ::KNOWNFOLDERID& folder);

// Values of a key in the 64-bit view of HKEY_LOCAL_MACHINE.
bool KeyExists(const std::wstring& key);
std::optional<std::wstring> StringValue(const std::wstring& key, const std::wstring& name);
std::optional<::DWORD> NumberValue(const std::wstring& key, const std::wstring& name);

// What a shortcut file starts and the icon it shows.
struct Shortcut {
    std::wstring Target;
    std::wstring IconFile;
    int IconIndex = -1;
};
std::optional<Shortcut> ReadShortcut(const std::wstring& file);

// "place: name" for every entry of the folders and keys where an installer
// puts its files, shortcuts and keys, one level deep.
std::set<std::wstring> MachineSurvey();

}  // namespace quillmere::testing
