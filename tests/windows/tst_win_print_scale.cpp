// The window's Print at the default printer's remembered scale: the worked
// example printed once at no remembered scale, then once after
// quillmere-pattern.exe remembered 1.05 across and 0.95 down for the
// capturing queue, and the scale forgotten again. Both jobs are kept for
// tst_win_scaled_page to measure once Ghostscript has rendered them.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "windows/form1_driver.h"
#include "windows/pattern_program.h"
#include "windows/captured_jobs.h"

namespace quillmere::testing {
namespace {

// Print pressed for 1 2 2, and its job kept under the name.
void PrintAndKeep(const std::string& name) {
    const std::filesystem::path jobs = PathFromEnvironment("QUILLMERE_JOBS_DIR");
    const std::filesystem::path kept = PathFromEnvironment("QUILLMERE_KEPT_JOBS") / (name + ".ps");
    ASSERT_FALSE(jobs.empty());
    const std::filesystem::path before = NewestJob(jobs);
    {
        Form1Driver form;
        ASSERT_TRUE(form.Started());
        EXPECT_FALSE(form.Calculate("1", "2", "2").has_value());
        const std::optional<SeenBox> box = form.Click("cmdPrint");
        EXPECT_FALSE(box.has_value()) << box->Text;
    }
    const std::filesystem::path job = NextJob(jobs, before);
    ASSERT_FALSE(job.empty()) << "no job arrived at the queue";
    std::filesystem::create_directories(kept.parent_path());
    std::filesystem::remove(kept);
    std::filesystem::copy_file(job, kept);
}

TEST(WinPrintScale, PrintTakesTheDefaultPrintersRememberedScale) {
    UseEmptyLocalAppData(PathFromEnvironment("QUILLMERE_SCALE_FOLDERS") / L"print");
    PrintAndKeep("windows-scale-none");
    const ProgramRun remembered = RunPattern({"--remember-scale", "--scale-x", "1.05", "--scale-y", "0.95"});
    ASSERT_EQ(remembered.Status, 0u) << remembered.Err;
    PrintAndKeep("windows-scale-stretched");
    const ProgramRun forgotten = RunPattern({"--forget-scale"});
    EXPECT_EQ(forgotten.Out, "Forgot the scale of printer capture.\n");
}

}  // namespace
}  // namespace quillmere::testing
