#pragma once

// libcups, loaded when the first queue is looked up rather than at start:
// with the TLS, Kerberos and Avahi libraries that it brings, it would
// double the libraries that every start of the window loads, for the few
// starts that print.

#include <cups/cups.h>

#include <string>

namespace quillmere::linux_edition::cups {

// One name a line would be longer than the list it makes.
// clang-format off
#define QUILLMERE_CUPS_FUNCTIONS(F)                                                                               \
    F(cupsCancelDestJob) F(cupsCopyDestInfo) F(cupsCreateDestJob) F(cupsDoRequest) F(cupsEncryption)            \
    F(cupsFindDestDefault) F(cupsFinishDestDocument) F(cupsFreeDestInfo) F(cupsFreeDests)                       \
    F(cupsGetDestMediaByName) F(cupsGetDestMediaBySize) F(cupsGetDestMediaDefault) F(cupsGetNamedDest)          \
    F(cupsGetOption) F(cupsLastError) F(cupsLastErrorString) F(cupsServer) F(cupsStartDestDocument) F(cupsUser) \
    F(cupsWriteRequestData) F(httpAssembleURIf) F(httpClose) F(httpConnect2) F(httpSetTimeout) F(ippAddInteger) \
    F(ippAddString) F(ippAddStrings) F(ippDelete) F(ippFindAttribute) F(ippGetCount) F(ippGetInteger)           \
    F(ippGetString) F(ippNewRequest) F(ippPort)
// clang-format on

// The functions of libcups that printing calls, by their own names.
struct Library {
    bool Loaded = false;
    std::string Failure;  // why it could not be loaded
#define QUILLMERE_CUPS_POINTER(name) decltype(&::name) name = nullptr;
    QUILLMERE_CUPS_FUNCTIONS(QUILLMERE_CUPS_POINTER)
#undef QUILLMERE_CUPS_POINTER
};

// Loaded on the first call, once for the program.
const Library& Cups();

}  // namespace quillmere::linux_edition::cups
