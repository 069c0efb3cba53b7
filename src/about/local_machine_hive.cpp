/*
 * Builds the in-memory registry that the About dialog reads. Its local-machine hive holds, under
 * the system-information path key, the first listed tool found as an executable. ProductRegistry
 * builds it once, and the startup function forces that build when the application starts.
 */
#include "about/local_machine_hive.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include "about/sys_info_launch.h"

namespace quillmere {

QStringList SystemInformationPrograms() {
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("lshw-gtk")};
}

// Programs are tried in list order, each across all folders, so an earlier program wins even if a
// later one sits in an earlier folder.
QString FindFirstProgram(const QStringList& programs, const QStringList& folders) {
    for (const QString& program : programs) {
        const QString found = QStandardPaths::findExecutable(program, folders);
        if (!found.isEmpty()) return found;
    }
    return {};
}

RegistryKey LocalMachineHive(const QString& sysInfoProgram) {
    RegistryKey hive;
    RegistryKey& key = hive.Key(kSysInfoPathKey);
    // With no tool found the key exists without the value, so reading it fails and LaunchSysInfo
    // falls back to the folder key.
    if (!sysInfoProgram.isEmpty())
        key.Set(kSysInfoPathValue, TextValue(QFile::encodeName(sysInfoProgram).toStdString()));
    return hive;
}

Registry& ProductRegistry() {
    static HiveRegistry registry(
        {{HKEY_LOCAL_MACHINE, LocalMachineHive(FindFirstProgram(SystemInformationPrograms()))}});
    return registry;
}

}  // namespace quillmere

// The hive stands for the machine as it was when the program started.
static void BuildProductRegistryAtStart() { quillmere::ProductRegistry(); }
Q_COREAPP_STARTUP_FUNCTION(BuildProductRegistryAtStart)
