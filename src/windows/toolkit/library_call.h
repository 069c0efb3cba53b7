#pragma once

// A call of a library that the program loads when it first needs it rather
// than importing it, so that the library costs nothing at start.

#include <windows.h>

namespace quillmere::windows_edition {

// Sets function to the library's export of that name: false when it has none.
template <class Function>
bool FindLibraryCall(HMODULE library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    return function != nullptr;
}

// Loads the library and has findAll fill the calls from it (true when it
// found them all): the calls, or null when the library or one of them is
// missing. Meant for the function-local static of the calls' first use.
template <class Calls, class FindAll>
const Calls* LoadLibraryCalls(const wchar_t* library, FindAll findAll) {
    HMODULE module = LoadLibraryW(library);
    if (!module) return nullptr;
    static Calls calls{};
    return findAll(module, calls) ? &calls : nullptr;
}

}  // namespace quillmere::windows_edition
