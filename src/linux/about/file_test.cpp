/*
 * Tests a registry-style path against the local disk: only an existing, non-hidden regular file
 * passes, and one shared tester serves the product.
 */
#include "linux/about/file_test.h"

#include <QFileInfo>

#include "linux/about/local_path.h"

namespace quillmere::linux_edition {

bool DiskFileTest::IsOrdinaryFile(const std::string& path) const {
    if (path.empty()) return false;
    const QFileInfo info(LocalPath(QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()))));
    return info.isFile() && !info.isHidden();
}

const FileTest& ProductFileTest() {
    static const DiskFileTest files;
    return files;
}

}  // namespace quillmere::linux_edition
