/*
 * Carries out the exporter's WriteOutput. Standard output gets the bytes through WriteFully on its
 * handle, and any other target is replaced whole through ReplaceWhole. Either failure puts the
 * core's cannot-write text, with the system's message, in why and returns false.
 */
#include "windows/exporter/whole_output.h"

#include <windows.h>

#include <string>

#include "core/exporter/export_arguments.h"
#include "core/exporter/export_services.h"
#include "windows/files/whole_file.h"
#include "windows/toolkit/system_text.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::windows_edition {
namespace {

bool Failed(const std::string& name, DWORD error, std::string& why) {
    why = CannotWriteText(name, SystemText(error));
    return false;
}

}  // namespace

bool WriteWholeOutput(const std::string& target, std::string_view content, std::string& why) {
    if (target == kStandardOutputName) {
        if (WriteFully(GetStdHandle(STD_OUTPUT_HANDLE), content)) return true;
        // The code is read here, as the argument, before SystemText and CannotWriteText run.
        return Failed("standard output", GetLastError(), why);
    }
    DWORD error = ERROR_SUCCESS;
    if (ReplaceWhole(Widen(target), content, error)) return true;
    return Failed(target, error, why);
}

}  // namespace quillmere::windows_edition
