#include "linux/cups/cups_library.h"

#include <dlfcn.h>

namespace quillmere::linux_edition::cups {
namespace {

// The soname of libcups's stable interface, the one a distribution's
// runtime package installs.
constexpr const char* kLibraryName = "libcups.so.2";

Library LoadLibrary() {
    Library cups;
    void* library = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* error = ::dlerror();
        cups.Failure =
            std::string("the printing library libcups could not be loaded: ") + (error ? error : kLibraryName);
        return cups;
    }
    bool complete = true;
#define QUILLMERE_CUPS_RESOLVE(name)                                            \
    cups.name = reinterpret_cast<decltype(cups.name)>(::dlsym(library, #name)); \
    complete = complete && cups.name;
    QUILLMERE_CUPS_FUNCTIONS(QUILLMERE_CUPS_RESOLVE)
#undef QUILLMERE_CUPS_RESOLVE
    cups.Loaded = complete;
    if (!complete) cups.Failure = "the printing library libcups is too old";
    // Kept loaded for the life of the program: never dlclose'd.
    return cups;
}

}  // namespace

const Library& Cups() {
    static const Library cups = LoadLibrary();
    return cups;
}

}  // namespace quillmere::linux_edition::cups
