// The drawing surface over GDI on the tests' capturing queue: one portrait
// page of known strokes, texts and clips, kept for tst_win_surface_page to
// measure once Ghostscript has rendered it.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "windows/printing/gdi_document.h"
#include "windows/surface_page.h"
#include "windows/captured_jobs.h"
#include "windows/toolkit/wide_text.h"
#include "windows/wait_for.h"

namespace quillmere::testing {
namespace {

TEST(WinSurface, TheTestPageArrivesAsOneJobOfOnePage) {
    const std::filesystem::path jobs = PathFromEnvironment("QUILLMERE_JOBS_DIR");
    const std::filesystem::path kept = PathFromEnvironment("QUILLMERE_KEPT_JOBS") / "windows-surface.ps";
    ASSERT_FALSE(jobs.empty());
    const std::filesystem::path before = NewestJob(jobs);

    windows_edition::GdiPages document;
    document.Title = L"Surface test";
    document.PaintPage = [](windows_edition::GdiSurface& surface, int) {
        EXPECT_EQ(surface.DotsPerInchX(), surface.DotsPerInchY());
        PaintSurfaceTestPage(surface, surface.DotsPerInchX());
    };
    const PrintOutcome outcome = windows_edition::PrintPages(L"", document);
    ASSERT_EQ(outcome.State, PrintOutcome::Result::Printed) << outcome.Reason;
    EXPECT_EQ(outcome.Queue, "capture");

    const std::filesystem::path job = NextJob(jobs, before);
    ASSERT_FALSE(job.empty()) << "no job arrived at the queue";
    const std::string postScript = FileBytes(job);
    EXPECT_NE(postScript.find("%%Pages: 1"), std::string::npos);
    std::filesystem::create_directories(kept.parent_path());
    std::filesystem::remove(kept);
    std::filesystem::copy_file(job, kept);
}

}  // namespace
}  // namespace quillmere::testing
