#pragma once

// The About dialog's other calls on Windows: starting a program with
// CreateProcessA, asking the file system about a file, and the link's
// FindWindowA and ShellExecuteA.

#include "core/about/file_test.h"
#include "core/about/module1_calls.h"
#include "core/about/program_starter.h"

namespace quillmere::windows_edition {

class Win32ProgramStarter final : public ProgramStarter {
public:
    bool Start(const std::string& commandLine, int showStyle) override;
};

class Win32FileTest final : public FileTest {
public:
    bool IsOrdinaryFile(const std::string& path) const override;
};

class Win32Module1Calls final : public Module1::Calls {
public:
    Module1::HWND FindWindowA(const char* lpClassName, const char* lpWindowName) override;
    Module1::HINSTANCE ShellExecuteA(Module1::HWND hwnd, const char* lpOperation, const char* lpFile,
                                     const char* lpParameters, const char* lpDirectory, int nShowCmd) override;
};

}  // namespace quillmere::windows_edition
