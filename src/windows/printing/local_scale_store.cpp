#include "windows/printing/local_scale_store.h"

#include <windows.h>
#include <shlobj.h>

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "windows/toolkit/system_text.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::win {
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
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }

private:
    HANDLE handle_;
};

std::wstring LocalAppData() {
    const DWORD size = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
    if (size > 1) {
        std::wstring value(size, L'\0');
        value.resize(GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), size));
        if (std::filesystem::path(value).is_absolute()) return value;
    }
    // The known folder FOLDERID_LocalAppData, through the call that needs
    // no COM allocator: the program imports nothing beyond shell32 for it.
    wchar_t folder[MAX_PATH + 1] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) return {};
    return folder;
}

std::wstring FolderOf(const std::wstring& file) {
    return std::filesystem::path(file).parent_path().wstring();
}

bool MakeFolder(const std::wstring& folder, std::string& why) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder), error);
    if (!error) return true;
    why = "cannot make the folder " + Narrow(folder) + ": " + SystemText(static_cast<DWORD>(error.value()));
    return false;
}

// The whole text under a new name in the same folder, on disk before it
// takes the file's place: a reader sees the old text or the new, never part.
bool WriteWhole(const std::wstring& file, const std::string& text, std::string& why) {
    const std::wstring folder = FolderOf(file);
    wchar_t temporary[MAX_PATH + 1] = {};
    if (!GetTempFileNameW(folder.c_str(), L"qps", 0, temporary)) {
        why = "cannot write " + Narrow(file) + ": " + SystemText(GetLastError());
        return false;
    }
    bool written = false;
    DWORD error = 0;
    {
        const Handle output(CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                        nullptr));
        DWORD count = 0;
        written = output.IsOpen() &&
                  WriteFile(output.Get(), text.data(), static_cast<DWORD>(text.size()), &count, nullptr) &&
                  count == text.size() && FlushFileBuffers(output.Get());
        if (!written) error = GetLastError();
    }
    if (written && !MoveFileExW(temporary, file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        written = false;
        error = GetLastError();
    }
    if (!written) {
        DeleteFileW(temporary);
        why = "cannot write " + Narrow(file) + ": " + SystemText(error);
    }
    return written;
}

ScaleFileText ReadFileText(const std::wstring& file) {
    ScaleFileText read;
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            read.Problem = "cannot be read: " + SystemText(error);
        return read;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        read.Problem = "cannot be read: it is a folder";
        return read;
    }
    const Handle input(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!input.IsOpen()) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
            read.Problem = "cannot be read: " + SystemText(error);
        return read;
    }
    if (GetFileType(input.Get()) != FILE_TYPE_DISK) {
        read.Problem = "cannot be read: it is not a regular file";
        return read;
    }
    // One byte more than is taken tells a file that is too large.
    std::vector<char> bytes(kLargestScaleText + 1);
    std::size_t taken = 0;
    while (taken < bytes.size()) {
        DWORD count = 0;
        if (!ReadFile(input.Get(), bytes.data() + taken, static_cast<DWORD>(bytes.size() - taken), &count, nullptr)) {
            read.Problem = "cannot be read: " + SystemText(GetLastError());
            return read;
        }
        if (count == 0) break;
        taken += count;
    }
    read.Text.assign(bytes.data(), taken);
    const std::string problem = ScaleTextProblem(read.Text);
    if (!problem.empty()) {
        read.Problem = "refused: " + problem;
        read.Text.clear();
    }
    return read;
}

}  // namespace

std::wstring PrinterScaleFile() {
    return (std::filesystem::path(LocalAppData()) / L"Quillmere" / L"printer-scales").wstring();
}

std::wstring LocalScaleStore::File() const { return file_.empty() ? PrinterScaleFile() : file_; }

std::string LocalScaleStore::Location() const { return Narrow(File()); }

ScaleFileText LocalScaleStore::ReadText() const { return ReadFileText(File()); }

ScaleChange LocalScaleStore::Change(const std::string& printer, const std::optional<PrinterScale>& scale) {
    const std::wstring file = File();
    ScaleChange change;
    change.Why = PrinterNameProblem(printer);
    if (!change.Why.empty()) return change;
    if (!MakeFolder(FolderOf(file), change.Why)) return change;

    // The lock is a file of its own: the store itself is replaced by each
    // write, and a lock on the replaced file would guard nothing.
    const std::wstring lockName = file + L".lock";
    const Handle lock(CreateFileW(lockName.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    OVERLAPPED whole{};
    if (!lock.IsOpen() || !LockFileEx(lock.Get(), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole)) {
        change.Why = "cannot lock " + Narrow(lockName) + ": " + SystemText(GetLastError());
        return change;
    }
    ScaleTextChange result = ChangeOfScaleText(ReadFileText(file), Narrow(file), printer, scale);
    change = std::move(result.Report);
    if (result.NewText) change.Done = WriteWhole(file, *result.NewText, change.Why);
    UnlockFileEx(lock.Get(), 0, 1, 0, &whole);
    return change;
}

}  // namespace quillmere::win
