// quillmere-pattern.exe's scale commands under Wine, on the tests' CUPS
// queues as Windows printers: what each command says, its exit status, and
// what it leaves in the store; its refusals; its help and version; a CRLF
// file's other lines kept; and a change that waits for another's lock. The
// store as Windows users keep it: saved by Notepad with a BOM or as UTF-16,
// under a long LOCALAPPDATA, at a folder that cannot be made, and printers
// named in other letters beyond ASCII.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/exporter/export_arguments.h"
#include "core/row_name.h"
#include "quillmere/build_info.h"
#include "windows/pattern_program.h"
#include "windows/toolkit/system_text.h"
#include "windows/toolkit/wide_text.h"
#include "windows/wait_for.h"

namespace quillmere::testing {
namespace {

std::filesystem::path Scratch(const wchar_t* name) {
    const char* base = std::getenv("QUILLMERE_SCALE_FOLDERS");
    return std::filesystem::path(base ? windows_edition::Widen(base) : std::wstring(L".")) / name;
}

constexpr const char* kTry = "Try quillmere-pattern --help.\n";

struct CommandRow {
    std::string name;
    std::vector<std::string> arguments;
    DWORD status;
    std::string out, err;
};

void PrintTo(const CommandRow& row, std::ostream* out) { *out << row.name; }

// One store through the rows, in their order: each row sees what the rows
// before it remembered.
const std::vector<CommandRow> kStoreRows = {
    {"show with none", {"--show-scale"}, 0, "No printer's scale is remembered.\n", ""},
    {"remember for the default printer",
     {"--remember-scale", "--scale-x", "1.012", "--scale-y", "0.994"},
     0,
     "Remembered --scale-x 1.012 --scale-y 0.994 for printer capture.\n",
     ""},
    {"remember for a named printer in other letters",
     {"--remember-scale", "--scale-x=1.05", "--scale-y=0.95", "--printer", "PAUSED"},
     0,
     "Remembered --scale-x 1.05 --scale-y 0.95 for printer paused.\n",
     ""},
    {"show marks the default printer",
     {"--show-scale"},
     0,
     "capture: --scale-x 1.012 --scale-y 0.994 (the default printer)\npaused: --scale-x 1.05 --scale-y 0.95\n",
     ""},
    {"remember again replaces",
     {"--remember-scale", "--scale-y", "0.5", "--scale-x", "2"},
     0,
     "Remembered --scale-x 2 --scale-y 0.5 for printer capture.\n",
     ""},
    {"forget a named printer",
     {"--forget-scale", "--printer", "paused"},
     0,
     "Forgot the scale of printer paused.\n",
     ""},
    {"forget it again",
     {"--forget-scale", "--printer", "paused"},
     0,
     "No scale was remembered for printer paused.\n",
     ""},
    {"forget a printer that is gone",
     {"--forget-scale", "--printer", "gone"},
     0,
     "No scale was remembered for printer gone.\n",
     ""},
    {"remember for a printer that is not there",
     {"--remember-scale", "--scale-x", "1", "--scale-y", "1", "--printer", "nosuch"},
     3,
     "",
     "quillmere-pattern: there is no printer nosuch\n"},
    {"show after them", {"--show-scale"}, 0, "capture: --scale-x 2 --scale-y 0.5 (the default printer)\n", ""},
    {"forget the default printer", {"--forget-scale"}, 0, "Forgot the scale of printer capture.\n", ""},
    {"show with none again", {"--show-scale"}, 0, "No printer's scale is remembered.\n", ""},
};

// Refused before anything is read or written.
const std::vector<CommandRow> kRefusedRows = {
    {"factor above 2",
     {"--remember-scale", "--scale-x", "3", "--scale-y", "1"},
     2,
     "",
     "quillmere-pattern: --scale-x needs a factor from 0.5 to 2, such as 1.012, not \"3\"\n" + std::string(kTry)},
    {"factor not a number",
     {"--remember-scale", "--scale-x", "1", "--scale-y", "1,01"},
     2,
     "",
     "quillmere-pattern: --scale-y needs a factor from 0.5 to 2, such as 1.012, not \"1,01\"\n" + std::string(kTry)},
    {"remember without both factors",
     {"--remember-scale", "--scale-x", "1"},
     2,
     "",
     "quillmere-pattern: --remember-scale needs both --scale-x and --scale-y\n" + std::string(kTry)},
    {"show for one printer",
     {"--show-scale", "--printer", "capture"},
     2,
     "",
     "quillmere-pattern: --show-scale lists every printer: it takes no --printer\n" + std::string(kTry)},
    {"wait is unknown",
     {"--calibrate", "--print", "--wait"},
     2,
     "",
     "quillmere-pattern: unknown option --wait\n" + std::string(kTry)},
    {"calibrate without where",
     {"--calibrate"},
     2,
     "",
     "quillmere-pattern: say where the pattern goes: -o FILE or --print\n" + std::string(kTry)},
    {"nothing at all", {}, 2, "", "quillmere-pattern: D1, D2 and L are needed: D1 is missing\n" + std::string(kTry)},
    {"version", {"--version"}, 0, "quillmere-pattern " + std::string(build_info::kDisplayVersion) + "\n", ""},
    {"help", {"--help"}, 0, UsageText(ExporterEdition::Windows), ""},
    {"short help", {"-h"}, 0, UsageText(ExporterEdition::Windows), ""},
    {"help as cmd.exe asks for it", {"/?"}, 0, UsageText(ExporterEdition::Windows), ""},
};

void ExpectRun(const CommandRow& row) {
    const ProgramRun run = RunPattern(row.arguments);
    EXPECT_EQ(run.Status, row.status);
    EXPECT_EQ(run.Out, row.out);
    EXPECT_EQ(run.Err, row.err);
}

TEST(WinPatternScales, TheCommandsChangeAndShowTheStoreRowByRow) {
    ASSERT_FALSE(PatternProgram().empty());
    const std::filesystem::path file = UseEmptyLocalAppData(Scratch(L"commands"));
    for (const CommandRow& row : kStoreRows) {
        SCOPED_TRACE(row.name);
        ExpectRun(row);
    }
    // Written whole each time: nothing beside the file and its lock.
    std::set<std::wstring> names;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        names.insert(entry.path().filename().wstring());
    EXPECT_EQ(names, (std::set<std::wstring>{L"printer-scales", L"printer-scales.lock"}));
}

class WinPatternRefusal : public ::testing::TestWithParam<CommandRow> {};

TEST_P(WinPatternRefusal, SaysWhatAndEndsWithItsStatus) {
    const std::filesystem::path file = UseEmptyLocalAppData(Scratch(L"refused"));
    ExpectRun(GetParam());
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
}

INSTANTIATE_TEST_SUITE_P(Rows, WinPatternRefusal, ::testing::ValuesIn(kRefusedRows), RowName<CommandRow>);

// The options that --help lists, each one once, are the Windows program's:
// the Linux program's but --wait.
TEST(WinPatternScales, HelpListsTheWindowsOptionsAlone) {
    const ProgramRun run = RunPattern({"--help"});
    std::set<std::string> listed;
    std::istringstream lines(run.Out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  -", 0) != 0) continue;
        listed.insert(line.substr(2, line.find(' ', 2) - 2));
    }
    EXPECT_EQ(listed,
              (std::set<std::string>{"-o", "--print", "--printer", "--paper", "--roll", "--unit", "--pieces",
                                     "--thickness", "--tab", "--marks", "--calibrate", "--scale-x", "--scale-y",
                                     "--remember-scale", "--forget-scale", "--show-scale", "-h,", "--version"}));
    for (const char* usage :
         {"D1 D2 L (-o FILE | --print) [options]", "--calibrate (-o FILE | --print)",
          "--remember-scale --scale-x F --scale-y F [--printer NAME]", "--forget-scale [--printer NAME]",
          "--show-scale", "--wait, which follows a printed job to its end, is the Linux program's alone."})
        EXPECT_NE(run.Out.find(usage), std::string::npos) << usage;
}

TEST(WinPatternScales, ACrlfFileKeepsItsCommentAndItsBadLineWhenAnotherPrinterIsRemembered) {
    const std::filesystem::path file = UseEmptyLocalAppData(Scratch(L"crlf"));
    WriteBytes(file, "# printer scale-x scale-y\r\nOffice Laser 1.01 0.99\r\nnot a scale line\r\n");
    const ProgramRun run = RunPattern({"--remember-scale", "--scale-x", "1.02", "--scale-y", "0.98"});
    EXPECT_EQ(run.Status, 0u);
    EXPECT_EQ(run.Out, "Remembered --scale-x 1.02 --scale-y 0.98 for printer capture.\n");
    EXPECT_EQ(
        run.Err.rfind("quillmere-pattern: ignored in " + windows_edition::Narrow(file.wstring()) + ": line 3: ", 0), 0u)
        << run.Err;
    EXPECT_EQ(FileBytes(file),
              "# printer scale-x scale-y\r\nOffice Laser 1.01 0.99\r\nnot a scale line\r\ncapture 1.02 0.98\r\n");
    const ProgramRun shown = RunPattern({"--show-scale"});
    EXPECT_EQ(shown.Out,
              "Office Laser: --scale-x 1.01 --scale-y 0.99\ncapture: --scale-x 1.02 --scale-y 0.98 (the default "
              "printer)\n");
}

// Another run holds the lock and changes the file meanwhile: the change
// waits for it, then reads what it left, and keeps both.
TEST(WinPatternScales, ARememberWaitsForTheLockAndKeepsTheOtherChange) {
    const std::filesystem::path file = UseEmptyLocalAppData(Scratch(L"locked"));
    WriteBytes(file, "Office 1.1 1.1\n");
    const std::wstring lockName = file.wstring() + L".lock";
    HANDLE lock = CreateFileW(lockName.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    OVERLAPPED whole{};
    ASSERT_TRUE(LockFileEx(lock, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole));

    StartedProgram remember({"--remember-scale", "--scale-x", "0.9", "--scale-y", "1.1"});
    ASSERT_TRUE(remember.Started());
    EXPECT_FALSE(remember.Ended(2000)) << "it did not wait for the lock";
    EXPECT_EQ(FileBytes(file), "Office 1.1 1.1\n");
    WriteBytes(file, "Office 1.1 1.1\nHome 1.2 0.8\n");
    UnlockFileEx(lock, 0, 1, 0, &whole);
    CloseHandle(lock);

    const ProgramRun run = remember.Finish();
    EXPECT_EQ(run.Status, 0u);
    EXPECT_EQ(run.Out, "Remembered --scale-x 0.9 --scale-y 1.1 for printer capture.\n");
    EXPECT_EQ(FileBytes(file), "Office 1.1 1.1\nHome 1.2 0.8\ncapture 0.9 1.1\n");
}

// Notepad's "UTF-8 with BOM", "Unicode" and "Unicode big endian" (UTF-16 LE
// and BE with their marks).
struct EncodingRow {
    std::string name;
    std::function<std::string(const std::string&)> Encode;
};

void PrintTo(const EncodingRow& row, std::ostream* out) { *out << row.name; }

std::string Utf16(const std::string& utf8, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const wchar_t unit : windows_edition::Widen(utf8)) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

const EncodingRow kEncodingRows[] = {
    {"UTF-8 with BOM", [](const std::string& text) { return "\xEF\xBB\xBF" + text; }},
    {"Unicode", [](const std::string& text) { return Utf16(text, false); }},
    {"Unicode big endian", [](const std::string& text) { return Utf16(text, true); }},
};

class WinPatternStoreEncoding : public ::testing::TestWithParam<EncodingRow> {};

// The first line names its printer, and the change is written back in the
// file's own encoding, in place of that line.
TEST_P(WinPatternStoreEncoding, IsReadAndWrittenBackAsNotepadSavedIt) {
    const EncodingRow& row = GetParam();
    const std::filesystem::path file = UseEmptyLocalAppData(Scratch(L"encoded"));
    WriteBytes(file, row.Encode("capture 1.01 0.99\r\nOffice Laser 1 1\r\n"));
    ExpectRun({"show reads the first line",
               {"--show-scale"},
               0,
               "Office Laser: --scale-x 1 --scale-y 1\ncapture: --scale-x 1.01 --scale-y 0.99 (the default printer)\n",
               ""});
    ExpectRun({"remember replaces it",
               {"--remember-scale", "--scale-x", "1.02", "--scale-y", "0.98"},
               0,
               "Remembered --scale-x 1.02 --scale-y 0.98 for printer capture.\n",
               ""});
    EXPECT_EQ(FileBytes(file), row.Encode("capture 1.02 0.98\r\nOffice Laser 1 1\r\n"));
    ExpectRun({"forget removes it", {"--forget-scale"}, 0, "Forgot the scale of printer capture.\n", ""});
    EXPECT_EQ(FileBytes(file), row.Encode("Office Laser 1 1\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Rows, WinPatternStoreEncoding, ::testing::ValuesIn(kEncodingRows), RowName<EncodingRow>);

// A LOCALAPPDATA longer than MAX_PATH: each change works, or says that the
// file cannot be written; none ends otherwise.
TEST(WinPatternScales, ALongLocalAppDataWorksOrCannotWrite) {
    std::filesystem::path folder = Scratch(L"long");
    while (folder.wstring().size() < 280) folder /= L"a-folder-of-the-user-s-profile";
    ASSERT_GE(folder.wstring().size(), 280u);
    // The folders are kept from run to run, the store emptied: the
    // runtime's remove_all does not come back from a path this long under
    // Wine.
    std::filesystem::create_directories(folder);
    SetEnvironmentVariableW(L"LOCALAPPDATA", folder.c_str());
    const std::filesystem::path file = folder / L"Quillmere" / L"printer-scales";
    for (const std::wstring& name : {file.wstring(), file.wstring() + L".lock"}) DeleteFileW(name.c_str());
    const std::string cannotWrite = "quillmere-pattern: cannot write " + windows_edition::Narrow(file.wstring()) + ": ";
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--remember-scale", "--scale-x", "1.02", "--scale-y", "0.98"},
          std::vector<std::string>{"--forget-scale"}}) {
        SCOPED_TRACE(arguments.front());
        const ProgramRun run = RunPattern(arguments);
        if (run.Status == 0) {
            EXPECT_EQ(run.Err, "");
            EXPECT_EQ(FileBytes(file).find("capture 1.02 0.98") != std::string::npos, arguments.size() > 1);
        } else {
            EXPECT_EQ(run.Status, 3u);
            EXPECT_EQ(run.Err.rfind(cannotWrite, 0), 0u) << run.Err;
        }
    }
}

// The folder's error in the words of the error that happened: the one that
// CreateDirectoryW itself meets there (sysfs refuses with EPERM, or EROFS
// where it is mounted read-only, and Wine tells them apart).
struct FolderRow {
    std::string name;
    std::function<std::wstring()> LocalAppData;  // made as the row needs it
};

void PrintTo(const FolderRow& row, std::ostream* out) { *out << row.name; }

const FolderRow kFolderRows[] = {
    // sysfs takes no new folder from anyone, the superuser included.
    {"LOCALAPPDATA read-only", [] { return std::wstring(L"Z:\\sys\\kernel"); }},
    {"LOCALAPPDATA a file",
     [] {
         const std::filesystem::path file =
             UseEmptyLocalAppData(Scratch(L"a-file")).parent_path().parent_path() / L"local-app-data";
         WriteBytes(file, "");
         return file.wstring();
     }},
};

class WinPatternFolderError : public ::testing::TestWithParam<FolderRow> {};

TEST_P(WinPatternFolderError, IsSaidInTheSystemsWords) {
    const std::wstring localAppData = GetParam().LocalAppData();
    const std::wstring folder = localAppData + L"\\Quillmere";
    ASSERT_FALSE(CreateDirectoryW(folder.c_str(), nullptr)) << "the folder could be made";
    const DWORD error = GetLastError();
    SetEnvironmentVariableW(L"LOCALAPPDATA", localAppData.c_str());
    const ProgramRun run = RunPattern({"--remember-scale", "--scale-x", "1.02", "--scale-y", "0.98"});
    EXPECT_EQ(run.Status, 3u);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "quillmere-pattern: cannot make the folder " + windows_edition::Narrow(folder) + ": " +
                           windows_edition::SystemText(error) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Rows, WinPatternFolderError, ::testing::ValuesIn(kFolderRows), RowName<FolderRow>);

// The tests' queue Büro-Drucker-2, named in capitals: the spooler takes it,
// and so do remember, show and forget; a line the user wrote in capitals is
// that printer's too, as the spooler compares names.
const std::string kBuero = "B\xC3\xBCro-Drucker-2";
const std::string kBueroInCapitals = "B\xC3\x9CRO-DRUCKER-2";

const std::vector<CommandRow> kOtherLetterRows = {
    {"remember in capitals",
     {"--remember-scale", "--scale-x", "1.02", "--scale-y", "0.98", "--printer", kBueroInCapitals},
     0,
     "Remembered --scale-x 1.02 --scale-y 0.98 for printer " + kBuero + ".\n",
     ""},
    {"show", {"--show-scale"}, 0, kBuero + ": --scale-x 1.02 --scale-y 0.98\n", ""},
    {"forget in capitals",
     {"--forget-scale", "--printer", kBueroInCapitals},
     0,
     "Forgot the scale of printer " + kBueroInCapitals + ".\n",
     ""},
    {"show none", {"--show-scale"}, 0, "No printer's scale is remembered.\n", ""},
};

TEST(WinPatternScales, APrinterNamedInOtherLettersBeyondAsciiIsRememberedAndForgotten) {
    const std::filesystem::path file = UseEmptyLocalAppData(Scratch(L"other-letters"));
    for (const CommandRow& row : kOtherLetterRows) {
        SCOPED_TRACE(row.name);
        ExpectRun(row);
    }
    WriteBytes(file, kBueroInCapitals + " 1.1 0.9\r\nOffice 1 1\r\n");
    ExpectRun({"forget a line in capitals",
               {"--forget-scale", "--printer", kBuero},
               0,
               "Forgot the scale of printer " + kBuero + ".\n",
               ""});
    EXPECT_EQ(FileBytes(file), "Office 1 1\r\n");
    WriteBytes(file, "CAPTURE 1.1 0.9\r\n");
    ExpectRun({"a line in ASCII capitals is the default printer's",
               {"--show-scale"},
               0,
               "CAPTURE: --scale-x 1.1 --scale-y 0.9 (the default printer)\n",
               ""});
}

}  // namespace
}  // namespace quillmere::testing
