// quillmere-pattern.exe as a user runs it from a command prompt, under Wine:
// the rows that the Linux program's tests also run, each file's bytes by
// their hash and each run's words and status; names with "ü" and "Ж" for
// files and a printer named with blanks; standard output into a pipe and
// into a file; the locale's paper; the console's text and code page; and
// prints of one page and of tiled sheets on the capturing queue, kept for
// tst_win_export_pages to measure once Ghostscript has rendered them.

#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/documents/byte_hash.h"
#include "core/exporter/export_file_rows.h"
#include "core/exporter/paper_sizes.h"
#include "core/row_name.h"
#include "windows/captured_jobs.h"
#include "windows/exporter/locale_paper.h"
#include "windows/export_case.h"
#include "windows/pattern_program.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::testing {

// The rows by their names in a failure's words.
void PrintTo(const ExportFileRow& row, std::ostream* out) { *out << row.name; }
void PrintTo(const ExportRefusalRow& row, std::ostream* out) { *out << row.name; }
void PrintTo(const PrintedExportCase& row, std::ostream* out) { *out << row.name; }

namespace {

// The report as it reads without the job's number: the spooler names one
// where it can, and Wine's never can.
std::string WithoutJobNumber(const std::string& out) {
    return std::regex_replace(out, std::regex(" as job [0-9]+"), "");
}

// A folder of the test's own, made empty, as the programs' working folder.
std::filesystem::path WorkIn(const std::wstring& name) {
    const std::filesystem::path folder = PathFromEnvironment("QUILLMERE_EXPORT_FOLDERS") / name;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    SetCurrentDirectoryW(folder.c_str());
    UseEmptyLocalAppData(folder.parent_path() / (name + L"-scales"));
    return folder;
}

std::set<std::wstring> Names(const std::filesystem::path& folder) {
    std::set<std::wstring> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().wstring());
    return names;
}

const ExportFileRow& RowNamed(const std::string& name) {
    for (const ExportFileRow& row : ExportFileRows())
        if (row.name == name) return row;
    throw std::runtime_error("no row " + name);
}

// The row's words with another name for where the file went.
std::string OutTo(const ExportFileRow& row, const std::string& where) {
    const std::string to = " to " + row.file + "\n";
    return row.out.substr(0, row.out.size() - to.size()) + " to " + where + "\n";
}

class WinExportFile : public ::testing::TestWithParam<ExportFileRow> {};

// The bytes, words and status of the Linux program: only the file is left.
TEST_P(WinExportFile, IsTheLinuxProgramsFileWithItsWords) {
    const ExportFileRow& row = GetParam();
    const std::filesystem::path folder = WorkIn(L"rows");
    std::vector<std::string> arguments = row.arguments;
    arguments.insert(arguments.end(), {"-o", row.file});
    const ProgramRun run = RunPattern(arguments);
    EXPECT_EQ(run.Status, 0u) << run.Err;
    EXPECT_EQ(run.Out, row.out);
    EXPECT_EQ(run.Err, row.err);
    EXPECT_EQ(ByteHash(FileBytes(folder / windows_edition::Widen(row.file))), row.hash);
    EXPECT_EQ(Names(folder), std::set<std::wstring>{windows_edition::Widen(row.file)});
}

INSTANTIATE_TEST_SUITE_P(Rows, WinExportFile, ::testing::ValuesIn(ExportFileRows()), RowName<ExportFileRow>);

class WinExportRefusal : public ::testing::TestWithParam<ExportRefusalRow> {};

TEST_P(WinExportRefusal, SaysTheLinuxProgramsWordsAndWritesNothing) {
    const ExportRefusalRow& row = GetParam();
    const std::filesystem::path folder = WorkIn(L"refusals");
    const ProgramRun run = RunPattern(row.arguments);
    EXPECT_EQ(run.Status, static_cast<DWORD>(row.status));
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, row.err);
    EXPECT_TRUE(Names(folder).empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, WinExportRefusal, ::testing::ValuesIn(ExportRefusalRows()), RowName<ExportRefusalRow>);

TEST(WinExport, WaitIsRefusedAsTheLinuxProgramsAlone) {
    WorkIn(L"wait");
    const ProgramRun run = RunPattern({"1", "2", "2", "--print", "--wait"});
    EXPECT_EQ(run.Status, 2u);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "quillmere-pattern: unknown option --wait\nTry quillmere-pattern --help.\n");
}

// A full path of "ü" and "Ж", as the command line gives it in UTF-16, and
// said in UTF-8 in the file that standard output went to.
TEST(WinExport, AFileNamedWithUmlautAndCyrillicLettersInSuchAFolder) {
    const std::filesystem::path folder = WorkIn(L"names") / L"Zeichnungen \u00fc";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / L"\u00dcbergang \u0416.pdf";
    const ExportFileRow& row = RowNamed("one page PDF on letter");
    const std::string name = windows_edition::Narrow(file.wstring());
    std::vector<std::string> arguments = row.arguments;
    arguments.insert(arguments.end(), {"-o", name});
    const ProgramRun run = RunPattern(arguments);
    EXPECT_EQ(run.Status, 0u) << run.Err;
    EXPECT_EQ(run.Out, OutTo(row, name));
    EXPECT_NE(run.Out.find("\xcf\x86 14.0\n\xce\xb8 87.3\n"), std::string::npos) << "UTF-8 of \u03c6 and \u03b8";
    EXPECT_EQ(ByteHash(FileBytes(file)), row.hash);
    EXPECT_EQ(Names(folder), std::set<std::wstring>{L"\u00dcbergang \u0416.pdf"});
}

// Written whole: the old file is replaced, nothing is left beside it, and a
// file that cannot be written leaves the old one as it was.
TEST(WinExport, AFileIsReplacedWholeOrLeftAsItWas) {
    const std::filesystem::path folder = WorkIn(L"whole");
    const ExportFileRow& row = RowNamed("SVG with marks in pieces");
    WriteBytes(folder / windows_edition::Widen(row.file), "an older file");
    std::vector<std::string> arguments = row.arguments;
    arguments.insert(arguments.end(), {"-o", row.file});
    EXPECT_EQ(RunPattern(arguments).Status, 0u);
    EXPECT_EQ(ByteHash(FileBytes(folder / windows_edition::Widen(row.file))), row.hash);
    EXPECT_EQ(Names(folder), std::set<std::wstring>{windows_edition::Widen(row.file)});

    // Another program holds it open and shares nothing: it cannot be replaced.
    HANDLE held = CreateFileW((folder / windows_edition::Widen(row.file)).c_str(), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const ProgramRun refused = RunPattern({"1", "2", "2", "-o", row.file});
    CloseHandle(held);
    EXPECT_EQ(refused.Status, 3u);
    EXPECT_EQ(refused.Out, "");
    EXPECT_EQ(refused.Err.rfind("quillmere-pattern: cannot write " + row.file + ": ", 0), 0u) << refused.Err;
    EXPECT_EQ(ByteHash(FileBytes(folder / windows_edition::Widen(row.file))), row.hash);
    EXPECT_EQ(Names(folder), std::set<std::wstring>{windows_edition::Widen(row.file)});
}

TEST(WinExport, AFolderThatIsNotThereIsSaid) {
    const std::filesystem::path folder = WorkIn(L"missing");
    const ProgramRun run = RunPattern({"1", "2", "2", "--paper", "letter", "-o", "gone\\p.pdf"});
    EXPECT_EQ(run.Status, 3u);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err.rfind("quillmere-pattern: cannot write gone\\p.pdf: ", 0), 0u) << run.Err;
    EXPECT_EQ(run.Err.back(), '\n');
    EXPECT_TRUE(Names(folder).empty());
}

// The document on standard output as its bytes, no CR before a LF, into a
// pipe and into a file; the values on standard error.
TEST(WinExport, StandardOutputCarriesTheFilesBytesIntoAPipeAndAFile) {
    WorkIn(L"standard-output");
    for (const char* name : {"one page PDF on letter", "tiled PDF on a4 with marks"}) {
        SCOPED_TRACE(name);
        const ExportFileRow& row = RowNamed(name);
        std::vector<std::string> arguments = row.arguments;
        arguments.insert(arguments.end(), {"-o", "-"});
        const ProgramRun piped = RunPatternIntoPipe(arguments);
        EXPECT_EQ(piped.Status, 0u) << piped.Err;
        EXPECT_EQ(ByteHash(piped.Out), row.hash) << piped.Out.size() << " bytes";
        EXPECT_EQ(piped.Err, row.err + OutTo(row, "standard output"));
        const ProgramRun filed = RunPattern(arguments);
        EXPECT_EQ(filed.Status, 0u) << filed.Err;
        EXPECT_EQ(ByteHash(filed.Out), row.hash);
        EXPECT_EQ(filed.Err, piped.Err);
    }
}

// Without --paper, the paper of the locale's LOCALE_IPAPERSIZE.
TEST(WinExport, AFileWithoutPaperTakesTheLocalesPaper) {
    WorkIn(L"locale");
    DWORD number = 0;
    ASSERT_NE(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_IPAPERSIZE | LOCALE_RETURN_NUMBER,
                              reinterpret_cast<LPWSTR>(&number), sizeof number / sizeof(wchar_t)),
              0);
    EXPECT_EQ(windows_edition::LocalePaperNumber(), static_cast<int>(number));
    const Paper paper = windows_edition::LocalePaper();
    EXPECT_EQ(paper, PaperForWindowsNumber(static_cast<int>(number)));
    const ProgramRun run = RunPattern({"1", "2", "2", "-o", "p.pdf"});
    EXPECT_EQ(run.Status, 0u) << run.Err;
    EXPECT_NE(run.Out.find("1 sheet of " + paper.Name + " paper, landscape"), std::string::npos) << run.Out;
    const ProgramRun named = RunPattern({"1", "2", "2", "--paper", paper.Name, "-o", "q.pdf"});
    EXPECT_EQ(named.Status, 0u) << named.Err;
    EXPECT_EQ(FileBytes("p.pdf"), FileBytes("q.pdf"));
}

// With -o FILE, --printer NAME gives the printer's paper: the margins
// queue's Letter, where the capturing queue has A4.
TEST(WinExport, AFileForANamedPrinterTakesItsPaper) {
    WorkIn(L"printer-paper");
    const ProgramRun run = RunPattern({"1", "2", "2", "--printer", "margins", "-o", "p.pdf"});
    EXPECT_EQ(run.Status, 0u) << run.Err;
    EXPECT_NE(run.Out.find("1 sheet of letter paper, landscape, 1 row by 1 column, to p.pdf\n"), std::string::npos)
        << run.Out;
    const ProgramRun none = RunPattern({"1", "2", "2", "--printer", "nosuch", "-o", "p.pdf"});
    EXPECT_EQ(none.Status, 3u);
    EXPECT_EQ(none.Err, "quillmere-pattern: there is no printer nosuch\n");
}

// The console's own text: a console in code page 850, which has no "φ",
// shows "φ 14.0" as the program said it, and keeps its code page.
TEST(WinExport, TheConsoleShowsTheValuesAndKeepsItsCodePage) {
    WorkIn(L"console");
    FreeConsole();
    ASSERT_TRUE(AllocConsole()) << GetLastError();
    ASSERT_TRUE(SetConsoleOutputCP(850));
    HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(screen, INVALID_HANDLE_VALUE);
    std::wstring commandLine = PatternCommandLine({"1", "2", "2", "--paper", "letter", "-o", "p.pdf"});
    PROCESS_INFORMATION started{};
    SetHandleInformation(screen, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    ASSERT_TRUE(StartWithOutput(std::move(commandLine), screen, screen, started));
    ASSERT_EQ(WaitForSingleObject(started.hProcess, 60000), WAIT_OBJECT_0);
    DWORD status = 99;
    GetExitCodeProcess(started.hProcess, &status);
    CloseHandle(started.hProcess);
    CloseHandle(started.hThread);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(GetConsoleOutputCP(), 850u);
    CONSOLE_SCREEN_BUFFER_INFO information{};
    ASSERT_TRUE(GetConsoleScreenBufferInfo(screen, &information));
    std::wstring shown;
    for (SHORT line = 0; line <= information.dwCursorPosition.Y; ++line) {
        std::wstring text(static_cast<std::size_t>(information.dwSize.X), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, text.data(), static_cast<DWORD>(text.size()), COORD{0, line}, &read);
        text.resize(read);
        text.erase(text.find_last_not_of(L' ') + 1);
        shown += text + L"\n";
    }
    CloseHandle(screen);
    FreeConsole();
    EXPECT_NE(shown.find(L"\n\u03c6 14.0\n\u03b8 87.3\nr1 2.06\n"), std::wstring::npos)
        << windows_edition::Narrow(shown);
}

// A Windows printer named with blanks and "ü", on the tests' CUPS queue
// Büro_Drucker_2, as a user names a printer of a print server.
constexpr const wchar_t* kOfficePrinter = L"B\u00fcro Drucker 2";
constexpr const wchar_t* kOfficeQueue = L"B\u00fcro_Drucker_2";

bool AddOfficePrinter(const wchar_t* printer = kOfficePrinter) {
    HANDLE existing = nullptr;
    std::wstring name = printer;
    if (OpenPrinterW(name.data(), &existing, nullptr)) {
        ClosePrinter(existing);
        return true;
    }
    std::wstring port = std::wstring(L"CUPS:") + kOfficeQueue;
    std::wstring driver = kOfficeQueue;
    std::wstring processor = L"WinPrint";
    std::wstring type = L"RAW";
    PRINTER_INFO_2W information{};
    information.pPrinterName = name.data();
    information.pPortName = port.data();
    information.pDriverName = driver.data();
    information.pPrintProcessor = processor.data();
    information.pDatatype = type.data();
    HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&information));
    if (!added) return false;
    ClosePrinter(added);
    return true;
}

TEST(WinExport, APrinterNamedWithBlanksAndAnUmlautPrintsAtItsRememberedScale) {
    WorkIn(L"office");
    ASSERT_TRUE(AddOfficePrinter()) << GetLastError();
    const std::string name = windows_edition::Narrow(kOfficePrinter);
    const std::filesystem::path jobs = PathFromEnvironment("QUILLMERE_OFFICE_JOBS_DIR");
    ASSERT_FALSE(jobs.empty());
    const ProgramRun remembered =
        RunPattern({"--remember-scale", "--scale-x", "1.02", "--scale-y", "0.98", "--printer", name});
    EXPECT_EQ(remembered.Status, 0u) << remembered.Err;
    EXPECT_EQ(remembered.Out, "Remembered --scale-x 1.02 --scale-y 0.98 for printer " + name + ".\n");
    const std::filesystem::path before = NewestJob(jobs);
    const ProgramRun run = RunPattern({"1", "2", "2", "--print", "--printer", name});
    EXPECT_EQ(run.Status, 0u) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::string report = "1 sheet of a4 paper, landscape, 1 row by 1 column, to printer " + name;
    EXPECT_NE(WithoutJobNumber(run.Out).find("\n" + report + ", at"), std::string::npos) << run.Out;
    EXPECT_TRUE(run.Out.ends_with(", at the remembered scale of " + name + ": 1.02 across the paper, 0.98 along it\n"))
        << run.Out;
    const std::filesystem::path job = NextJob(jobs, before);
    ASSERT_FALSE(job.empty()) << "no job arrived at the queue";
    EXPECT_NE(FileBytes(job).find("%%Pages: 1"), std::string::npos);
}

// --paper names the job's paper; a paper the driver has not (Wine's has no
// size of the user's own, so no roll's sheet) is refused, not clipped.
TEST(WinExport, APrintIsOnThePaperAskedForOrRefused) {
    WorkIn(L"print-paper");
    const std::filesystem::path jobs = PathFromEnvironment("QUILLMERE_JOBS_DIR");
    const std::filesystem::path before = NewestJob(jobs);
    const ProgramRun letter = RunPattern({"1", "2", "2", "--print", "--paper", "letter"});
    EXPECT_EQ(letter.Status, 0u) << letter.Err;
    EXPECT_NE(WithoutJobNumber(letter.Out)
                  .find("\n1 sheet of letter paper, landscape, 1 row by 1 column, to printer capture\n"),
              std::string::npos)
        << letter.Out;
    const std::filesystem::path job = NextJob(jobs, before);
    ASSERT_FALSE(job.empty()) << "no job arrived at the queue";
    EXPECT_NE(FileBytes(job).find("<</PageSize[612 792]"), std::string::npos);

    const ProgramRun roll = RunPattern({"4", "16", "8", "--print", "--roll", "24in"});
    EXPECT_EQ(roll.Status, 3u);
    EXPECT_EQ(roll.Out, "");
    EXPECT_EQ(roll.Err,
              "quillmere-pattern: the pattern was not printed: printer capture has no paper of 24.0 by 27.49 in\n");
    EXPECT_EQ(NewestJob(jobs), job) << "a job of the roll's sheet";
}

// The examples of README.md and of the zip's README.txt that need neither
// --wait nor lp nor a name to fill in, each typed into cmd.exe as written,
// with the program's folder on the PATH: each ends in status 0.
std::vector<std::string> ReadmeExamples(const std::filesystem::path& file) {
    std::vector<std::string> examples;
    std::istringstream lines(FileBytes(file));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("    quillmere-pattern", 0) != 0) continue;
        // The note after it: "# ..." in README.md, "(...)" in README.txt.
        for (const char* note : {" # ", "  ("})
            if (const std::size_t at = line.find(note); at != std::string::npos) line.erase(at);
        line.erase(line.find_last_not_of(' ') + 1);
        if (line.find("--wait") != std::string::npos || line.find('|') != std::string::npos ||
            line.find('[') != std::string::npos || line.find("NAME") != std::string::npos)
            continue;
        line.erase(0, 4);
        // As Windows' program is named.
        if (line.rfind("quillmere-pattern.exe", 0) != 0) line.insert(std::string("quillmere-pattern").size(), ".exe");
        examples.push_back(line);
    }
    return examples;
}

TEST(WinExport, TheReadmesExamplesRunAsWrittenInACommandPrompt) {
    const std::filesystem::path folder = WorkIn(L"readme");
    ASSERT_TRUE(AddOfficePrinter());
    ASSERT_TRUE(AddOfficePrinter(L"Office Laser"));
    const std::wstring programs = PatternProgram().parent_path().wstring();
    std::wstring path(32767, L'\0');
    path.resize(GetEnvironmentVariableW(L"PATH", path.data(), static_cast<DWORD>(path.size())));
    SetEnvironmentVariableW(L"PATH", (programs + L";" + path).c_str());
    std::size_t ran = 0;
    for (const char* readme : {"QUILLMERE_README_MD", "QUILLMERE_README_TXT"}) {
        const std::vector<std::string> examples = ReadmeExamples(PathFromEnvironment(readme));
        EXPECT_GE(examples.size(), 10u) << readme;
        for (const std::string& example : examples) {
            SCOPED_TRACE(example);
            std::wstring commandLine = L"cmd.exe /c " + windows_edition::Widen(example);
            // A file of each run's own: Wine's console host of cmd.exe may
            // hold the last one a moment longer.
            const std::filesystem::path out = folder / (L"said-" + std::to_wstring(ran) + L".txt");
            SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
            HANDLE said = CreateFileW(out.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(said, INVALID_HANDLE_VALUE);
            PROCESS_INFORMATION started{};
            ASSERT_TRUE(StartWithOutput(std::move(commandLine), said, said, started));
            CloseHandle(said);
            ASSERT_EQ(WaitForSingleObject(started.hProcess, 60000), WAIT_OBJECT_0);
            DWORD status = 99;
            GetExitCodeProcess(started.hProcess, &status);
            CloseHandle(started.hProcess);
            CloseHandle(started.hThread);
            EXPECT_EQ(status, 0u) << FileBytes(out);
            ++ran;
        }
    }
    SetEnvironmentVariableW(L"PATH", path.c_str());
    EXPECT_GE(ran, 20u);
}

class WinExportPrint : public ::testing::TestWithParam<PrintedExportCase> {};

// Printed on the default printer: the sheets that the core lays for its
// paper, in one job, kept for the page check.
TEST_P(WinExportPrint, GoesToTheDefaultPrinterAsTheSheetsTheCoreLays) {
    const PrintedExportCase& printed = GetParam();
    WorkIn(L"print");
    const std::filesystem::path jobs = PathFromEnvironment("QUILLMERE_JOBS_DIR");
    const std::filesystem::path keptJobs = PathFromEnvironment("QUILLMERE_KEPT_JOBS");
    ASSERT_FALSE(jobs.empty());
    const std::shared_ptr<const TiledPattern> tiles = ExpectedExportTiles(printed);
    ASSERT_TRUE(tiles);
    const std::filesystem::path before = NewestJob(jobs);
    std::vector<std::string> arguments = printed.entries;
    arguments.push_back("--print");
    const ProgramRun run = RunPattern(arguments);
    EXPECT_EQ(run.Status, 0u) << run.Err;
    EXPECT_EQ(run.Err, "");
    const SheetPlan& plan = tiles->Plan();
    const std::size_t sheets = tiles->PrintedSheets().size();
    const std::string report = std::to_string(sheets) + (sheets == 1 ? " sheet" : " sheets") + " of a4 paper, " +
                               (plan.Landscape ? "landscape" : "portrait") + ", " + std::to_string(plan.Rows) +
                               (plan.Rows == 1 ? " row" : " rows") + " by " + std::to_string(plan.Columns) +
                               (plan.Columns == 1 ? " column" : " columns") +
                               (tiles->WithMap() ? ", after a page with their layout" : "") + ", to printer capture\n";
    EXPECT_NE(WithoutJobNumber(run.Out).find("\n" + report), std::string::npos) << run.Out;
    const std::filesystem::path job = NextJob(jobs, before);
    ASSERT_FALSE(job.empty()) << "no job arrived at the queue";
    const std::string postScript = FileBytes(job);
    EXPECT_NE(postScript.find("%%Pages: " + std::to_string(tiles->PageCount()) + "\n"), std::string::npos);
    EXPECT_EQ(postScript.find("%%Orientation: Landscape") != std::string::npos, plan.Landscape);
    std::filesystem::create_directories(keptJobs);
    const std::filesystem::path kept = keptJobs / (printed.job + ".ps");
    std::filesystem::remove(kept);
    std::filesystem::copy_file(job, kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, WinExportPrint, ::testing::ValuesIn(PrintedExportCases()), RowName<PrintedExportCase>);

}  // namespace
}  // namespace quillmere::testing
