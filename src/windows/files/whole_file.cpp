#include "windows/files/whole_file.h"

namespace quillmere::windows_edition {
namespace {

// Enough for every writer that could be at work in one folder at once.
constexpr unsigned kTemporaryNameTries = 100;

// The folder part of a path as typed, with its separator: "" for a bare name.
std::wstring FolderOf(const std::wstring& path) {
    const std::size_t last = path.find_last_of(L"\\/:");
    return last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
}

// A name of its own beside the target, in the same folder so that the move
// is a rename on one volume, created for writing and hidden while it is not
// whole; an invalid handle, with the error, when none could be made.
HANDLE CreateBeside(const std::wstring& file, std::wstring& temporary, DWORD& error) {
    const std::wstring start = FolderOf(file) + L".quillmere-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    for (unsigned attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        temporary = start + std::to_wstring(attempt) + L".tmp";
        const HANDLE made = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (made != INVALID_HANDLE_VALUE) return made;
        error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

bool WriteFully(HANDLE file, std::string_view content) {
    while (!content.empty()) {
        const DWORD chunk = content.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(content.size());
        DWORD written = 0;
        if (!WriteFile(file, content.data(), chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        content.remove_prefix(written);
    }
    return true;
}

bool ReplaceWhole(const std::wstring& file, std::string_view content, DWORD& error) {
    std::wstring temporary;
    const HANDLE handle = CreateBeside(file, temporary, error);
    if (handle == INVALID_HANDLE_VALUE) return false;
    bool written = WriteFully(handle, content) && FlushFileBuffers(handle);
    if (!written) error = GetLastError();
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
    return false;
}

}  // namespace quillmere::windows_edition
