#pragma once

// The application's title and version numbers, read from the build data.

#include <QString>

namespace quillmere::linux_edition::toolkit {

struct ApplicationInfo {
    QString title;  // "Quillmere"
    int majorVersion = 0;
    int minorVersion = 0;
    int revision = 0;
};

ApplicationInfo ReadApplicationInfo();

// Gives the running application its name and version, so that Qt's own
// windows and messages carry them too.
void ApplyApplicationInfo();

}  // namespace quillmere::linux_edition::toolkit
