// Print on the Windows edition, through Wine's PostScript driver to the tests'
// own CUPS queues: each case's job arrives, landscape, from the window's
// Print button, and is kept for tst_win_page to measure once Ghostscript has
// rendered it (a pattern too large for the sheet is tst_win_tiles' case); a
// paused queue, a refusing queue and no default printer at all give what
// the user is told, as far as Wine reports it.

#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/row_name.h"
#include "windows/form1_driver.h"
#include "windows/captured_jobs.h"
#include "windows/kept_print.h"

namespace quillmere::testing {
namespace {

TEST(WinPrint, TheDefaultPrinterIsTheCapturingQueue) {
    wchar_t name[256] = {};
    DWORD size = 256;
    ASSERT_TRUE(GetDefaultPrinterW(name, &size));
    EXPECT_EQ(std::wstring(name), L"capture");
}

struct PageRow {
    std::string name;
    std::string d1, d2, l;
    std::string file;  // the kept job, in the folder QUILLMERE_KEPT_JOBS
};

void PrintTo(const PageRow& row, std::ostream* out) { *out << row.name; }

class WinPrintPage : public ::testing::TestWithParam<PageRow> {};

// The pages that tst_win_page measures: each case's job kept for Ghostscript.
TEST_P(WinPrintPage, PrintSendsThePatternInLandscape) {
    const PageRow& row = GetParam();
    const std::filesystem::path jobs = PathFromEnvironment("QUILLMERE_JOBS_DIR");
    const std::filesystem::path keptJobs = PathFromEnvironment("QUILLMERE_KEPT_JOBS");
    ASSERT_FALSE(jobs.empty());
    ASSERT_FALSE(keptJobs.empty());
    const std::filesystem::path kept = keptJobs / (row.file + ".ps");
    const std::filesystem::path before = NewestJob(jobs);

    Form1Driver form;
    ASSERT_TRUE(form.Started());
    EXPECT_FALSE(form.Calculate(row.d1, row.d2, row.l).has_value());
    const std::optional<SeenBox> box = form.Click("cmdPrint");
    EXPECT_FALSE(box.has_value()) << box->Text;

    const std::filesystem::path job = NextJob(jobs, before);
    ASSERT_FALSE(job.empty()) << "no job arrived at the queue";
    const std::string postScript = FileBytes(job);
    EXPECT_NE(postScript.find("%%Creator: Wine PostScript Driver"), std::string::npos);
    EXPECT_NE(postScript.find("%%Orientation: Landscape"), std::string::npos);
    EXPECT_NE(postScript.find("%%Pages: 1"), std::string::npos);
    std::filesystem::create_directories(kept.parent_path());
    // Replaced, not overwritten: the runtime's overwrite fails under Wine.
    std::filesystem::remove(kept);
    std::filesystem::copy_file(job, kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, WinPrintPage,
                         ::testing::Values(PageRow{"worked example 1 2 2", "1", "2", "2", "windows-worked-example"},
                                           PageRow{"D1 0", "0", "2", "2", "windows-d1-zero"},
                                           PageRow{"D1 0 over half a turn", "0", "2", "0.5", "windows-d1-zero-wide"},
                                           PageRow{"theta over half a turn 1 3 1", "1", "3", "1",
                                                   "windows-over-half-turn"}),
                         RowName<PageRow>);

// 0.001, 0.002, 0.001 shows r1 = r2 = 0.0, a dot: nothing goes to the
// printer, and the window says why, as the exporter does.
TEST(WinPrint, RadiiShownAsZeroAreNotPrinted) {
    const std::filesystem::path jobs = PathFromEnvironment("QUILLMERE_JOBS_DIR");
    ASSERT_FALSE(jobs.empty());
    const std::filesystem::path before = NewestJob(jobs);
    Form1Driver form;
    ASSERT_TRUE(form.Started());
    EXPECT_FALSE(form.Calculate("0.001", "0.002", "0.001").has_value());
    EXPECT_EQ(form.Text("lblr1"), "0.0");
    EXPECT_EQ(form.Text("lblr2"), "0.0");
    const std::optional<SeenBox> box = form.Click("cmdPrint");
    ASSERT_TRUE(box.has_value()) << "no message box";
    EXPECT_EQ(box->Title, "Error");
    EXPECT_EQ(box->Text,
              "The pattern was not printed: the pattern is too small to draw: its outer radius r2 is 0.0 in.");
    EXPECT_EQ(box->Buttons, 1);
    Sleep(2000);
    EXPECT_EQ(NewestJob(jobs), before);
}

// -2, -1, 1: radii below 0, whose centre the one page's top would cut off,
// tiled on one sheet. That sheet prints without a question.
TEST(WinPrint, APatternOnOneSheetIsNotAsked) {
    const std::filesystem::path jobs = PathFromEnvironment("QUILLMERE_JOBS_DIR");
    ASSERT_FALSE(jobs.empty());
    const std::filesystem::path before = NewestJob(jobs);
    Form1Driver form;
    ASSERT_TRUE(form.Started());
    form.AnswerQuestionsWith(IDNO);
    EXPECT_FALSE(form.Calculate("-2", "-1", "1").has_value());
    EXPECT_EQ(form.Text("lblr2"), "-1.12");
    const std::optional<SeenBox> box = form.Click("cmdPrint");
    EXPECT_FALSE(box.has_value()) << box->Text;
    const std::filesystem::path job = NextJob(jobs, before);
    ASSERT_FALSE(job.empty()) << "no job arrived at the queue";
    EXPECT_NE(FileBytes(job).find("%%Pages: 1"), std::string::npos);
}

TEST(WinPrint, ThePrintableAreaOfTheCapturingQueueInLandscape) {
    const std::filesystem::path keptJobs = PathFromEnvironment("QUILLMERE_KEPT_JOBS");
    ASSERT_FALSE(keptJobs.empty());
    std::filesystem::create_directories(keptJobs);
    // The printable area that the page check measures from, as GDI gives it
    // for this printer in landscape.
    HANDLE printer = nullptr;
    wchar_t name[256] = L"capture";
    ASSERT_TRUE(OpenPrinterW(name, &printer, nullptr));
    const LONG modeSize = DocumentPropertiesW(nullptr, printer, name, nullptr, nullptr, 0);
    std::string settings(static_cast<std::size_t>(modeSize), '\0');
    auto* mode = reinterpret_cast<DEVMODEW*>(settings.data());
    DocumentPropertiesW(nullptr, printer, name, mode, nullptr, DM_OUT_BUFFER);
    mode->dmFields |= DM_ORIENTATION;
    mode->dmOrientation = DMORIENT_LANDSCAPE;
    DocumentPropertiesW(nullptr, printer, name, mode, mode, DM_IN_BUFFER | DM_OUT_BUFFER);
    ClosePrinter(printer);
    HDC dc = CreateDCW(L"WINSPOOL", name, nullptr, mode);
    ASSERT_NE(dc, nullptr);
    std::ofstream area(keptJobs / "windows-printable-area.txt");
    for (int index : {LOGPIXELSX, PHYSICALWIDTH, PHYSICALHEIGHT, PHYSICALOFFSETX, PHYSICALOFFSETY, HORZRES, VERTRES})
        area << GetDeviceCaps(dc, index) << '\n';
    DeleteDC(dc);
}

// Another queue of the tests' print server as the default printer for one
// test, or none at all (the user's default printer entry removed, as when
// the last printer was taken away); the capturing queue is the default
// again after it.
class DefaultPrinter {
public:
    explicit DefaultPrinter(const wchar_t* name) {
        if (name) {
            set_ = SetDefaultPrinterW(name) != FALSE;
            return;
        }
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kDeviceKey, L"Device");
        wchar_t found[256] = {};
        DWORD size = 256;
        set_ = !GetDefaultPrinterW(found, &size);
    }
    ~DefaultPrinter() { SetDefaultPrinterW(L"capture"); }
    bool Set() const { return set_; }

private:
    static constexpr const wchar_t* kDeviceKey = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows";
    bool set_ = false;
};

// A printer whose Letter has margins of its own, unequal on every side: the
// window's Print of the worked example on it, kept for tst_win_page to
// measure against the printer's own printable area.
TEST(WinPrint, PrintOnAPrinterWithMarginsOfItsOwn) {
    const DefaultPrinter printer(L"margins");
    ASSERT_TRUE(printer.Set());
    PrintWorkedExampleAndKeep(PathFromEnvironment("QUILLMERE_MARGINS_JOBS_DIR"),
                              PathFromEnvironment("QUILLMERE_KEPT_JOBS") / "windows-margins.ps");
}

struct QueueRow {
    std::string name;
    const wchar_t* queue;  // null: no default printer
    // What the user is told: the box's title and the start and end of its
    // text, or no box at all when the title is empty.
    std::string title, textStart, textEnd;
    bool icon;
};

void PrintTo(const QueueRow& row, std::ostream* out) { *out << row.name; }

class WinPrintQueue : public ::testing::TestWithParam<QueueRow> {};

TEST_P(WinPrintQueue, PrintTellsWhatBecameOfTheJob) {
    const QueueRow& row = GetParam();
    const DefaultPrinter printer(row.queue);
    ASSERT_TRUE(printer.Set());
    Form1Driver form;
    ASSERT_TRUE(form.Started());
    EXPECT_FALSE(form.Calculate("1", "2", "2").has_value());
    const std::optional<SeenBox> box = form.Click("cmdPrint");
    // Whatever became of the job, the program goes on: its window answers.
    DWORD_PTR answer = 0;
    EXPECT_NE(SendMessageTimeoutW(form.Window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 3000, &answer), 0)
        << "the program no longer answers";
    if (row.title.empty()) {
        EXPECT_FALSE(box.has_value()) << box->Text;
        return;
    }
    ASSERT_TRUE(box.has_value()) << "no message box";
    EXPECT_EQ(box->Title, row.title);
    EXPECT_EQ(box->Text.rfind(row.textStart, 0), 0u) << box->Text;
    EXPECT_GE(box->Text.size(), row.textStart.size() + row.textEnd.size()) << box->Text;
    EXPECT_EQ(box->Text.substr(box->Text.size() - std::min(box->Text.size(), row.textEnd.size())), row.textEnd)
        << box->Text;
    EXPECT_EQ(box->HasIcon, row.icon);
    EXPECT_EQ(box->Buttons, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Queues, WinPrintQueue,
    ::testing::Values(
        // Wine reports a paused CUPS queue as ready (status 0, at levels 2
        // and 6 of GetPrinter): the job is handed on and waits in CUPS, and
        // the user is told nothing. Windows' own spooler reports
        // PRINTER_STATUS_PAUSED, which gives the waiting message.
        QueueRow{"paused as Wine reports it", L"paused", "", "", "", false},
        // CUPS refuses the job; Wine's EndDoc fails with the meaningless
        // "Invalid handle." and its printer reports no status: the core's
        // refusal.
        QueueRow{"refusing", L"refusing", "Error", "The pattern was not printed: the printer refusing refused the job.",
                 "", true},
        // Wine's first answer of the default printer's size is too small
        // for a name of 99 characters or more; found, the printer has no
        // driver that Wine gives (its PostScript driver would fail on it):
        // the core's refusal.
        QueueRow{"a 120-character name",
                 L"long-name-long-name-long-name-long-name-long-name-long-name-long-name-long-name-long-name-long-name-"
                 L"long-name-long-name-",
                 "Error",
                 "The pattern was not printed: the printer long-name-long-name-long-name-long-name-long-name-long-name-"
                 "long-name-long-name-long-name-long-name-long-name-long-name- refused the job.",
                 "", true},
        QueueRow{"no default printer", nullptr, "Error", "The pattern was not printed: there is no default printer.",
                 "", true}),
    RowName<QueueRow>);

}  // namespace
}  // namespace quillmere::testing
