#pragma once

// Waits for what another process of the prefix does: until the condition
// holds, checking every 20 ms; false after the time.

#include <windows.h>

namespace quillmere::testing {

template <class Condition>
bool WaitFor(Condition condition, ::DWORD milliseconds = 5000) {
    const ULONGLONG until = GetTickCount64() + milliseconds;
    while (!condition()) {
        if (GetTickCount64() > until) return false;
        Sleep(20);
    }
    return true;
}

}  // namespace quillmere::testing
