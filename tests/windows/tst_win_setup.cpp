// The setup program in a prefix of its own: run silently, as an
// administrator deploys it, what it installs, the Start-menu shortcut and
// the entry under Apps with their values, the installed program's window,
// and a silent uninstall that leaves nothing of ours and the user's data as
// it was; started as a user starts it, its licence page, and while the
// program runs, its question in the words of the program's own texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/row_name.h"
#include "core/setup/setup_texts.h"
#include "quillmere/build_info.h"
#include "windows/program_resources.h"
#include "windows/setup_fixture.h"

namespace quillmere::testing {
namespace {

namespace fs = std::filesystem;

constexpr ::DWORD kInstallTime = 120000;
constexpr ::DWORD kUninstallTime = 60000;

const std::wstring kTitle = Widened(build_info::kTitle);
const std::wstring kUninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + kTitle;

fs::path InstallFolder() { return fs::path(KnownFolder(FOLDERID_ProgramFiles)) / kTitle; }
fs::path ShortcutFile() { return fs::path(KnownFolder(FOLDERID_CommonPrograms)) / (kTitle + L".lnk"); }
fs::path ScalesFile() { return fs::path(KnownFolder(FOLDERID_LocalAppData)) / kTitle / L"printer-scales"; }
const char kScales[] = "# the user's own\nOffice 1.012 0.994\n";

// The files the package holds, as the build lists them, comma-separated.
std::vector<std::wstring> ShippedFiles() {
    std::vector<std::wstring> files;
    std::wstringstream list(FromEnvironment(L"QUILLMERE_SHIPPED_FILES"));
    for (std::wstring file; std::getline(list, file, L',');) files.push_back(file);
    return files;
}

bool RunSetup() { return RunAndWait(L"\"" + FromEnvironment(L"QUILLMERE_SETUP") + L"\" /S", kInstallTime) == 0u; }

// The uninstaller copies itself elsewhere, starts the copy and returns at
// once: done when its key, its folder and its shortcut are gone.
bool RunUninstall() {
    const std::optional<std::wstring> command = StringValue(kUninstallKey, L"UninstallString");
    if (!command || !RunAndWait(*command + L" /S", kUninstallTime)) return false;
    return WaitFor(
        [] { return !KeyExists(kUninstallKey) && !fs::exists(InstallFolder()) && !fs::exists(ShortcutFile()); },
        kUninstallTime);
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Installed once for the checks of what a setup made, and taken away after.
class WinSetupInstalled : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installed_ = RunSetup(); }
    static void TearDownTestSuite() { RunUninstall(); }
    void SetUp() override { ASSERT_TRUE(installed_) << "the silent setup failed or did not end"; }
    static bool installed_;
};
bool WinSetupInstalled::installed_ = false;

TEST_F(WinSetupInstalled, PutsTheFilesInTheProgramFolder) {
    std::set<std::wstring> found;
    for (const auto& entry : fs::directory_iterator(InstallFolder())) found.insert(entry.path().filename().wstring());
    const std::vector<std::wstring> shipped = ShippedFiles();
    std::set<std::wstring> expected(shipped.begin(), shipped.end());
    ASSERT_FALSE(expected.empty());
    expected.insert(L"Uninstall.exe");
    EXPECT_EQ(found, expected);
}

TEST_F(WinSetupInstalled, StartMenuShortcutStartsTheProgramWithItsIcon) {
    ASSERT_TRUE(fs::exists(ShortcutFile())) << ShortcutFile();
    const std::optional<Shortcut> shortcut = ReadShortcut(ShortcutFile().wstring());
    ASSERT_TRUE(shortcut.has_value()) << "not a shortcut";
    const fs::path program = InstallFolder() / L"quillmere.exe";
    std::error_code error;
    EXPECT_TRUE(fs::equivalent(shortcut->Target, program, error)) << shortcut->Target;
    EXPECT_TRUE(fs::equivalent(shortcut->IconFile, program, error)) << shortcut->IconFile;
    EXPECT_EQ(shortcut->IconIndex, 0);
}

struct ValueRow {
    std::string name;
    std::wstring value;  // the expected text
};

void PrintTo(const ValueRow& row, std::ostream* out) { *out << row.name; }

class WinSetupEntry : public WinSetupInstalled, public ::testing::WithParamInterface<ValueRow> {};

TEST_P(WinSetupEntry, HasItsValue) {
    const std::optional<std::wstring> value = StringValue(kUninstallKey, Widened(GetParam().name));
    ASSERT_TRUE(value.has_value()) << "no such value";
    EXPECT_EQ(*value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WinSetupEntry,
    ::testing::Values(ValueRow{"DisplayName", kTitle}, ValueRow{"DisplayVersion", Widened(build_info::kDisplayVersion)},
                      ValueRow{"Publisher", Widened(QUILLMERE_PUBLISHER)},
                      ValueRow{"DisplayIcon", (InstallFolder() / L"quillmere.exe").wstring()},
                      ValueRow{"UninstallString", L"\"" + (InstallFolder() / L"Uninstall.exe").wstring() + L"\""}),
    RowName<ValueRow>);

// Apps shows the size in KiB: that of the installed files, each rounded up.
TEST_F(WinSetupInstalled, EntryEstimatesTheInstalledSize) {
    std::uintmax_t kibibytes = 0;
    for (const std::wstring& file : ShippedFiles()) kibibytes += (fs::file_size(InstallFolder() / file) + 1023) / 1024;
    const std::optional<::DWORD> estimated = NumberValue(kUninstallKey, L"EstimatedSize");
    ASSERT_TRUE(estimated.has_value()) << "no EstimatedSize number";
    EXPECT_GE(*estimated, kibibytes * 99 / 100);
    EXPECT_LE(*estimated, kibibytes * 101 / 100 + 1);
}

// Explorer shows the setup program and its uninstaller with the rocket.
TEST_F(WinSetupInstalled, SetupAndUninstallerShowTheRocket) {
    for (const fs::path& program :
         {fs::path(FromEnvironment(L"QUILLMERE_SETUP")), InstallFolder() / L"Uninstall.exe"}) {
        const ProgramResources resources(program.wstring());
        ASSERT_TRUE(resources.Loaded()) << program;
        EXPECT_EQ(SidesAndDepths(resources.FirstIconGroup()), kRocketIconImages) << program;
    }
}

struct FoundWindow {
    ::DWORD process;
    HWND window = nullptr;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM found) {
    auto* search = reinterpret_cast<FoundWindow*>(found);
    ::DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // Form1 is owned by a hidden window of its own, which keeps it off the
    // taskbar: the one shown is the window.
    if (process != search->process || !IsWindowVisible(window)) return TRUE;
    search->window = window;
    return FALSE;
}

// Started from what the shortcut names, as the Start menu starts it.
TEST_F(WinSetupInstalled, InstalledProgramShowsItsWindow) {
    const std::optional<Shortcut> shortcut = ReadShortcut(ShortcutFile().wstring());
    ASSERT_TRUE(shortcut.has_value());
    std::wstring line = L"\"" + shortcut->Target + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    FoundWindow found{process.dwProcessId};
    EXPECT_TRUE(WaitFor([&] { return !EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&found)); }, 20000));
    if (found.window) {
        wchar_t caption[256] = {};
        GetWindowTextW(found.window, caption, 256);
        EXPECT_EQ(std::wstring(caption), kTitle);
        PostMessageW(found.window, WM_CLOSE, 0, 0);
    }
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 20000), WAIT_OBJECT_0) << "the program did not end on close";
    if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

// The installed program, started and its window shown for as long as the
// test holds it, then closed.
class RunningProgram {
public:
    explicit RunningProgram(const fs::path& exe) {
        std::wstring line = L"\"" + exe.wstring() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_))
            return;
        FoundWindow found{process_.dwProcessId};
        WaitFor([&] { return !EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&found)); }, 20000);
        window_ = found.window;
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram() {
        if (!process_.hProcess) return;
        if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess, 20000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    bool Shown() const { return window_ != nullptr; }

private:
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

::FILETIME WrittenAt(const fs::path& file) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
}

bool SameTime(const ::FILETIME& a, const ::FILETIME& b) {
    return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}

// While Quillmere runs, a silent setup or uninstall changes nothing and
// ends with a status that says so; the program can be replaced once closed.
class WinSetupWhileRunning : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installed_ = RunSetup(); }
    static void TearDownTestSuite() { RunUninstall(); }
    void SetUp() override { ASSERT_TRUE(installed_) << "the silent setup failed or did not end"; }
    static bool installed_;
};
bool WinSetupWhileRunning::installed_ = false;

TEST_F(WinSetupWhileRunning, AnUpgradeEndsWithAStatusAndChangesNothing) {
    const fs::path program = InstallFolder() / L"quillmere.exe";
    const ::FILETIME before = WrittenAt(program);
    const std::optional<std::wstring> version = StringValue(kUninstallKey, L"DisplayVersion");
    {
        const RunningProgram running(program);
        ASSERT_TRUE(running.Shown());
        const std::optional<::DWORD> status =
            RunAndWait(L"\"" + FromEnvironment(L"QUILLMERE_SETUP") + L"\" /S", kInstallTime);
        ASSERT_TRUE(status.has_value()) << "the setup did not end";
        EXPECT_EQ(*status, 2u);
        EXPECT_TRUE(SameTime(WrittenAt(program), before)) << "the running program was replaced";
        EXPECT_EQ(StringValue(kUninstallKey, L"DisplayVersion"), version);
    }
    // Closed, the same upgrade goes through, in the same place.
    EXPECT_TRUE(RunSetup());
    EXPECT_TRUE(fs::exists(program));
}

TEST_F(WinSetupWhileRunning, AnUninstallEndsWithAStatusAndTakesNothing) {
    const fs::path program = InstallFolder() / L"quillmere.exe";
    const std::optional<std::wstring> command = StringValue(kUninstallKey, L"UninstallString");
    ASSERT_TRUE(command.has_value());
    const RunningProgram running(program);
    ASSERT_TRUE(running.Shown());
    // Run where it is (_?=), so that its own status is the one seen.
    const std::optional<::DWORD> status = RunAndWait(*command + L" /S _?=" + InstallFolder().wstring(), kUninstallTime);
    ASSERT_TRUE(status.has_value()) << "the uninstaller did not end";
    EXPECT_EQ(*status, 2u);
    EXPECT_TRUE(fs::exists(program));
    EXPECT_TRUE(fs::exists(InstallFolder() / L"Uninstall.exe"));
    EXPECT_TRUE(fs::exists(ShortcutFile()));
    EXPECT_TRUE(KeyExists(kUninstallKey));
}

fs::path OtherFolder() { return fs::path(L"C:\\Quillmere Elsewhere") / kTitle; }

// Installed again into another folder: the first copy is taken away, the
// entry names the new one, and the next upgrade stays there.
class WinSetupElsewhere : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        installed_ = RunSetup();
        movedStatus_ = RunAndWait(L"\"" + FromEnvironment(L"QUILLMERE_SETUP") + L"\" /S /D=" + OtherFolder().wstring(),
                                  kInstallTime);
        firstLeft_ = fs::exists(InstallFolder());
        upgradedStatus_ = RunAndWait(L"\"" + FromEnvironment(L"QUILLMERE_SETUP") + L"\" /S", kInstallTime);
    }
    static void TearDownTestSuite() {
        const std::optional<std::wstring> command = StringValue(kUninstallKey, L"UninstallString");
        if (command) RunAndWait(*command + L" /S", kUninstallTime);
        WaitFor([] { return !KeyExists(kUninstallKey) && !fs::exists(OtherFolder()); }, kUninstallTime);
    }
    void SetUp() override { ASSERT_TRUE(installed_) << "the silent setup failed or did not end"; }
    static bool installed_;
    static std::optional<::DWORD> movedStatus_;
    static bool firstLeft_;
    static std::optional<::DWORD> upgradedStatus_;
};
bool WinSetupElsewhere::installed_ = false;
std::optional<::DWORD> WinSetupElsewhere::movedStatus_;
bool WinSetupElsewhere::firstLeft_ = true;
std::optional<::DWORD> WinSetupElsewhere::upgradedStatus_;

TEST_F(WinSetupElsewhere, TakesTheFirstCopyAway) {
    EXPECT_EQ(movedStatus_, std::optional<::DWORD>(0u));
    EXPECT_FALSE(firstLeft_) << "the first copy was left in " << InstallFolder();
    EXPECT_TRUE(fs::exists(OtherFolder() / L"quillmere.exe"));
    EXPECT_EQ(StringValue(kUninstallKey, L"InstallLocation"), std::optional<std::wstring>(OtherFolder().wstring()));
}

TEST_F(WinSetupElsewhere, TheNextUpgradeStaysInTheInstalledFolder) {
    EXPECT_EQ(upgradedStatus_, std::optional<::DWORD>(0u));
    EXPECT_FALSE(fs::exists(InstallFolder()));
    EXPECT_TRUE(fs::exists(OtherFolder() / L"quillmere.exe"));
}

// The windows of a process, children included, found by a test.
struct ProcessWindows {
    ::DWORD process;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectChild(HWND window, LPARAM collected) {
    reinterpret_cast<ProcessWindows*>(collected)->found.push_back(window);
    return TRUE;
}

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM collected) {
    auto* windows = reinterpret_cast<ProcessWindows*>(collected);
    ::DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == windows->process && IsWindowVisible(window)) {
        windows->found.push_back(window);
        EnumChildWindows(window, CollectChild, collected);
    }
    return TRUE;
}

std::vector<HWND> WindowsOf(::DWORD process) {
    ProcessWindows windows{process, {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&windows));
    return windows.found;
}

std::wstring TextOf(HWND window) {
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(
        static_cast<size_t>(SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

// The text of the first rich-edit control the setup shows: its licence.
std::wstring ShownLicence(::DWORD process) {
    for (HWND window : WindowsOf(process)) {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        if (_wcsnicmp(name, L"RichEdit", 8) == 0 && IsWindowVisible(window)) return TextOf(window);
    }
    return {};
}

std::vector<std::wstring> LicenceLines() {
    std::wifstream in(fs::path(FromEnvironment(L"QUILLMERE_LICENSE")));
    std::vector<std::wstring> lines;
    for (std::wstring line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// Started as a user starts it while the program runs, the setup asks for
// it to be closed in the words of the program's own texts; Cancel ends it
// with the status 2 and nothing replaced.
TEST_F(WinSetupWhileRunning, AUserIsAskedInTheProgramsWordsToCloseIt) {
    const fs::path program = InstallFolder() / L"quillmere.exe";
    const ::FILETIME before = WrittenAt(program);
    const RunningProgram running(program);
    ASSERT_TRUE(running.Shown());
    std::wstring line = L"\"" + FromEnvironment(L"QUILLMERE_SETUP") + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    // A message box: its text is the static control 0xFFFF.
    HWND question = nullptr;
    EXPECT_TRUE(WaitFor(
        [&] {
            for (HWND window : WindowsOf(process.dwProcessId)) {
                const bool topLevel = (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0;
                if (topLevel && GetDlgItem(window, 0xFFFF) && GetDlgItem(window, IDRETRY)) question = window;
            }
            return question != nullptr;
        },
        30000))
        << "no question with Retry while the program runs";
    if (question) {
        EXPECT_EQ(TextOf(GetDlgItem(question, 0xFFFF)), Widened(RunningProgramText(build_info::kTitle)));
        PostMessageW(GetDlgItem(question, IDCANCEL), BM_CLICK, 0, 0);
    }
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0) << "the setup did not end on Cancel";
    if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    ::DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    EXPECT_EQ(status, 2u);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_TRUE(SameTime(WrittenAt(program), before)) << "the running program was replaced";
}

// Started as a user starts it, the setup shows the licence after its
// welcome; cancelled there, it installs nothing.
TEST(WinSetupPages, ShowsTheLicenceAfterTheWelcome) {
    const std::vector<std::wstring> licence = LicenceLines();
    ASSERT_GE(licence.size(), 2u);
    std::wstring line = L"\"" + FromEnvironment(L"QUILLMERE_SETUP") + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    HWND setup = nullptr;
    EXPECT_TRUE(WaitFor(
        [&] {
            const std::vector<HWND> windows = WindowsOf(process.dwProcessId);
            setup = windows.empty() ? nullptr : windows.front();
            return setup && GetDlgItem(setup, IDOK) && IsWindowEnabled(GetDlgItem(setup, IDOK));
        },
        30000))
        << "no setup window with a Next button";
    EXPECT_EQ(ShownLicence(process.dwProcessId), L"") << "the licence before the welcome";
    if (setup) SendMessageW(GetDlgItem(setup, IDOK), BM_CLICK, 0, 0);
    std::wstring shown;
    EXPECT_TRUE(WaitFor([&] { return !(shown = ShownLicence(process.dwProcessId)).empty(); }, 10000))
        << "Next showed no licence";
    EXPECT_NE(shown.find(licence.front()), std::wstring::npos) << shown;
    EXPECT_NE(shown.find(licence.back()), std::wstring::npos) << shown;
    // Cancel, and Yes to the question whether to quit.
    if (setup) PostMessageW(GetDlgItem(setup, IDCANCEL), BM_CLICK, 0, 0);
    HWND question = nullptr;
    EXPECT_TRUE(WaitFor(
        [&] {
            for (HWND window : WindowsOf(process.dwProcessId)) {
                const bool topLevel = (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0;
                if (window != setup && topLevel && GetDlgItem(window, IDYES)) question = window;
            }
            return question != nullptr;
        },
        10000))
        << "Cancel asked nothing";
    if (question) PostMessageW(GetDlgItem(question, IDYES), BM_CLICK, 0, 0);
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0) << "the setup did not end on Cancel";
    if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_FALSE(fs::exists(InstallFolder()));
}

// The machine before any setup ran, with the user's remembered scales there
// from before, as the first thing the program does: every suite installs.
class PristineMachine : public ::testing::Environment {
public:
    void SetUp() override {
        fs::create_directories(ScalesFile().parent_path());
        std::ofstream(ScalesFile(), std::ios::binary) << kScales;
        survey_ = MachineSurvey();
    }
    static const std::set<std::wstring>& Survey() { return survey_; }

private:
    static std::set<std::wstring> survey_;
};
std::set<std::wstring> PristineMachine::survey_;
[[maybe_unused]] ::testing::Environment* const kPristineMachine =
    ::testing::AddGlobalTestEnvironment(new PristineMachine);

// Installed and uninstalled again: the machine as it was, the user's
// scales included.
class WinSetupRemoved : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        installed_ = RunSetup();
        surveyInstalled_ = MachineSurvey();
        removed_ = installed_ && RunUninstall();
        after_ = MachineSurvey();
    }
    void SetUp() override {
        ASSERT_TRUE(installed_) << "the silent setup failed or did not end";
        ASSERT_TRUE(removed_) << "the silent uninstall did not end, or left its key, folder or shortcut";
    }
    static bool installed_;
    static bool removed_;
    static std::set<std::wstring> surveyInstalled_;
    static std::set<std::wstring> after_;
};
bool WinSetupRemoved::installed_ = false;
bool WinSetupRemoved::removed_ = false;
std::set<std::wstring> WinSetupRemoved::surveyInstalled_;
std::set<std::wstring> WinSetupRemoved::after_;

std::wstring Listed(const std::set<std::wstring>& entries) {
    std::wstring text;
    for (const std::wstring& entry : entries) text += entry + L"\n";
    return text;
}

TEST_F(WinSetupRemoved, LeavesNoFileShortcutOrKeyOfOurs) {
    // The survey sees what the setup makes, so that it can see it stay.
    EXPECT_TRUE(surveyInstalled_.contains(KnownFolder(FOLDERID_ProgramFiles) + L": " + kTitle));
    EXPECT_TRUE(surveyInstalled_.contains(KnownFolder(FOLDERID_CommonPrograms) + L": " + kTitle + L".lnk"));
    EXPECT_TRUE(surveyInstalled_.contains(L"HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall: " + kTitle));
    const std::set<std::wstring>& before = PristineMachine::Survey();
    std::set<std::wstring> added;
    for (const std::wstring& entry : after_) {
        if (!before.contains(entry)) added.insert(entry);
    }
    std::set<std::wstring> removed;
    for (const std::wstring& entry : before) {
        if (!after_.contains(entry)) removed.insert(entry);
    }
    EXPECT_TRUE(added.empty()) << "left behind:\n" << Listed(added);
    EXPECT_TRUE(removed.empty()) << "taken away:\n" << Listed(removed);
}

TEST_F(WinSetupRemoved, KeepsTheUsersRememberedScales) { EXPECT_EQ(Contents(ScalesFile()), kScales); }

}  // namespace
}  // namespace quillmere::testing
