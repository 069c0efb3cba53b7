#pragma once

// The scale store's file system over the W functions: CreateDirectoryW with
// its parents, LockFileEx on the lock file, a read that takes disk files
// alone, and a file replaced whole (files/whole_file). No path is held in a
// buffer of fixed size, so a long one works or fails with the system's
// words; every error is GetLastError's, in FormatMessage's words.

#include "core/scales/scale_files.h"

namespace quillmere::windows_edition {

class Win32ScaleFiles final : public ScaleFiles {
public:
    bool MakeFolder(const std::string& folder, std::string& error) override;
    std::unique_ptr<HeldLock> Lock(const std::string& file, std::string& error) override;
    WholeFileRead ReadWhole(const std::string& file, std::size_t limit) const override;
    bool WriteWhole(const std::string& file, std::string_view bytes, std::string& error) override;
};

// The one the program's stores share: it holds nothing of its own.
Win32ScaleFiles& TheWin32ScaleFiles();

}  // namespace quillmere::windows_edition
