#pragma once

// The scale store's file system over POSIX: mkdir with its parents, flock on
// the lock file, a read that never blocks on a FIFO or a device, and files
// replaced whole (linux/files/whole_file.h). Errors in strerror's words.

#include "core/scales/scale_files.h"

namespace quillmere::linux_edition {

class PosixScaleFiles final : public ScaleFiles {
public:
    bool MakeFolder(const std::string& folder, std::string& error) override;
    std::unique_ptr<HeldLock> Lock(const std::string& file, std::string& error) override;
    WholeFileRead ReadWhole(const std::string& file, std::size_t limit) const override;
    bool WriteWhole(const std::string& file, std::string_view bytes, std::string& error) override;
};

// The one the program's stores share: it holds nothing of its own.
PosixScaleFiles& ThePosixScaleFiles();

}  // namespace quillmere::linux_edition
