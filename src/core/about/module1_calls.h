#pragma once

// The two program-wide calls that the About dialog's link makes, in the shape
// and with the result conventions of their Windows counterparts, so that the
// caller reads as it does there. Each edition implements them: over its own
// windows and URL handler, or over user32 and shell32. Texts are ANSI.
//
// The constants' Windows names are macros of <windows.h>; ours are spelt
// differently, so that one file can include both.

#include <cstdint>

namespace quillmere::Module1 {

using HWND = std::intptr_t;
using HINSTANCE = std::intptr_t;

// ShellExecuteA results: a value above 32 means success, 32 and below are
// these error codes.
inline constexpr HINSTANCE kErrorFileNotFound = 2;
inline constexpr HINSTANCE kSeErrNoAssoc = 31;
inline constexpr HINSTANCE kShellExecuteSucceeded = 33;

// The show command of a window that opens as it normally would.
inline constexpr int kSwShowNormal = 1;

class Calls {
public:
    virtual ~Calls() = default;

    // The top-level window whose class (case ignored) and title (exact) are
    // the given ones; a null argument matches every window. 0 when there is
    // none.
    virtual HWND FindWindowA(const char* lpClassName, const char* lpWindowName) = 0;

    // Opens lpFile with the operation lpOperation (null: the default,
    // "open"), owned by hwnd, with lpParameters, from the folder lpDirectory
    // and shown as nShowCmd. Above 32 on success, else an error code.
    virtual HINSTANCE ShellExecuteA(HWND hwnd, const char* lpOperation, const char* lpFile, const char* lpParameters,
                                    const char* lpDirectory, int nShowCmd) = 0;
};

}  // namespace quillmere::Module1
