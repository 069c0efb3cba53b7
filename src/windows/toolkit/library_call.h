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

}  // namespace quillmere::windows_edition
