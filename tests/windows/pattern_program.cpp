/*
 * Runs the pattern program as a child process for tests. Its command line is built by quoting each
 * argument the way CommandLineToArgvW splits it. Its standard output and error go to inheritable
 * temporary files, or for RunPatternIntoPipe its output goes to a pipe read as it arrives.
 * StartedProgram owns the process handle and both files: Finish waits up to 60 s and reads the
 * files back by path, and the destructor ends a child still running and deletes the files.
 * UseEmptyLocalAppData changes this process's environment, which each child started later
 * inherits.
 */
#include "windows/pattern_program.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "windows/toolkit/wide_text.h"

namespace quillmere::testing {
namespace {

// As CommandLineToArgvW reads it back: quotes around each argument, a
// quote inside doubled with its backslashes.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // A quote's preceding backslashes are doubled and one more escapes the quote itself: a\"b
        // becomes "a\\\"b".
        if (c == L'"')
            quoted.append(backslashes * 2 + 1, L'\\');
        else
            quoted.append(backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

HANDLE Inheritable(const std::filesystem::path& file) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    // Inheritable, so a child started with inheritance on can write to it. CREATE_ALWAYS truncates
    // whatever the path held.
    return CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::filesystem::path TemporaryFile() {
    wchar_t folder[MAX_PATH + 1] = {};
    wchar_t name[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, folder);
    // With 0 as the unique number, GetTempFileNameW creates a new empty file with the qpt prefix,
    // so each call gives a path of its own.
    GetTempFileNameW(folder, L"qpt", 0, name);
    return name;
}

}  // namespace

// A function-local static: made on first use and shared by every call, so a path set by
// UsePatternProgram holds for later runs.
std::filesystem::path& ChosenProgram() {
    static std::filesystem::path chosen;
    return chosen;
}

std::filesystem::path PatternProgram() {
    // A chosen copy takes precedence over QUILLMERE_PATTERN_EXE. With neither set, the path is
    // empty.
    if (!ChosenProgram().empty()) return ChosenProgram();
    const char* exe = std::getenv("QUILLMERE_PATTERN_EXE");
    return exe ? std::filesystem::path(windows_edition::Widen(exe)) : std::filesystem::path();
}

void UsePatternProgram(const std::filesystem::path& exe) { ChosenProgram() = exe; }

std::filesystem::path UseEmptyLocalAppData(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    SetEnvironmentVariableW(L"LOCALAPPDATA", folder.c_str());
    // Only the path is returned; the Quillmere and printer-scales folders under it are not created
    // here.
    return folder / L"Quillmere" / L"printer-scales";
}

std::wstring PatternCommandLine(const std::vector<std::string>& arguments) {
    std::wstring commandLine = Quoted(PatternProgram().wstring());
    for (const std::string& argument : arguments) commandLine += L" " + Quoted(windows_edition::Widen(argument));
    return commandLine;
}

bool StartWithOutput(std::wstring commandLine, HANDLE out, HANDLE err, PROCESS_INFORMATION& started) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    // The command line is taken by value because CreateProcessW may write into its buffer. TRUE
    // passes the inheritable handles to the child.
    return CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started);
}

StartedProgram::StartedProgram(const std::vector<std::string>& arguments)
        : out_(TemporaryFile()), err_(TemporaryFile()) {
    std::wstring commandLine = PatternCommandLine(arguments);
    HANDLE out = Inheritable(out_);
    HANDLE err = Inheritable(err_);
    PROCESS_INFORMATION started{};
    // Under a loaded Wine a start is now and then refused at once; a second
    // try a moment later starts it, and a refusal of both is told.
    for (int attempt = 0; attempt < 2 && !process_; ++attempt) {
        if (attempt > 0) Sleep(500);
        if (StartWithOutput(commandLine, out, err, started)) {
            process_ = started.hProcess;
            // Only the process handle is kept; the thread handle is not needed.
            CloseHandle(started.hThread);
        } else {
            startError_ = GetLastError();
        }
    }
    // The child has its own copies by now. The files are read back by path in Finish, not through
    // these handles.
    CloseHandle(out);
    CloseHandle(err);
}

StartedProgram::~StartedProgram() {
    if (process_) {
        // Ended(0) only polls. A child still running is ended with exit code 99 before its files
        // are removed.
        if (!Ended(0)) TerminateProcess(process_, 99);
        CloseHandle(process_);
    }
    std::error_code ignored;
    std::filesystem::remove(out_, ignored);
    std::filesystem::remove(err_, ignored);
}

bool StartedProgram::Ended(DWORD milliseconds) const {
    return process_ && WaitForSingleObject(process_, milliseconds) == WAIT_OBJECT_0;
}

ProgramRun StartedProgram::Finish() {
    ProgramRun run;
    // 99 is the status both for a start that was refused and for a run that did not end within 60
    // s. In the second case Out and Err stay empty.
    run.Status = 99;
    if (!process_) {
        run.Err = "the program did not start: error " + std::to_string(startError_);
        return run;
    }
    if (!Ended(60000)) return run;
    GetExitCodeProcess(process_, &run.Status);
    run.Out = FileBytes(out_);
    run.Err = FileBytes(err_);
    return run;
}

ProgramRun RunPattern(const std::vector<std::string>& arguments) { return StartedProgram(arguments).Finish(); }

ProgramRun RunPatternIntoPipe(const std::vector<std::string>& arguments) {
    ProgramRun run;
    run.Status = 99;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE reading = nullptr, writing = nullptr;
    if (!CreatePipe(&reading, &writing, &inherit, 0)) return run;
    // The test's end is its own.
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    const std::filesystem::path errFile = TemporaryFile();
    HANDLE err = Inheritable(errFile);
    std::wstring commandLine = PatternCommandLine(arguments);
    PROCESS_INFORMATION started{};
    const bool ran = StartWithOutput(std::move(commandLine), writing, err, started);
    // This process's writing end must be closed. Otherwise ReadFile would never see the pipe's end
    // after the child exits, and the loop below would wait forever.
    CloseHandle(writing);
    CloseHandle(err);
    if (ran) {
        char chunk[4096];
        DWORD got = 0;
        while (ReadFile(reading, chunk, sizeof chunk, &got, nullptr) && got > 0) run.Out.append(chunk, got);
        // Status stays 99 if the child does not end within 60 s. The output read so far is still
        // returned.
        if (WaitForSingleObject(started.hProcess, 60000) == WAIT_OBJECT_0)
            GetExitCodeProcess(started.hProcess, &run.Status);
        CloseHandle(started.hProcess);
        CloseHandle(started.hThread);
    }
    CloseHandle(reading);
    run.Err = FileBytes(errFile);
    std::error_code ignored;
    std::filesystem::remove(errFile, ignored);
    return run;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // trunc replaces any earlier content, and binary writes the bytes without newline translation.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace quillmere::testing
