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
#include "windows/kept_print.h"

namespace quillmere::testing {
namespace {

// Print pressed for 1 2 2, and its job kept under the name.
void PrintAndKeep(const std::string& name) {
    PrintWorkedExampleAndKeep(PathFromEnvironment("QUILLMERE_JOBS_DIR"),
                              PathFromEnvironment("QUILLMERE_KEPT_JOBS") / (name + ".ps"));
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
