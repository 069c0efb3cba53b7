#pragma once

#include <string>

#include "core/about/file_test.h"

namespace quillmere::linux_edition {

// The product form, on the machine's own file system; the path is in the
// local 8-bit encoding, backslashes standing for slashes.
class DiskFileTest final : public FileTest {
public:
    bool IsOrdinaryFile(const std::string& path) const override;
};

const FileTest& ProductFileTest();

}  // namespace quillmere::linux_edition
