/*
 * Converts registry-style paths to native ones: backslashes become slashes, then Qt applies native
 * separators.
 */
#include "linux/about/local_path.h"

#include <QDir>

namespace quillmere::linux_edition {

QString LocalPath(const QString& registryPath) {
    QString path = registryPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::toNativeSeparators(path);
}

}  // namespace quillmere::linux_edition
