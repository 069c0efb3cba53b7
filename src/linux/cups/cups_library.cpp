#include "linux/cups/cups_library.h"

#include <QLibrary>

namespace quillmere::cups {
namespace {

Library LoadLibrary() {
    Library cups;
    QLibrary library(QStringLiteral("cups"), 2);
    if (!library.load()) {
        cups.Failure = "the printing library libcups could not be loaded: " + library.errorString().toStdString();
        return cups;
    }
    bool complete = true;
#define QUILLMERE_CUPS_RESOLVE(name)                                               \
    cups.name = reinterpret_cast<decltype(cups.name)>(library.resolve(#name)); \
    complete = complete && cups.name;
    QUILLMERE_CUPS_FUNCTIONS(QUILLMERE_CUPS_RESOLVE)
#undef QUILLMERE_CUPS_RESOLVE
    cups.Loaded = complete;
    if (!complete) cups.Failure = "the printing library libcups is too old";
    // Kept loaded for the life of the program.
    return cups;
}

}  // namespace

const Library& Cups() {
    static const Library cups = LoadLibrary();
    return cups;
}

}  // namespace quillmere::cups
