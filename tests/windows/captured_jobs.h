#pragma once

// The print jobs that the tests' CUPS queues capture as PostScript files,
// and the folders the test's environment names for them.

#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "windows/toolkit/wide_text.h"
#include "windows/wait_for.h"

namespace quillmere::testing {

// A folder named by the environment in UTF-8; empty when it names none.
inline std::filesystem::path PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(windows_edition::Widen(value)) : std::filesystem::path();
}

// The number of a captured job, "job-12.ps"; 0 for another name.
inline long CapturedJobNumber(const std::filesystem::path& file) {
    const std::wstring stem = file.stem().wstring();
    if (file.extension() != L".ps" || stem.rfind(L"job-", 0) != 0) return 0;
    return std::wcstol(stem.c_str() + 4, nullptr, 10);
}

// The job captured last in the folder; empty when there is none. By its
// number, which the server counts up: the files' times under Wine are
// whole seconds, and two jobs of one second would tie.
inline std::filesystem::path NewestJob(const std::filesystem::path& folder) {
    std::filesystem::path newest;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (CapturedJobNumber(entry.path()) == 0) continue;
        if (newest.empty() || CapturedJobNumber(entry.path()) > CapturedJobNumber(newest)) newest = entry.path();
    }
    return newest;
}

// The job that arrives after the one given (which may be none), within a
// minute; empty when none does.
inline std::filesystem::path NextJob(const std::filesystem::path& folder, const std::filesystem::path& before) {
    std::filesystem::path job;
    const bool arrived = WaitFor([&] { return !(job = NewestJob(folder)).empty() && job != before; }, 60000);
    return arrived ? job : std::filesystem::path();
}

inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace quillmere::testing
