#pragma once

#include <string>

namespace quillmere {

// The show style of a window that opens as it normally would.
inline constexpr int kShowNormal = 1;

// Starts other programs for the About dialog; each edition has its own, and
// tests put a recorder in its place.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program named by commandLine (ANSI) as a new process with
    // the show style for its first window, returning at once, without
    // waiting for it. False when nothing runnable has that name.
    virtual bool Start(const std::string& commandLine, int showStyle) = 0;
};

}  // namespace quillmere
