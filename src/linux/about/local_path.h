#pragma once

#include <QString>

namespace quillmere::linux_edition {

// A path in the registry's form as this platform names it: a backslash
// separates folders.
QString LocalPath(const QString& registryPath);

}  // namespace quillmere::linux_edition
