/*
 * Tests the Linux side that decides which system information program to start. FindFirstProgram
 * picks the first name of SystemInformationPrograms found as a runnable file in the given folders.
 * LocalMachineHive turns such a path into the registry value read through kSysInfoPathKey and
 * kSysInfoPathValue, and ProductRegistry serves that value for the program on the current PATH.
 * Programs are faked as small shell scripts in temporary folders.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/about/key_value.h"
#include "core/about/sys_info_launch.h"
#include "linux/about/local_machine_hive.h"
#include "path_override.h"

using namespace quillmere;
using namespace quillmere::linux_edition;

namespace {

// Writes a small shell script and gives the owner execute permission only when runnable is set, so
// rows can tell a present file from a runnable one.
void MakeFile(const QString& path, bool runnable) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n");
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (runnable) permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
}

// Reads the path value through the std::string overload of GetKeyValue, converting through the
// local 8-bit encoding in both directions. The incoming text is passed in, so a caller can see
// whether a failed read cleared it.
bool ReadToolPath(Registry& registry, QString& path) {
    std::string value = path.toLocal8Bit().toStdString();
    const bool read = GetKeyValue(registry, kHkeyLocalMachine, kSysInfoPathKey, kSysInfoPathValue, value);
    path = QString::fromLocal8Bit(value.data(), static_cast<qsizetype>(value.size()));
    return read;
}

}  // namespace

class TestLocalMachineHive : public QObject {
    Q_OBJECT

private slots:
    void findFirstProgram_data() {
        QTest::addColumn<QStringList>("runnable");
        QTest::addColumn<QStringList>("notRunnable");
        QTest::addColumn<QString>("found");
        QTest::newRow("none installed") << QStringList{} << QStringList{} << QString();
        QTest::newRow("one installed") << QStringList{"kinfocenter"} << QStringList{} << QStringLiteral("kinfocenter");
        // The result follows the order of SystemInformationPrograms, not the order the files were
        // made, so the name earlier in that list wins.
        QTest::newRow("the earlier of two")
            << QStringList{"kinfocenter", "hardinfo"} << QStringList{} << QStringLiteral("hardinfo");
        // A file without execute permission counts as not installed, and the search goes on to the
        // next name.
        QTest::newRow("one that cannot run is passed over")
            << QStringList{"kinfocenter"} << QStringList{"hardinfo"} << QStringLiteral("kinfocenter");
        // Only names in SystemInformationPrograms are searched for; any other runnable file is
        // ignored.
        QTest::newRow("others are not looked for") << QStringList{"top"} << QStringList{} << QString();
    }
    void findFirstProgram() {
        QFETCH(QStringList, runnable);
        QFETCH(QStringList, notRunnable);
        QFETCH(QString, found);
        QTemporaryDir folder;
        for (const QString& name : runnable) MakeFile(folder.filePath(name), true);
        for (const QString& name : notRunnable) MakeFile(folder.filePath(name), false);
        const QString expected = found.isEmpty() ? QString() : folder.filePath(found);
        // The search is limited to the temporary folder, and a hit comes back as a full path
        // inside it.
        QCOMPARE(FindFirstProgram(SystemInformationPrograms(), {folder.path()}), expected);
    }

    void hiveNamesTheTool() {
        HiveRegistry registry({{kHkeyLocalMachine, LocalMachineHive(QStringLiteral("/usr/bin/hardinfo"))}});
        QString path;
        QVERIFY(ReadToolPath(registry, path));
        QCOMPARE(path, QStringLiteral("/usr/bin/hardinfo"));
    }

    void hiveWithoutToolHasNoValue() {
        // With no tool path the hive holds no value, so the read fails and the output is cleared.
        HiveRegistry registry({{kHkeyLocalMachine, LocalMachineHive(QString())}});
        QString path = QStringLiteral("x");
        QVERIFY(!ReadToolPath(registry, path));
        QCOMPARE(path, QString());
    }

    void productRegistryNamesTheToolOfThisMachine() {
        QString path;
        // Without a folder list, FindFirstProgram searches the real PATH, so this slot holds on
        // machines with or without a tool installed.
        const QString installed = FindFirstProgram(SystemInformationPrograms());
        QCOMPARE(ReadToolPath(ProductRegistry(), path), !installed.isEmpty());
        QCOMPARE(path, installed);
    }

    // Each lookup searches the PATH as it is then.
    void productRegistryFollowsThePath() {
        QTemporaryDir folder;
        // PathOverride points PATH at the empty temporary folder, so at first no tool is found.
        const PathOverride path(folder.path());
        QString found = QStringLiteral("x");
        QVERIFY(!ReadToolPath(ProductRegistry(), found));
        // Uses the last name of the list; creating and then removing that file flips the result
        // between reads, and the failed read clears the output again.
        const QString tool = folder.filePath(SystemInformationPrograms().last());
        MakeFile(tool, true);
        QVERIFY(ReadToolPath(ProductRegistry(), found));
        QCOMPARE(found, tool);
        QFile::remove(tool);
        QVERIFY(!ReadToolPath(ProductRegistry(), found));
        QCOMPARE(found, QString());
    }
};

QTEST_GUILESS_MAIN(TestLocalMachineHive)
#include "tst_local_machine_hive.moc"
