#pragma once

// shell32, loaded when the program first opens a link or looks up a known
// folder, not when it starts: under Wine, loading it (and the shlwapi it
// brings) adds about a tenth to the time until the window shows.

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

namespace quillmere::windows_edition {

struct ShellCalls {
    decltype(&::ShellExecuteA) ShellExecuteA;
    decltype(&::SHGetFolderPathW) SHGetFolderPathW;
};

// The calls, shell32 loaded at the first; null when it cannot be loaded.
const ShellCalls* Shell();

}  // namespace quillmere::windows_edition
