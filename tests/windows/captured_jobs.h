#pragma once

// The print jobs that the tests' CUPS queues capture as PostScript files,
// and the folders the test's environment names for them.

#include <cstdlib>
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
    return value ? std::filesystem::path(win::Widen(value)) : std::filesystem::path();
}

// The job captured last in the folder; empty when there is none.
inline std::filesystem::path NewestJob(const std::filesystem::path& folder) {
    std::filesystem::path newest;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != L".ps") continue;
        if (newest.empty() || entry.last_write_time() > std::filesystem::last_write_time(newest)) newest = entry.path();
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
