/*
 * Reads the title and version numbers from the build data, and gives them to the running Qt
 * application as its name and version.
 */
#include "linux/toolkit/application_info.h"

#include <QCoreApplication>

#include "quillmere/build_info.h"

namespace quillmere::linux_edition::toolkit {

ApplicationInfo ReadApplicationInfo() {
    return {QString::fromUtf8(build_info::kTitle), build_info::kMajor, build_info::kMinor, build_info::kRevision};
}

void ApplyApplicationInfo() {
    QCoreApplication::setApplicationName(QString::fromUtf8(build_info::kTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3.%4")
                                                .arg(build_info::kMajor)
                                                .arg(build_info::kMinor)
                                                .arg(build_info::kBuild)
                                                .arg(build_info::kRevision));
}

}  // namespace quillmere::linux_edition::toolkit
