#include "windows/toolkit/shell_calls.h"

#include "windows/toolkit/library_call.h"

namespace quillmere::windows_edition {

const ShellCalls* Shell() {
    static const ShellCalls* const loaded = []() -> const ShellCalls* {
        HMODULE library = LoadLibraryW(L"shell32.dll");
        if (!library) return nullptr;
        static ShellCalls calls{};
        const bool found = FindLibraryCall(library, "ShellExecuteA", calls.ShellExecuteA) &&
                           FindLibraryCall(library, "SHGetFolderPathW", calls.SHGetFolderPathW);
        return found ? &calls : nullptr;
    }();
    return loaded;
}

}  // namespace quillmere::windows_edition
