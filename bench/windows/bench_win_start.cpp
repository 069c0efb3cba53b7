// Start-up of quillmere.exe against a bare Win32 program that shows one
// empty window, under the same Wine in the same run, as a user sees it:
// from CreateProcess until the program's window is visible and the program
// idle, waiting for input with its first paint done (WaitForInputIdle).
// The medians of nine starts of each, taken in turns. Each start is closed
// again before the next.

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

// Seconds from the start until a window shows and the program is idle;
// negative when no window shows.
double StartUntilShownAndIdle(const char* program) {
    std::string commandLine = std::string("\"") + program + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const double started = quillmere::bench::SecondsNow();
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    Search search{process.dwProcessId, nullptr};
    double shown = -1;
    while (quillmere::bench::SecondsNow() - started < 30) {
        // Idle first: a program is idle only once its loop waits for input.
        WaitForInputIdle(process.hProcess, 30000);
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
    const int rounds = quillmere::bench::SmokeOnly(argc, argv) ? 1 : 9;
    std::printf("start until shown and idle:  quillmere.exe  bare window\n");
    const quillmere::bench::MedianPair medians = quillmere::bench::MediansInTurn(
        rounds, [&] { return StartUntilShownAndIdle(argv[1]); }, [&] { return StartUntilShownAndIdle(argv[2]); });
    return quillmere::bench::ReportRatio("quillmere.exe shown and idle", medians.First, "bare window shown and idle",
                                         medians.Second, 1.2);
}
