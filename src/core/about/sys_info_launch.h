#pragma once

#include "core/about/file_test.h"
#include "core/about/program_starter.h"
#include "core/about/registry.h"

namespace quillmere {

inline constexpr const char* kSysInfoPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSysInfoPathValue = "PATH";
inline constexpr const char* kSysInfoFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kSysInfoFolderValue = "MSINFO";
inline constexpr const char* kSysInfoFileName = "\\MSINFO32.EXE";

// Starts the system-information tool: the program that the first value
// names, or else MSINFO32.EXE in the folder that the second value names if
// that file is there. False when the tool was not started; the caller then
// tells the user (kSysInfoUnavailable).
bool LaunchSysInfo(Registry& registry, ProgramStarter& starter, const FileTest& files);

}  // namespace quillmere
