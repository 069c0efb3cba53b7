#pragma once

#include <QString>

namespace quillmere {

class FileTest {
public:
    virtual ~FileTest() = default;
    // True for an ordinary file that is not hidden; false for folders,
    // devices, pipes and names that do not exist.
    virtual bool IsOrdinaryFile(const QString& path) const = 0;
};

// The product form, on the machine's own file system.
class DiskFileTest final : public FileTest {
public:
    bool IsOrdinaryFile(const QString& path) const override;
};

const FileTest& ProductFileTest();

}  // namespace quillmere
