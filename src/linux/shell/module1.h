#pragma once

#include "core/about/module1_calls.h"
#include "linux/shell/url_opener.h"

// The program-wide window and shell calls over Qt, in the shape and with the
// result conventions of their Windows counterparts, so that callers read as
// they do there. Texts are ANSI (here: the local 8-bit encoding).
namespace quillmere::linux_edition::Module1 {

// The core's types and result codes, as the callers name them.
using quillmere::Module1::Calls;
using quillmere::Module1::HINSTANCE;
using quillmere::Module1::HWND;
using quillmere::Module1::kErrorFileNotFound;
using quillmere::Module1::kSeErrNoAssoc;
using quillmere::Module1::kShellExecuteSucceeded;
using quillmere::Module1::kSwShowNormal;

// The top-level window of this program whose class (its widget class, case
// ignored) and title (exact) are the given ones; a null argument matches
// every window. 0 when there is none.
HWND FindWindowA(const char* lpClassName, const char* lpWindowName);

// Opens lpFile with the operation lpOperation ("open", or null for the
// default, which is "open"). Only http and https addresses can be opened;
// they go to the opener. Other operations and other kinds of file fail with
// kSeErrNoAssoc, a missing file name with kErrorFileNotFound. The owner
// window, the parameters, the folder and the show command have no bearing on
// a web address.
HINSTANCE ShellExecuteA(HWND hwnd, const char* lpOperation, const char* lpFile, const char* lpParameters,
                        const char* lpDirectory, int nShowCmd, const UrlOpener& opener = DesktopUrlOpener{});

// The two calls above as the core's interface, web addresses going to the
// desktop's URL handler.
class QtCalls final : public Calls {
public:
    HWND FindWindowA(const char* lpClassName, const char* lpWindowName) override;
    HINSTANCE ShellExecuteA(HWND hwnd, const char* lpOperation, const char* lpFile, const char* lpParameters,
                            const char* lpDirectory, int nShowCmd) override;
};

Calls& ProductCalls();

}  // namespace quillmere::linux_edition::Module1
