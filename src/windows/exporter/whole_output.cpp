#include "windows/exporter/whole_output.h"

#include <windows.h>

#include <string>

#include "core/exporter/export_arguments.h"
#include "core/exporter/export_services.h"
#include "windows/toolkit/system_text.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::win {
namespace {

// Every byte through WriteFile, which may take fewer than asked.
bool WriteAll(HANDLE file, std::string_view content) {
    while (!content.empty()) {
        const DWORD chunk = content.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(content.size());
        DWORD written = 0;
        if (!WriteFile(file, content.data(), chunk, &written, nullptr) || written == 0) return false;
        content.remove_prefix(written);
    }
    return true;
}

bool Failed(const std::string& name, DWORD error, std::string& why) {
    why = CannotWriteText(name, SystemText(error));
    return false;
}

// The folder part of a path as typed, with its separator: "" for a bare name.
std::wstring FolderOf(const std::wstring& path) {
    const std::size_t last = path.find_last_of(L"\\/:");
    return last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
}

}  // namespace

bool WriteWholeOutput(const std::string& target, std::string_view content, std::string& why) {
    if (target == kStandardOutputName) {
        if (WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), content)) return true;
        return Failed("standard output", GetLastError(), why);
    }
    const std::wstring file = Widen(target);
    // A name of its own beside the target, in the same folder so that the
    // move is a rename on one volume.
    const std::wstring folder = FolderOf(file);
    std::wstring temporary;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (unsigned attempt = 0; handle == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = folder + L".quillmere-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(attempt) +
                    L".tmp";
        handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (handle == INVALID_HANDLE_VALUE && (GetLastError() != ERROR_FILE_EXISTS || attempt > 100))
            return Failed(target, GetLastError(), why);
    }
    bool written = WriteAll(handle, content) && FlushFileBuffers(handle);
    DWORD error = written ? ERROR_SUCCESS : GetLastError();
    if (!CloseHandle(handle) && written) {
        written = false;
        error = GetLastError();
    }
    if (written) {
        // Shown once it is whole; hidden while it was not.
        SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        error = GetLastError();
    }
    DeleteFileW(temporary.c_str());
    return Failed(target, error, why);
}

}  // namespace quillmere::win
