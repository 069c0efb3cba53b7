/*
 * Implements the scale store's file calls with Win32: a folder made with its missing parents, an
 * exclusive LockFileEx lock on the first byte of a lock file that lives as long as its handle, a
 * bounded read of disk files, and a whole-file write through ReplaceWhole. Each failure's
 * GetLastError code becomes text through SystemText. A missing file reads as a default
 * WholeFileRead, not as an error.
 */
#include "windows/printing/win32_scale_files.h"

#include <windows.h>

#include <string>

#include "windows/files/whole_file.h"
#include "windows/toolkit/system_text.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::windows_edition {
namespace {

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (IsOpen()) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return handle_; }
    // CreateFileW fails with INVALID_HANDLE_VALUE while other calls fail with null, so both count
    // as not open.
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }

private:
    HANDLE handle_;
};

class LockFileHeld final : public HeldLock {
public:
    explicit LockFileHeld(HANDLE file) : file_(file) {}
    ~LockFileHeld() override {
        // The lock is released here, before the member Handle closes the file.
        if (locked_) UnlockFileEx(file_.Get(), 0, 1, 0, &whole_);
    }
    bool Take() {
        // One byte at offset zero, from the zeroed OVERLAPPED; without LOCKFILE_FAIL_IMMEDIATELY
        // the call waits while another holder has it.
        locked_ = LockFileEx(file_.Get(), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole_) != 0;
        return locked_;
    }

private:
    Handle file_;
    OVERLAPPED whole_{};
    bool locked_ = false;
};

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The path without its last part; empty when it has none (a drive, a
// share's root, a bare name).
std::wstring ParentOf(const std::wstring& path) {
    // Repeated separators are stepped over: for C:\a\\b the parent is C:\a, while C:\a gives empty
    // because its separator follows the colon, and \\server gives empty too.
    std::size_t end = path.find_last_of(L"\\/");
    while (end != std::wstring::npos && end > 0 && (path[end - 1] == L'\\' || path[end - 1] == L'/')) --end;
    if (end == std::wstring::npos || end == 0 || path[end - 1] == L':') return {};
    return path.substr(0, end);
}

// Made with every missing parent: the error is the folder's own, not a
// parent's that stood in the way as a file.
bool MakeFolderAt(const std::wstring& folder, DWORD& error) {
    if (CreateDirectoryW(folder.c_str(), nullptr)) return true;
    error = GetLastError();
    // A file of that name also gives ERROR_ALREADY_EXISTS, so it counts only when it is a folder.
    if (error == ERROR_ALREADY_EXISTS) return IsFolder(folder);
    if (error != ERROR_PATH_NOT_FOUND) return false;
    const std::wstring parent = ParentOf(folder);
    DWORD parentError = 0;
    if (parent.empty() || parent == folder || !MakeFolderAt(parent, parentError)) {
        // A parent that exists as a file leaves the folder's own ERROR_PATH_NOT_FOUND; any other
        // parent failure is reported instead.
        if (parentError != 0 && parentError != ERROR_ALREADY_EXISTS) error = parentError;
        return false;
    }
    if (CreateDirectoryW(folder.c_str(), nullptr)) return true;
    error = GetLastError();
    // Another process making the folder in between still counts as success.
    return error == ERROR_ALREADY_EXISTS && IsFolder(folder);
}

WholeFileRead Unreadable(DWORD error) {
    WholeFileRead read;
    read.What = WholeFileRead::Kind::Unreadable;
    read.Error = SystemText(error);
    return read;
}

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

}  // namespace

bool Win32ScaleFiles::MakeFolder(const std::string& folder, std::string& error) {
    DWORD code = 0;
    if (MakeFolderAt(Widen(folder), code)) return true;
    error = SystemText(code);
    return false;
}

std::unique_ptr<HeldLock> Win32ScaleFiles::Lock(const std::string& file, std::string& error) {
    // OPEN_ALWAYS makes the lock file on first use, and read and write sharing lets other
    // processes open it and wait on the lock.
    const HANDLE opened =
        CreateFileW(Widen(file).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        error = SystemText(GetLastError());
        return nullptr;
    }
    auto held = std::make_unique<LockFileHeld>(opened);
    if (!held->Take()) {
        error = SystemText(GetLastError());
        return nullptr;
    }
    return held;
}

WholeFileRead Win32ScaleFiles::ReadWhole(const std::string& file, std::size_t limit) const {
    const std::wstring name = Widen(file);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return IsMissing(error) ? WholeFileRead{} : Unreadable(error);
    }
    WholeFileRead read;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        read.What = WholeFileRead::Kind::Folder;
        return read;
    }
    const Handle input(CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!input.IsOpen()) {
        const DWORD error = GetLastError();
        return IsMissing(error) ? WholeFileRead{} : Unreadable(error);
    }
    // Only disk files are read; a pipe, console or other device gives NotAFile.
    if (GetFileType(input.Get()) != FILE_TYPE_DISK) {
        read.What = WholeFileRead::Kind::NotAFile;
        return read;
    }
    // One byte over the limit is asked for, so a caller sees an oversized file by its length: with
    // limit 4096, a 5000-byte file comes back as 4097 bytes.
    read.Bytes.assign(limit + 1, '\0');
    std::size_t taken = 0;
    while (taken < read.Bytes.size()) {
        DWORD count = 0;
        if (!ReadFile(input.Get(), read.Bytes.data() + taken, static_cast<DWORD>(read.Bytes.size() - taken), &count,
                      nullptr))
            return Unreadable(GetLastError());
        // ReadFile reports zero bytes at the end of the file; shorter reads loop until then or
        // until the buffer is full.
        if (count == 0) break;
        taken += count;
    }
    read.Bytes.resize(taken);
    read.What = WholeFileRead::Kind::Bytes;
    return read;
}

bool Win32ScaleFiles::WriteWhole(const std::string& file, std::string_view bytes, std::string& error) {
    DWORD code = ERROR_SUCCESS;
    if (ReplaceWhole(Widen(file), bytes, code)) return true;
    error = SystemText(code);
    return false;
}

// Made at the first call and shared by every store.
Win32ScaleFiles& TheWin32ScaleFiles() {
    static Win32ScaleFiles files;
    return files;
}

}  // namespace quillmere::windows_edition
