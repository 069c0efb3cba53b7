// A stand-in for the programs that the About dialog starts (the system
// information tool, the web browser): like them it shows a window of its own
// in front for a moment, taking the activation from the dialog; then it
// appends its command line, UTF-8, to the file that QUILLMERE_RECORD_FILE
// names, and ends.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void ShowInFrontForAMoment() {
    HWND window = CreateWindowExW(0, L"STATIC", L"stand-in", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window) return;
    SetForegroundWindow(window);
    const ULONGLONG until = GetTickCount64() + 300;
    MSG message;
    while (GetTickCount64() < until) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(10);
    }
    DestroyWindow(window);
}

}  // namespace

int main() {
    ShowInFrontForAMoment();
    const char* file = std::getenv("QUILLMERE_RECORD_FILE");
    if (!file) return 1;
    const wchar_t* line = GetCommandLineW();
    const int size = WideCharToMultiByte(CP_UTF8, 0, line, -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line, -1, text.data(), size, nullptr, nullptr);
    FILE* out = std::fopen(file, "ab");
    if (!out) return 1;
    std::fprintf(out, "%s\n", text.c_str());
    std::fclose(out);
    return 0;
}
