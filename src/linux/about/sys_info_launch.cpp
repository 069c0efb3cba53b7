/*
 * Starts the system information program, either from a full path read as one registry value, or
 * from a folder value with a file name appended, provided that file is an ordinary file. Returns
 * whether the program was started.
 */
#include "linux/about/sys_info_launch.h"

#include <exception>

#include "linux/about/key_value.h"

namespace quillmere {

bool LaunchSysInfo(Registry& registry, ProgramStarter& starter, const FileTest& files) {
    // Any failure on the way ends in the one message, so nothing may escape.
    try {
        QString path;
        if (GetKeyValue(registry, HKEY_LOCAL_MACHINE, QString::fromLatin1(kSysInfoPathKey),
                        QString::fromLatin1(kSysInfoPathValue), path))
            return starter.Start(path, kShowNormal);
        // Reached only when the full path could not be read; the folder value is then read into
        // the same string.
        if (!GetKeyValue(registry, HKEY_LOCAL_MACHINE, QString::fromLatin1(kSysInfoFolderKey),
                         QString::fromLatin1(kSysInfoFolderValue), path))
            return false;
        const QString program = path + QString::fromLatin1(kSysInfoFileName);
        if (!files.IsOrdinaryFile(program)) return false;
        return starter.Start(program, kShowNormal);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace quillmere
