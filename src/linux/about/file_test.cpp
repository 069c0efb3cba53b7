#include "linux/about/file_test.h"

#include <QFileInfo>

#include "linux/about/local_path.h"

namespace quillmere {

bool DiskFileTest::IsOrdinaryFile(const QString& path) const {
    if (path.isEmpty()) return false;
    const QFileInfo info(LocalPath(path));
    return info.isFile() && !info.isHidden();
}

const FileTest& ProductFileTest() {
    static const DiskFileTest files;
    return files;
}

}  // namespace quillmere
