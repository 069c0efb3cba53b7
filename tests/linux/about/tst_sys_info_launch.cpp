/*
 * Tests LaunchSysInfo, which looks in two registry places for the system information tool and
 * starts what it finds. It reads the path value under kSysInfoPathKey and, if that read fails, the
 * folder value under kSysInfoFolderKey. It then asks whether the folder holds the tool file before
 * starting it. Starting and file tests go through the ProgramStarter and FileTest interfaces,
 * replaced here by recording classes, while the HiveRegistry counts the keys opened and the
 * handles left open.
 */
#include <QSet>
#include <QTest>

#include "linux/about/registry_hive.h"
#include "linux/about/sys_info_launch.h"

using namespace quillmere;

namespace {

// Records every command line and show style it is given, and reports a start only for names in its
// runnable set, so a row can make a start fail.
class RecordingStarter final : public ProgramStarter {
public:
    explicit RecordingStarter(QSet<QString> runnable) : runnable_(std::move(runnable)) {}
    bool Start(const QString& commandLine, int showStyle) override {
        started.append(commandLine);
        styles.append(showStyle);
        return runnable_.contains(commandLine);
    }
    QStringList started;
    QList<int> styles;

private:
    QSet<QString> runnable_;
};

// Reports a path as an ordinary file only when it is in the given set, so a row decides whether
// the folder holds the tool.
class ListedFiles final : public FileTest {
public:
    explicit ListedFiles(QSet<QString> files) : files_(std::move(files)) {}
    bool IsOrdinaryFile(const QString& path) const override { return files_.contains(path); }

private:
    QSet<QString> files_;
};

const QString kTool = QStringLiteral("/usr/bin/hardinfo");
const QString kFolder = QStringLiteral("C:\\WINDOWS\\System32");
// The tool path expected from the folder value: the folder, a backslash and the file name.
const QString kFolderTool = QStringLiteral("C:\\WINDOWS\\System32\\MSINFO32.EXE");

}  // namespace

class TestSysInfoLaunch : public QObject {
    Q_OBJECT

private slots:
    void launch_data() {
        QTest::addColumn<QByteArray>("pathValue");      // null: no such value
        QTest::addColumn<DWORD>("pathType");
        QTest::addColumn<QByteArray>("folderValue");    // null: no such value
        QTest::addColumn<bool>("folderHoldsTool");
        QTest::addColumn<bool>("launched");
        QTest::addColumn<QStringList>("started");
        QTest::addColumn<int>("keysOpened");

        // Both values are stored with a closing zero, as registry text usually is.
        const QByteArray tool = kTool.toLatin1() + '\0';
        const QByteArray folder = kFolder.toLatin1() + '\0';
        QTest::newRow("first names the tool, second never read")
            << tool << REG_SZ << folder << true << true << QStringList{kTool} << 1;
        // Once the path value is read, its start result is final: a failed start does not fall
        // back to the folder value.
        QTest::newRow("first names nothing, second not tried")
            << QByteArray("/nowhere\0", 9) << REG_SZ << folder << true << false << QStringList{"/nowhere"} << 1;
        QTest::newRow("second folder holds the tool")
            << QByteArray() << REG_SZ << folder << true << true << QStringList{kFolderTool} << 2;
        QTest::newRow("second folder without the tool")
            << QByteArray() << REG_SZ << folder << false << false << QStringList{} << 2;
        QTest::newRow("neither value") << QByteArray() << REG_SZ << QByteArray() << false << false << QStringList{} << 2;
        // A type 2 path value reads as success but leaves the starting text empty, so the empty
        // name is started, and that start fails.
        QTest::newRow("first of type 2 starts the empty name")
            << tool << REG_EXPAND_SZ << folder << true << false << QStringList{QString()} << 1;
        // QByteArray("") is empty but not null, so the value exists with no data; the read
        // succeeds with empty text.
        QTest::newRow("first with no data starts the empty name")
            << QByteArray("") << REG_SZ << folder << true << false << QStringList{QString()} << 1;
        // At 1025 bytes the path read fails, so the folder value is used instead.
        QTest::newRow("first too long, second holds the tool")
            << QByteArray(1025, 'x') << REG_SZ << folder << true << true << QStringList{kFolderTool} << 2;
    }
    void launch() {
        QFETCH(QByteArray, pathValue);
        QFETCH(DWORD, pathType);
        QFETCH(QByteArray, folderValue);
        QFETCH(bool, folderHoldsTool);
        QFETCH(bool, launched);
        QFETCH(QStringList, started);
        QFETCH(int, keysOpened);

        RegistryKey machine;
        RegistryKey& first = machine.Key(kSysInfoPathKey);
        // A null pathValue leaves the value out, while an empty one stores a value with no data.
        if (!pathValue.isNull()) first.Set(kSysInfoPathValue, RawValue(pathType, {pathValue.begin(), pathValue.end()}));
        RegistryKey& second = machine.Key(kSysInfoFolderKey);
        if (!folderValue.isNull()) second.Set(kSysInfoFolderValue, TextValue(folderValue.constData(), false));
        HiveRegistry registry({{HKEY_LOCAL_MACHINE, std::move(machine)}});
        RecordingStarter starter({kTool, kFolderTool});
        ListedFiles files(folderHoldsTool ? QSet<QString>{kFolderTool} : QSet<QString>{});

        QCOMPARE(LaunchSysInfo(registry, starter, files), launched);
        QCOMPARE(starter.started, started);
        QCOMPARE(starter.styles, QList<int>(started.size(), kShowNormal));
        // RequestedAccess keeps one entry per key opened, so its size counts how many of the two
        // keys were read.
        QCOMPARE(static_cast<int>(registry.RequestedAccess().size()), keysOpened);
        QCOMPARE(registry.OpenHandleCount(), 0u);
    }
};

QTEST_GUILESS_MAIN(TestSysInfoLaunch)
#include "tst_sys_info_launch.moc"
