/*
 * Loads winspool's calls once per process, and first tests in a child copy of this program whether
 * loading finishes before a print server's answer time runs out. Only when the child, started with
 * kLoadSpoolerArgument, exits with 0 does this process load the library itself, and only that
 * success is remembered in loadedInTime.
 */
#include "windows/printing/spooler.h"

#include <atomic>
#include <string>

#include "core/printing/print_server_texts.h"
#include "windows/toolkit/library_call.h"

namespace quillmere::windows_edition {
namespace {

// Set only after a child succeeded and this process loaded too; a failed try is not remembered, so
// the next call starts another child.
std::atomic<bool> loadedInTime{false};

std::wstring ThisProgram() {
    std::wstring path(MAX_PATH, L'\0');
    // GetModuleFileNameW returns the buffer's size when the path was cut, so the buffer doubles
    // (260, 520, ...) until the returned length is smaller.
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) return path.substr(0, length);
        path.resize(path.size() * 2);
    }
}

}  // namespace

const SpoolerCalls* Spooler() {
    static const SpoolerCalls* const loaded =
        LoadLibraryCalls<SpoolerCalls>(L"winspool.drv", [](HMODULE library, SpoolerCalls& calls) {
            return FindLibraryCall(library, "GetDefaultPrinterW", calls.GetDefaultPrinter) &&
                   FindLibraryCall(library, "OpenPrinterW", calls.OpenPrinter) &&
                   FindLibraryCall(library, "ClosePrinter", calls.ClosePrinter) &&
                   FindLibraryCall(library, "GetPrinterW", calls.GetPrinter) &&
                   FindLibraryCall(library, "DocumentPropertiesW", calls.DocumentProperties) &&
                   FindLibraryCall(library, "DeviceCapabilitiesW", calls.DeviceCapabilities) &&
                   FindLibraryCall(library, "GetJobW", calls.GetJob) &&
                   FindLibraryCall(library, "GetPrinterDriverW", calls.GetPrinterDriver);
        });
    return loaded;
}

int LoadSpoolerAndEnd() { return Spooler() ? 0 : 1; }

bool SpoolerLoadsInTime() {
    if (loadedInTime.load()) return true;
    const std::wstring program = ThisProgram();
    if (program.empty()) return false;
    // The program's path is quoted as the first word, so a path with spaces stays one argument.
    std::wstring command = L"\"" + program + L"\" ";
    command.append(kLoadSpoolerArgument.begin(), kLoadSpoolerArgument.end());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &process))
        return false;
    // Only the process handle is waited on; the thread handle is closed at once.
    CloseHandle(process.hThread);
    DWORD status = 1;
    // On time-out the child is ended and status keeps 1, which counts as failure.
    if (WaitForSingleObject(process.hProcess, kServerAnswerSeconds * 1000) == WAIT_OBJECT_0) {
        GetExitCodeProcess(process.hProcess, &status);
    } else {
        TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hProcess);
    // Loaded in its own process: here too, the server having answered.
    if (status == 0 && Spooler()) loadedInTime = true;
    return loadedInTime.load();
}

}  // namespace quillmere::windows_edition
