#include "windows/about/win32_about_calls.h"

#include <windows.h>

#include <vector>

#include "windows/toolkit/shell_calls.h"

namespace quillmere::windows_edition {

bool Win32ProgramStarter::Start(const std::string& commandLine, int showStyle) {
    // The whole line as the command line, no program name apart: Windows
    // finds the program in it as it does for a line typed at Run, spaces in
    // the path included.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showStyle);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool Win32FileTest::IsOrdinaryFile(const std::string& path) const {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    return !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DEVICE));
}

Module1::HWND Win32Module1Calls::FindWindowA(const char* lpClassName, const char* lpWindowName) {
    return reinterpret_cast<Module1::HWND>(::FindWindowA(lpClassName, lpWindowName));
}

Module1::HINSTANCE Win32Module1Calls::ShellExecuteA(Module1::HWND hwnd, const char* lpOperation, const char* lpFile,
                                                    const char* lpParameters, const char* lpDirectory, int nShowCmd) {
    // Without shell32 nothing is opened: the answer of a failed open.
    const ShellCalls* shell = Shell();
    if (!shell) return reinterpret_cast<Module1::HINSTANCE>(static_cast<INT_PTR>(SE_ERR_DLLNOTFOUND));
    return reinterpret_cast<Module1::HINSTANCE>(
        shell->ShellExecuteA(reinterpret_cast<::HWND>(hwnd), lpOperation, lpFile, lpParameters, lpDirectory, nShowCmd));
}

}  // namespace quillmere::windows_edition
