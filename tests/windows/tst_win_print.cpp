// Print on the Windows edition, through Wine's PostScript driver to the tests'
// own CUPS queue: the job arrives, landscape, from the window's Print button.
// The page itself is measured by tst_win_page once Ghostscript has rendered
// the job that this test keeps.

#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "windows/form1_driver.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::testing {
namespace {

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(quillmere::win::Widen(value)) : std::filesystem::path();
}

std::filesystem::path NewestJob(const std::filesystem::path& folder) {
    std::filesystem::path newest;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != L".ps") continue;
        if (newest.empty() || entry.last_write_time() > std::filesystem::last_write_time(newest)) newest = entry.path();
    }
    return newest;
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WinPrint, TheDefaultPrinterIsTheCapturingQueue) {
    wchar_t name[256] = {};
    DWORD size = 256;
    ASSERT_TRUE(GetDefaultPrinterW(name, &size));
    EXPECT_EQ(std::wstring(name), L"capture");
}

TEST(WinPrint, PrintSendsTheWorkedExampleInLandscape) {
    const std::filesystem::path jobs = FromEnvironment("QUILLMERE_JOBS_DIR");
    const std::filesystem::path kept = FromEnvironment("QUILLMERE_KEPT_JOB");
    ASSERT_FALSE(jobs.empty());
    ASSERT_FALSE(kept.empty());
    const std::filesystem::path before = NewestJob(jobs);

    Form1Driver form;
    ASSERT_TRUE(form.Started());
    EXPECT_FALSE(form.Calculate("1", "2", "2").has_value());
    const std::optional<SeenBox> box = form.Click("cmdPrint");
    EXPECT_FALSE(box.has_value()) << box->Text;

    std::filesystem::path job;
    ASSERT_TRUE(WaitFor([&] { return (job = NewestJob(jobs)) != before && !job.empty(); }, 60000))
        << "no job arrived at the queue";
    const std::string postScript = Contents(job);
    EXPECT_NE(postScript.find("%%Creator: Wine PostScript Driver"), std::string::npos);
    EXPECT_NE(postScript.find("%%Orientation: Landscape"), std::string::npos);
    EXPECT_NE(postScript.find("%%Pages: 1"), std::string::npos);
    std::filesystem::create_directories(kept.parent_path());
    // Replaced, not overwritten: the runtime's overwrite fails under Wine.
    std::filesystem::remove(kept);
    std::filesystem::copy_file(job, kept);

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
    std::ofstream area(std::filesystem::path(kept).replace_extension(L".area"));
    for (int index : {LOGPIXELSX, PHYSICALWIDTH, PHYSICALHEIGHT, PHYSICALOFFSETX, PHYSICALOFFSETY, HORZRES, VERTRES})
        area << GetDeviceCaps(dc, index) << '\n';
    DeleteDC(dc);
}

// D1 1, D2 10, L 2: r2 is some 5.6 in and the sector wider than half a
// turn, taller than landscape A4's printable area.
TEST(WinPrint, APatternLargerThanTheSheetIsRefusedUnprinted) {
    const std::filesystem::path jobs = FromEnvironment("QUILLMERE_JOBS_DIR");
    ASSERT_FALSE(jobs.empty());
    const std::filesystem::path before = NewestJob(jobs);

    Form1Driver form;
    ASSERT_TRUE(form.Started());
    EXPECT_FALSE(form.Calculate("1", "10", "2").has_value());
    ASSERT_TRUE(form.Enabled("cmdPrint"));
    const std::optional<SeenBox> box = form.Click("cmdPrint");
    ASSERT_TRUE(box.has_value()) << "no message box";
    EXPECT_EQ(box->Text, "The pattern does not fit on one sheet of A4 paper, so it was not printed.");
    EXPECT_EQ(box->Title, "Error");
    EXPECT_TRUE(box->HasIcon);
    EXPECT_EQ(box->Buttons, 1);
    Sleep(3000);
    EXPECT_EQ(NewestJob(jobs), before) << "a job arrived at the queue";
}

}  // namespace
}  // namespace quillmere::testing
