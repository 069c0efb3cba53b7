/*
 * Prints the worked example through a driven Form1 and keeps the print job it makes. The newest
 * job in the queue's folder is noted first, and the driver is ended with its block, which closes
 * the window. Only then is NextJob asked for a job past the noted one, and that job is copied to
 * the kept path.
 */
#include "windows/kept_print.h"

#include <gtest/gtest.h>

#include <optional>

#include "windows/captured_jobs.h"
#include "windows/form1_driver.h"

namespace quillmere::testing {

void PrintWorkedExampleAndKeep(const std::filesystem::path& jobs, const std::filesystem::path& kept) {
    ASSERT_FALSE(jobs.empty());
    const std::filesystem::path before = NewestJob(jobs);
    {
        Form1Driver form;
        ASSERT_TRUE(form.Started());
        EXPECT_FALSE(form.Calculate("1", "2", "2").has_value());
        const std::optional<SeenBox> box = form.Click("cmdPrint");
        // The box's text is streamed only when the check fails, which is when a box did open, so
        // box-> is reached only then.
        EXPECT_FALSE(box.has_value()) << box->Text;
    }
    const std::filesystem::path job = NextJob(jobs, before);
    ASSERT_FALSE(job.empty()) << "no job arrived at the queue";
    std::filesystem::create_directories(kept.parent_path());
    // Replaced, not overwritten: the runtime's overwrite fails under Wine.
    std::filesystem::remove(kept);
    std::filesystem::copy_file(job, kept);
}

}  // namespace quillmere::testing
