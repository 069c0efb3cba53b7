#include "core/about/sys_info_launch.h"

#include <exception>
#include <string>

#include "core/about/key_value.h"

namespace quillmere {

bool LaunchSysInfo(Registry& registry, ProgramStarter& starter, const FileTest& files) {
    // Any failure on the way ends in the one message, so nothing may escape.
    try {
        std::string path;
        if (GetKeyValue(registry, kHkeyLocalMachine, kSysInfoPathKey, kSysInfoPathValue, path))
            return starter.Start(path, kShowNormal);
        if (!GetKeyValue(registry, kHkeyLocalMachine, kSysInfoFolderKey, kSysInfoFolderValue, path)) return false;
        const std::string program = path + kSysInfoFileName;
        if (!files.IsOrdinaryFile(program)) return false;
        return starter.Start(program, kShowNormal);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace quillmere
