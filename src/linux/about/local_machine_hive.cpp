/*
 * Models the machine's local-machine registry root for the About dialog's System Info lookup.
 * SystemInformationPrograms lists candidate tools, and FindFirstProgram takes the first one found
 * on the search path. LocalMachineHive stores that tool's path under the sys-info key and value.
 * ProductRegistry returns one LocalMachineRegistry, which builds that hive only when a call first
 * needs it and rebuilds it at each fresh lookup.
 */
#include "linux/about/local_machine_hive.h"

#include <QFile>
#include <QStandardPaths>

#include <map>
#include <memory>

#include "core/about/sys_info_launch.h"

namespace quillmere::linux_edition {

QStringList SystemInformationPrograms() {
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("lshw-gtk")};
}

QString FindFirstProgram(const QStringList& programs, const QStringList& folders) {
    for (const QString& program : programs) {
        // With an empty folder list, findExecutable searches the PATH.
        const QString found = QStandardPaths::findExecutable(program, folders);
        if (!found.isEmpty()) return found;
    }
    return {};
}

RegistryKey LocalMachineHive(const QString& sysInfoProgram) {
    RegistryKey hive;
    RegistryKey& key = hive.Key(kSysInfoPathKey);
    if (!sysInfoProgram.isEmpty())
        key.Set(kSysInfoPathValue, TextValue(QFile::encodeName(sysInfoProgram).toStdString()));
    return hive;
}

namespace {

// Builds the hive afresh whenever a key is opened while none is open, that
// is at the start of each lookup; handles stay valid until they are closed.
class LocalMachineRegistry final : public Registry {
public:
    LONG RegOpenKeyExA(HKEY hKey, const char* lpSubKey, DWORD ulOptions, REGSAM samDesired, HKEY* phkResult) override {
        // Rebuilding replaces hive_ and drops the handles the old hive gave out, so it waits until
        // no handle is open.
        if (!hive_ || hive_->OpenHandleCount() == 0) Rebuild();
        return hive_->RegOpenKeyExA(hKey, lpSubKey, ulOptions, samDesired, phkResult);
    }
    LONG RegQueryValueExA(HKEY hKey, const char* lpValueName, DWORD* lpReserved, DWORD* lpType, BYTE* lpData,
                          DWORD* lpcbData) override {
        // A query or close with no hive yet still gets a freshly built one rather than a null
        // pointer.
        if (!hive_) Rebuild();
        return hive_->RegQueryValueExA(hKey, lpValueName, lpReserved, lpType, lpData, lpcbData);
    }
    LONG RegCloseKey(HKEY hKey) override {
        if (!hive_) Rebuild();
        return hive_->RegCloseKey(hKey);
    }

private:
    void Rebuild() {
        hive_ = std::make_unique<HiveRegistry>(std::map<HKEY, RegistryKey>{
            {kHkeyLocalMachine, LocalMachineHive(FindFirstProgram(SystemInformationPrograms()))}});
    }

    std::unique_ptr<HiveRegistry> hive_;
};

}  // namespace

Registry& ProductRegistry() {
    // Built on first use, so a run that never asks never searches the PATH.
    static LocalMachineRegistry registry;
    return registry;
}

}  // namespace quillmere::linux_edition
