// Start-up of quillmere.exe against a bare Win32 program that shows one
// empty window, under the same Wine in the same run: from CreateProcess
// until the program's window is visible. Each start is closed again before
// the next.

#include <windows.h>

#include <cstdio>
#include <string>

#include "self_timed.h"

namespace {

struct Search {
    DWORD ProcessId;
    HWND Found;
};

BOOL CALLBACK FindVisible(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->ProcessId && IsWindowVisible(window)) {
        search->Found = window;
        return FALSE;
    }
    return TRUE;
}

// Seconds from the start until a window shows; negative when none does.
double StartUntilShown(const char* program) {
    std::string commandLine = std::string("\"") + program + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const double started = quillmere::bench::SecondsNow();
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1;
    Search search{process.dwProcessId, nullptr};
    double shown = -1;
    while (quillmere::bench::SecondsNow() - started < 30) {
        EnumWindows(&FindVisible, reinterpret_cast<LPARAM>(&search));
        if (search.Found) {
            shown = quillmere::bench::SecondsNow() - started;
            break;
        }
        Sleep(1);
    }
    if (search.Found) PostMessageW(search.Found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return shown;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_win_start QUILLMERE_EXE BARE_WINDOW_EXE [--smoke]\n");
        return 2;
    }
    const int rounds = quillmere::bench::SmokeOnly(argc, argv) ? 1 : 7;
    double quillmere = -1, bare = -1;
    // Taken in turns, so that a slow spell of the machine falls on both.
    for (int i = 0; i < rounds; ++i) {
        const double q = StartUntilShown(argv[1]);
        const double b = StartUntilShown(argv[2]);
        if (q < 0 || b < 0) {
            quillmere = bare = -1;
            break;
        }
        quillmere = quillmere < 0 ? q : std::min(quillmere, q);
        bare = bare < 0 ? b : std::min(bare, b);
    }
    return quillmere::bench::ReportRatio("quillmere.exe shown", quillmere, "bare window shown", bare, 1.2);
}
