#pragma once

#include <string>

namespace quillmere {

// Asks the file system whether a file is there; each edition has its own,
// and tests put a list in its place.
class FileTest {
public:
    virtual ~FileTest() = default;
    // True for an ordinary file that is not hidden; false for folders,
    // devices, pipes and names that do not exist. The path is ANSI, as the
    // registry gives it.
    virtual bool IsOrdinaryFile(const std::string& path) const = 0;
};

}  // namespace quillmere
