#pragma once

// quillmere-pattern.exe run from a test as from a command prompt: its
// arguments quoted as Windows splits them, its standard output and error
// kept as the bytes it wrote, with the scales' folder of the test's choice.

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "windows/captured_jobs.h"

namespace quillmere::testing {

struct ProgramRun {
    DWORD Status = 0;
    std::string Out;
    std::string Err;
};

// The program named by QUILLMERE_PATTERN_EXE, or the one given last to
// UsePatternProgram.
std::filesystem::path PatternProgram();
// A copy of the program elsewhere, run from then on.
void UsePatternProgram(const std::filesystem::path& exe);

// Points LOCALAPPDATA of this process, and of every program it starts, at
// the folder, made empty first; the scales are then in its Quillmere folder.
std::filesystem::path UseEmptyLocalAppData(const std::filesystem::path& folder);

class StartedProgram {
public:
    explicit StartedProgram(const std::vector<std::string>& arguments);
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;
    ~StartedProgram();

    bool Started() const { return process_ != nullptr; }
    // Whether it has ended within the time.
    bool Ended(DWORD milliseconds) const;
    // Waits for its end (at most 60 s) and gives what it wrote.
    ProgramRun Finish();

private:
    HANDLE process_ = nullptr;
    DWORD startError_ = 0;
    std::filesystem::path out_;
    std::filesystem::path err_;
};

// Runs it to its end.
ProgramRun RunPattern(const std::vector<std::string>& arguments);
// Runs it to its end with its standard output into a pipe that the test
// reads as it comes.
ProgramRun RunPatternIntoPipe(const std::vector<std::string>& arguments);

// The program and its arguments as one command line, quoted as Windows
// splits it.
std::wstring PatternCommandLine(const std::vector<std::string>& arguments);

// Starts the command line with the test's standard input and these two
// inheritable handles as its standard output and error; false when it did
// not start. The caller closes the process's handles.
bool StartWithOutput(std::wstring commandLine, HANDLE out, HANDLE err, PROCESS_INFORMATION& started);

void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace quillmere::testing
