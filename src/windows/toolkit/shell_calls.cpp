/*
 * Resolves the two shell32 calls on the first call of Shell and keeps the outcome in a
 * function-local static, so later calls neither reload nor retry.
 */
#include "windows/toolkit/shell_calls.h"

#include "windows/toolkit/library_call.h"

namespace quillmere::windows_edition {

const ShellCalls* Shell() {
    static const ShellCalls* const loaded =
        LoadLibraryCalls<ShellCalls>(L"shell32.dll", [](HMODULE library, ShellCalls& calls) {
            return FindLibraryCall(library, "ShellExecuteA", calls.ShellExecuteA) &&
                   FindLibraryCall(library, "SHGetFolderPathW", calls.SHGetFolderPathW);
        });
    return loaded;
}

}  // namespace quillmere::windows_edition
