// The window's Print of a pattern larger than the printable area, on the
// Windows edition: the core's question first; Yes sends the map page and
// the sheets as one job to the default printer, kept for
// tst_win_tiled_pages to put together once Ghostscript has rendered it,
// at no scale and at the scale that quillmere-pattern.exe remembers for the
// printer; No sends nothing.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "windows/captured_jobs.h"
#include "windows/form1_driver.h"
#include "windows/pattern_program.h"
#include "windows/tiled_case.h"

namespace quillmere::testing {
namespace {

class WinTiledPrint : public ::testing::Test {
protected:
    void SetUp() override {
        jobs_ = PathFromEnvironment("QUILLMERE_JOBS_DIR");
        ASSERT_FALSE(jobs_.empty());
        // No scale remembered but the test's own.
        UseEmptyLocalAppData(PathFromEnvironment("QUILLMERE_SCALE_FOLDERS") / L"tiles");
        expected_ = ExpectedTiling();
        ASSERT_TRUE(expected_.has_value()) << "the capturing queue's paper is not known";
        ASSERT_GT(expected_->Sheets, 2u) << "the case must cross seams both ways";
    }
    // Print clicked on the case's pattern, the question answered, in a
    // window started now, with the scales of now.
    std::optional<SeenBox> PrintAnswering(int answer) {
        form_.emplace();
        form_->AnswerQuestionsWith(answer);
        EXPECT_TRUE(form_->Started());
        EXPECT_FALSE(form_->Calculate(kTiledD1, kTiledD2, kTiledL).has_value());
        EXPECT_TRUE(form_->Enabled("cmdPrint"));
        return form_->Click("cmdPrint");
    }
    // Yes answered to the expected question; the job kept under the name.
    void PrintAndKeep(const std::string& name) {
        const std::filesystem::path before = NewestJob(jobs_);
        const std::optional<SeenBox> box = PrintAnswering(IDYES);
        ASSERT_TRUE(box.has_value()) << "no question";
        EXPECT_EQ(box->Text, expected_->Question);
        EXPECT_EQ(box->Buttons, 2);
        // Nothing more to say once the job is taken.
        EXPECT_FALSE(form_->AwaitBox(2000).has_value());

        std::filesystem::path job;
        ASSERT_TRUE(WaitFor([&] { return (job = NewestJob(jobs_)) != before && !job.empty(); }, 120000))
            << "no job arrived at the queue";
        const std::string postScript = FileBytes(job);
        EXPECT_NE(postScript.find("%%Creator: Wine PostScript Driver"), std::string::npos);
        EXPECT_NE(postScript.find("%%Pages: " + std::to_string(expected_->Sheets + 1)), std::string::npos);
        EXPECT_EQ(postScript.find("%%Orientation: Landscape") != std::string::npos, expected_->Landscape);
        const std::filesystem::path kept = PathFromEnvironment("QUILLMERE_KEPT_JOBS") / (name + ".ps");
        std::filesystem::create_directories(kept.parent_path());
        std::filesystem::remove(kept);
        std::filesystem::copy_file(job, kept);
    }

    std::filesystem::path jobs_;
    std::optional<TilingExpectation> expected_;
    std::optional<Form1Driver> form_;
};

TEST_F(WinTiledPrint, YesPrintsTheMapAndTheSheetsInOneJob) { PrintAndKeep("windows-tiled"); }

TEST_F(WinTiledPrint, YesPrintsTheSheetsAtTheRememberedScale) {
    const ProgramRun remembered =
        RunPattern({"--remember-scale", "--scale-x", kTiledScaleXText, "--scale-y", kTiledScaleYText});
    ASSERT_EQ(remembered.Status, 0u) << remembered.Err;
    expected_ = ExpectedTiling(kTiledScaleX, kTiledScaleY);
    ASSERT_TRUE(expected_.has_value());
    PrintAndKeep("windows-tiled-scaled");
    const ProgramRun forgotten = RunPattern({"--forget-scale"});
    EXPECT_EQ(forgotten.Status, 0u) << forgotten.Err;
}

TEST_F(WinTiledPrint, NoPrintsNothing) {
    const std::filesystem::path before = NewestJob(jobs_);
    const std::optional<SeenBox> box = PrintAnswering(IDNO);
    ASSERT_TRUE(box.has_value()) << "no question";
    EXPECT_EQ(box->Text, expected_->Question);
    EXPECT_FALSE(form_->AwaitBox(2000).has_value());
    // Long enough for a job to have come through the queue.
    Sleep(5000);
    EXPECT_EQ(NewestJob(jobs_), before) << "a job arrived at the queue";
}

}  // namespace
}  // namespace quillmere::testing
