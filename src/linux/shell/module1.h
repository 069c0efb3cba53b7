#pragma once

#include <cstdint>

#include "linux/shell/url_opener.h"

// The program-wide window and shell calls, in the shape and with the result
// conventions of their Windows counterparts, so that callers read as they do
// there. Texts are ANSI (here: the local 8-bit encoding).
namespace quillmere::Module1 {

using HWND = std::intptr_t;
using HINSTANCE = std::intptr_t;

// ShellExecuteA results: a value above 32 means success, 32 and below are
// these error codes.
inline constexpr HINSTANCE ERROR_FILE_NOT_FOUND = 2;
inline constexpr HINSTANCE SE_ERR_NOASSOC = 31;
inline constexpr HINSTANCE kShellExecuteSucceeded = 33;

inline constexpr int SW_SHOWNORMAL = 1;

// The top-level window of this program whose class (its widget class, case
// ignored) and title (exact) are the given ones; a null argument matches
// every window. 0 when there is none.
HWND FindWindowA(const char* lpClassName, const char* lpWindowName);

// Opens lpFile with the operation lpOperation ("open", or null for the
// default, which is "open"). Only http and https addresses can be opened;
// they go to the opener. Other operations and other kinds of file fail with
// SE_ERR_NOASSOC, a missing file name with ERROR_FILE_NOT_FOUND. The owner
// window, the parameters, the folder and the show command have no bearing on
// a web address.
HINSTANCE ShellExecuteA(HWND hwnd, const char* lpOperation, const char* lpFile,
                        const char* lpParameters, const char* lpDirectory, int nShowCmd,
                        const UrlOpener& opener = DesktopUrlOpener{});

}  // namespace quillmere::Module1
