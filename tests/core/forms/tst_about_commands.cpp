/*
 * Drives the About dialog's commands over recorders: a view that logs every text and box, a
 * registry hive that holds the tool's path or lacks it, a starter that logs each command line, a
 * file test that finds no files, and link calls that log their arguments. Each test builds one
 * Dialog, calls one command, then compares the logs with what it or its row expects. Loading sets
 * four texts and touches nothing else. The System Info button starts the registered tool or shows
 * one box. The link looks for a window, then asks the shell to open the page. GetKeyValue reads
 * the hive's value.
 */
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "recording_form_view.h"
#include "row_name.h"
#include "core/about/registry_hive.h"
#include "core/about/sys_info_launch.h"
#include "core/forms/about_commands.h"
#include "core/forms/about_design.h"

using namespace quillmere;

namespace {

using RecordingView = quillmere::testing::RecordingFormView;

// Stands in for starting a program: it logs each call as "command line | show style" and answers
// every call with the one result given when it is built, so a row can make the tool start or fail.
class RecordingStarter final : public ProgramStarter {
public:
    explicit RecordingStarter(bool starts = true) : starts_(starts) {}
    bool Start(const std::string& commandLine, int showStyle) override {
        started.push_back(commandLine + " | " + std::to_string(showStyle));
        return starts_;
    }
    std::vector<std::string> started;

private:
    bool starts_;
};

// Every path tests as not an ordinary file, so each file check made during these tests comes out
// negative.
class NoFiles final : public FileTest {
public:
    bool IsOrdinaryFile(const std::string&) const override { return false; }
};

// Records the link's calls with their arguments, null ones as "(null)".
class RecordingCalls final : public Module1::Calls {
public:
    // By default no window is found (0) and the shell answers with success; each row of the link
    // table changes at most one of the two.
    RecordingCalls(Module1::HWND window = 0, Module1::HINSTANCE result = Module1::kShellExecuteSucceeded)
            : window_(window), result_(result) {}
    Module1::HWND FindWindowA(const char* lpClassName, const char* lpWindowName) override {
        calls.push_back("FindWindowA " + Shown(lpClassName) + " | " + Shown(lpWindowName));
        return window_;
    }
    Module1::HINSTANCE ShellExecuteA(Module1::HWND hwnd, const char* lpOperation, const char* lpFile,
                                     const char* lpParameters, const char* lpDirectory, int nShowCmd) override {
        // The window handle is logged in decimal by std::to_string, so a row's 0x5A10 appears as
        // 23056 in its expected line.
        calls.push_back("ShellExecuteA " + std::to_string(hwnd) + " | " + Shown(lpOperation) + " | " + Shown(lpFile) +
                        " | " + Shown(lpParameters) + " | " + Shown(lpDirectory) + " | " + std::to_string(nShowCmd));
        return result_;
    }
    std::vector<std::string> calls;

private:
    // A null argument logs as "(null)" while an empty text logs as nothing between the separators,
    // so a row can tell the two apart.
    static std::string Shown(const char* text) { return text == nullptr ? "(null)" : text; }
    Module1::HWND window_;
    Module1::HINSTANCE result_;
};

// The local-machine root gets the tool's path value only when a tool is given; with none the key
// is empty and a lookup finds no value. The hive is returned raw, and Dialog takes ownership of it
// in its unique_ptr.
HiveRegistry* ToolHive(const std::optional<std::string>& tool) {
    RegistryKey machine;
    if (tool) machine.Key(kSysInfoPathKey).Set(kSysInfoPathValue, TextValue(*tool));
    return new HiveRegistry({{kHkeyLocalMachine, std::move(machine)}});
}

// One loading of the dialog over recorders: the tool named by the first
// value (or none), a starter that starts or fails, no files, and the link's
// calls answered as given.
struct Dialog {
    explicit Dialog(const std::optional<std::string>& tool = std::nullopt, bool starterStarts = true,
                    Module1::HWND wordWindow = 0, Module1::HINSTANCE shellResult = Module1::kShellExecuteSucceeded)
            : registry(ToolHive(tool)), starter(starterStarts), calls(wordWindow, shellResult) {}

    // Members are built in declaration order, and commands comes last so that the view, registry,
    // starter, files and calls it is built over exist first; the tests' structured bindings list
    // all six in this same order.
    RecordingView view{AboutDesign()};
    std::unique_ptr<HiveRegistry> registry;
    RecordingStarter starter;
    NoFiles files;
    RecordingCalls calls;
    AboutCommands commands{view, *registry, starter, files, calls};
};

const std::string kDescription =
    "Written by Morvane\r\n\r\nInspired by \"Rolling Your Own Transitions\" in Tern Hollow Flight Notes, "
    "issue 47, May 12, 2004, the newsletter of Tern Hollow Rocketry.";

TEST(AboutCommandsLoad, SetsTheCaptionAndTheThreeTextsInOrder) {
    Dialog dialog;
    // A structured binding must name every member, so the names a test does not use are listed as
    // well.
    auto& [view, registry, starter, files, calls, commands] = dialog;
    commands.Form_Load();
    EXPECT_EQ(view.calls, (std::vector<std::string>{
                              "SetText frmAbout = About Quillmere",
                              "SetText lblVersion = Version 1.0.1",
                              "SetText lblTitle = Quillmere",
                              "SetText lblDescription = " + kDescription,
                          }));
    EXPECT_TRUE(starter.started.empty());
    EXPECT_TRUE(calls.calls.empty());
    // Loading starts nothing, makes no link calls and asks the registry for no access at all.
    EXPECT_EQ(registry->RequestedAccess().size(), 0u);
}

// A second loading shows the same texts again.
TEST(AboutCommandsLoad, LoadingTwiceShowsTheSameTexts) {
    Dialog dialog;
    auto& [view, registry, starter, files, calls, commands] = dialog;
    commands.Form_Load();
    // Copied before the log is cleared, so that the second loading is compared with the first one
    // alone.
    const std::vector<std::string> first = view.calls;
    view.calls.clear();
    commands.Form_Load();
    EXPECT_EQ(view.calls, first);
}

struct SysInfoRow {
    const char* name;
    std::optional<std::string> tool;  // the first value; nothing: no such value
    bool starterStarts;
    std::vector<std::string> started;
    std::vector<std::string> shown;
};

void PrintTo(const SysInfoRow& row, std::ostream* os) { *os << row.name; }

// The one box shown whenever the tool cannot be started: style 0, titled with the product's name.
const std::string kUnavailable = "ShowMessageBox System Information Is Unavailable At This Time | 0 | Quillmere";

class AboutCommandsSysInfo : public ::testing::TestWithParam<SysInfoRow> {};

TEST_P(AboutCommandsSysInfo, StartsTheToolOrSaysItCannot) {
    const SysInfoRow& row = GetParam();
    Dialog dialog(row.tool, row.starterStarts);
    auto& [view, registry, starter, files, calls, commands] = dialog;
    commands.cmdSysInfo_Click();
    EXPECT_EQ(starter.started, row.started);
    EXPECT_EQ(view.calls, row.shown);
    EXPECT_TRUE(calls.calls.empty());
    // Whether the tool starts or fails, the command leaves no registry key open.
    EXPECT_EQ(registry->OpenHandleCount(), 0u);
}

// Every start uses show style 1. When no value exists the starter is never called, although it
// would start. An empty value is still a value: it is tried as an empty command line (" | 1"), it
// fails, and the box follows.
INSTANTIATE_TEST_SUITE_P(
    Table, AboutCommandsSysInfo,
    ::testing::Values(
        SysInfoRow{"the tool starts, nothing is said", "/usr/bin/hardinfo", true, {"/usr/bin/hardinfo | 1"}, {}},
        SysInfoRow{
            "the named tool fails to start", "/usr/bin/hardinfo", false, {"/usr/bin/hardinfo | 1"}, {kUnavailable}},
        SysInfoRow{"no tool named anywhere", std::nullopt, true, {}, {kUnavailable}},
        SysInfoRow{"an empty name is tried and fails", "", false, {" | 1"}, {kUnavailable}}),
    quillmere::testing::RowName<SysInfoRow>);

// With the default Dialog, which registers no tool, StartSysInfo alone shows only the unavailable
// box, as the button does.
TEST(AboutCommandsSysInfoDirect, StartSysInfoIsTheButtonsWork) {
    Dialog dialog;
    auto& [view, registry, starter, files, calls, commands] = dialog;
    commands.StartSysInfo();
    EXPECT_EQ(view.calls, std::vector<std::string>{kUnavailable});
}

struct LinkRow {
    const char* name;
    Module1::HWND wordWindow;
    Module1::HINSTANCE shellResult;
    std::vector<std::string> calls;
};

void PrintTo(const LinkRow& row, std::ostream* os) { *os << row.name; }

class AboutCommandsLink : public ::testing::TestWithParam<LinkRow> {};

TEST_P(AboutCommandsLink, FindsTheOwnerThenOpensTheWebSite) {
    const LinkRow& row = GetParam();
    // No tool and a starter that would start; only the window found and the shell's answer change
    // from row to row.
    Dialog dialog(std::nullopt, true, row.wordWindow, row.shellResult);
    auto& [view, registry, starter, files, calls, commands] = dialog;
    commands.Label1_Click();
    EXPECT_EQ(calls.calls, row.calls);
    // What the shell answers is not looked at: nothing is said.
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(starter.started.empty());
}

const std::string kFindWord = "FindWindowA OPUSAPP | 0";

// All four rows expect the same two calls apart from the handle, so neither of the shell's two
// errors leads to any further call. The parameters argument logs as nothing rather than "(null)",
// so it is passed as an empty text, not as null.
INSTANTIATE_TEST_SUITE_P(
    Table, AboutCommandsLink,
    ::testing::Values(
        LinkRow{"no Word window, the page opens",
                0,
                Module1::kShellExecuteSucceeded,
                {kFindWord, "ShellExecuteA 0 | open | http://www.ternhollow-rocketry.example |  | C:\\ | 1"}},
        LinkRow{"Word's window owns the page",
                0x5A10,
                Module1::kShellExecuteSucceeded,
                {kFindWord, "ShellExecuteA 23056 | open | http://www.ternhollow-rocketry.example |  | C:\\ | 1"}},
        LinkRow{"no program for the page",
                0,
                Module1::kSeErrNoAssoc,
                {kFindWord, "ShellExecuteA 0 | open | http://www.ternhollow-rocketry.example |  | C:\\ | 1"}},
        LinkRow{"the page not found",
                0,
                Module1::kErrorFileNotFound,
                {kFindWord, "ShellExecuteA 0 | open | http://www.ternhollow-rocketry.example |  | C:\\ | 1"}}),
    quillmere::testing::RowName<LinkRow>);

struct GetKeyValueRow {
    const char* name;
    std::optional<std::string> tool;
    bool result;
    std::string keyVal;
};

void PrintTo(const GetKeyValueRow& row, std::ostream* os) { *os << row.name; }

class AboutCommandsGetKeyValue : public ::testing::TestWithParam<GetKeyValueRow> {};

TEST_P(AboutCommandsGetKeyValue, ReadsTheDialogsRegistry) {
    const GetKeyValueRow& row = GetParam();
    Dialog dialog(row.tool);
    auto& [view, registry, starter, files, calls, commands] = dialog;
    // The stale text shows that the out-parameter is always overwritten: with the path when it is
    // found, and with "" when it is missing.
    std::string KeyVal = "left from before";
    // The same key and value names that the System Info lookup reads, so the hive built for the
    // row is the one searched.
    EXPECT_EQ(commands.GetKeyValue(kHkeyLocalMachine, kSysInfoPathKey, kSysInfoPathValue, KeyVal), row.result);
    EXPECT_EQ(KeyVal, row.keyVal);
    EXPECT_EQ(registry->OpenHandleCount(), 0u);
    EXPECT_TRUE(view.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, AboutCommandsGetKeyValue,
                         ::testing::Values(GetKeyValueRow{"value present", "/usr/bin/hardinfo", true,
                                                          "/usr/bin/hardinfo"},
                                           GetKeyValueRow{"value missing", std::nullopt, false, ""}),
                         quillmere::testing::RowName<GetKeyValueRow>);

}  // namespace
