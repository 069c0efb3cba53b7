/*
 * Tells whether a path, once LocalPath has made it local, names a visible ordinary file;
 * ProductFileTest shares one instance.
 */
#include "about/file_test.h"

#include <QFileInfo>

#include "about/local_path.h"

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
