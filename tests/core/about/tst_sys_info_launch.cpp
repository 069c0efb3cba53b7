/*
 * Runs LaunchSysInfo against a table of registry states and checks what it starts. Each row fills
 * a fake local-machine hive with an optional path value under the first key and an optional folder
 * value under the second. It then checks the result, the command lines handed to a recording
 * starter, their show style, how many keys were opened and that every handle was closed. The rows
 * fix the order: the first key is read first, and the second is opened only when the first gives
 * no usable name, as the keysOpened of 1 or 2 shows.
 */
#include <optional>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "row_name.h"
#include "core/about/registry_hive.h"
#include "core/about/sys_info_launch.h"

using namespace quillmere;

namespace {

// Logs every Start call and its show style in order, and succeeds only for listed command lines,
// so a row can tell a failed start from no start at all.
class RecordingStarter final : public ProgramStarter {
public:
    explicit RecordingStarter(std::set<std::string> runnable) : runnable_(std::move(runnable)) {}
    bool Start(const std::string& commandLine, int showStyle) override {
        started.push_back(commandLine);
        styles.push_back(showStyle);
        return runnable_.contains(commandLine);
    }
    std::vector<std::string> started;
    std::vector<int> styles;

private:
    std::set<std::string> runnable_;
};

class ListedFiles final : public FileTest {
public:
    explicit ListedFiles(std::set<std::string> files) : files_(std::move(files)) {}
    bool IsOrdinaryFile(const std::string& path) const override { return files_.contains(path); }

private:
    std::set<std::string> files_;
};

const std::string kTool = "/usr/bin/hardinfo";
const std::string kFolder = "C:\\WINDOWS\\System32";
const std::string kFolderTool = "C:\\WINDOWS\\System32\\MSINFO32.EXE";

struct LaunchRow {
    const char* name;
    std::optional<std::string> pathValue;  // nothing: no such value
    DWORD pathType;
    std::optional<std::string> folderValue;  // nothing: no such value
    bool folderHoldsTool;
    bool launched;
    std::vector<std::string> started;
    int keysOpened;
};

void PrintTo(const LaunchRow& row, std::ostream* os) { *os << row.name; }

std::vector<LaunchRow> LaunchRows() {
    // The value's data carries a trailing NUL; the first row expects the command line without it.
    const std::string tool = kTool + '\0';
    return {
        {"first names the tool, second never read", tool, kRegSz, kFolder, true, true, {kTool}, 1},
        {"first names nothing, second not tried",
         std::string("/nowhere\0", 9),
         kRegSz,
         kFolder,
         true,
         false,
         {"/nowhere"},
         1},
        {"second folder holds the tool", std::nullopt, kRegSz, kFolder, true, true, {kFolderTool}, 2},
        {"second folder without the tool", std::nullopt, kRegSz, kFolder, false, false, {}, 2},
        {"neither value", std::nullopt, kRegSz, std::nullopt, false, false, {}, 2},
        {"first of type 2 starts the empty name", tool, kRegExpandSz, kFolder, true, false, {""}, 1},
        {"first with no data starts the empty name", "", kRegSz, kFolder, true, false, {""}, 1},
        {"first too long, second holds the tool",
         std::string(1025, 'x'),
         kRegSz,
         kFolder,
         true,
         true,
         {kFolderTool},
         2},
    };
}

class AboutSysInfoLaunch : public ::testing::TestWithParam<LaunchRow> {};

TEST_P(AboutSysInfoLaunch, StartsTheToolThatTheRegistryNames) {
    const LaunchRow& row = GetParam();
    RegistryKey machine;
    RegistryKey& first = machine.Key(kSysInfoPathKey);
    if (row.pathValue)
        first.Set(kSysInfoPathValue, RawValue(row.pathType, {row.pathValue->begin(), row.pathValue->end()}));
    RegistryKey& second = machine.Key(kSysInfoFolderKey);
    if (row.folderValue) second.Set(kSysInfoFolderValue, TextValue(*row.folderValue, false));
    HiveRegistry registry({{kHkeyLocalMachine, std::move(machine)}});
    // Both tools are runnable, so a launch fails only on another name, such as "/nowhere" or the
    // empty one.
    RecordingStarter starter({kTool, kFolderTool});
    ListedFiles files(row.folderHoldsTool ? std::set<std::string>{kFolderTool} : std::set<std::string>{});

    EXPECT_EQ(LaunchSysInfo(registry, starter, files), row.launched);
    EXPECT_EQ(starter.started, row.started);
    EXPECT_EQ(starter.styles, std::vector<int>(row.started.size(), kShowNormal));
    EXPECT_EQ(static_cast<int>(registry.RequestedAccess().size()), row.keysOpened);
    // Zero after every row, including those that start nothing.
    EXPECT_EQ(registry.OpenHandleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, AboutSysInfoLaunch, ::testing::ValuesIn(LaunchRows()),
                         quillmere::testing::RowName<LaunchRow>);

}  // namespace
