#include "windows/printing/local_scale_store.h"

#include <filesystem>

#include "windows/printing/spooler_printer_names.h"
#include "windows/printing/win32_scale_files.h"
#include "windows/toolkit/shell_calls.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::windows_edition {
namespace {

std::wstring LocalAppData() {
    const DWORD size = GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
    if (size > 1) {
        std::wstring value(size, L'\0');
        value.resize(GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), size));
        if (std::filesystem::path(value).is_absolute()) return value;
    }
    // The known folder FOLDERID_LocalAppData, through the call that needs
    // no COM allocator: the program needs nothing beyond shell32 for it.
    // The call itself takes a buffer of MAX_PATH.
    const ShellCalls* shell = Shell();
    wchar_t folder[MAX_PATH + 1] = {};
    if (!shell || FAILED(shell->SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)))
        return {};
    return folder;
}

ScaleFilePlace PlaceOf(const std::wstring& file) {
    return {Narrow(std::filesystem::path(file).parent_path().wstring()), Narrow(file)};
}

}  // namespace

std::wstring PrinterScaleFile() {
    return (std::filesystem::path(LocalAppData()) / L"Quillmere" / L"printer-scales").wstring();
}

LocalScaleStore::LocalScaleStore() : LocalScaleStore(PrinterScaleFile()) {}

LocalScaleStore::LocalScaleStore(const std::wstring& file)
        : ScaleStore(PlaceOf(file), TheWin32ScaleFiles(), SameSpoolerPrinterName) {}

}  // namespace quillmere::windows_edition
