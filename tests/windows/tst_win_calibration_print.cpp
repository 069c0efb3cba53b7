// quillmere-pattern.exe --calibrate --print on the tests' capturing queue:
// one page, kept with the bar lengths that the program reported, for
// tst_win_calibration_page to measure once Ghostscript has rendered it and
// read its text; and the same from a copy of the program in a folder named
// in Chinese letters, whose command the page names in them.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "windows/pattern_program.h"
#include "windows/captured_jobs.h"
#include "windows/toolkit/wide_text.h"
#include "windows/wait_for.h"

namespace quillmere::testing {
namespace {

// Prints the sheet and keeps its job as NAME.ps, with the bars and the
// program in NAME.txt.
void PrintAndKeep(const std::string& name) {
    const std::filesystem::path jobs = PathFromEnvironment("QUILLMERE_JOBS_DIR");
    const std::filesystem::path keptJobs = PathFromEnvironment("QUILLMERE_KEPT_JOBS");
    ASSERT_FALSE(jobs.empty());
    const std::filesystem::path before = NewestJob(jobs);

    const ProgramRun run = RunPattern({"--calibrate", "--print"});
    ASSERT_EQ(run.Status, 0u) << run.Err;
    EXPECT_EQ(run.Err, "");
    std::smatch bars;
    ASSERT_TRUE(std::regex_search(run.Out, bars,
                                  std::regex("^Calibration sheet with a bar of ([0-9]+) mm across and one of "
                                             "([0-9]+) mm down, on a4 paper, to printer capture")))
        << run.Out;
    // Wine numbers its jobs apart from the print server: no number is known,
    // and none is named.
    EXPECT_EQ(run.Out.find(" as job "), std::string::npos) << run.Out;

    const std::filesystem::path job = NextJob(jobs, before);
    ASSERT_FALSE(job.empty()) << "no job arrived at the queue";
    const std::string postScript = FileBytes(job);
    EXPECT_NE(postScript.find("%%Pages: 1"), std::string::npos);
    EXPECT_EQ(postScript.find("%%Orientation: Landscape"), std::string::npos);
    std::filesystem::create_directories(keptJobs);
    std::filesystem::remove(keptJobs / (name + ".ps"));
    std::filesystem::copy_file(job, keptJobs / (name + ".ps"));
    // What the page check measures against: the bars as reported, and the
    // program as it was started.
    std::ofstream facts(keptJobs / (name + ".txt"), std::ios::binary);
    facts << bars[1] << '\n'
          << bars[2] << '\n'
          << windows_edition::Narrow(std::filesystem::path(PatternProgram()).make_preferred().wstring()) << '\n';
}

TEST(WinCalibrationPrint, OnePageOnTheDefaultPrinterWithItsBarsNamed) {
    UseEmptyLocalAppData(PathFromEnvironment("QUILLMERE_SCALE_FOLDERS") / L"calibration");
    PrintAndKeep("windows-calibration");
}

// The sans face has no Chinese letters: the command is drawn with them all
// the same, from a fallback face.
TEST(WinCalibrationPrint, AProgramInAFolderOfChineseLettersIsNamedInThem) {
    const std::filesystem::path state = PathFromEnvironment("QUILLMERE_SCALE_FOLDERS");
    UseEmptyLocalAppData(state / L"calibration-cjk");
    // "Model rocket" in Chinese.
    const std::filesystem::path folder = state / L"\u6a21\u578b\u706b\u7bad";
    std::filesystem::create_directories(folder);
    const std::filesystem::path copy = folder / PatternProgram().filename();
    std::filesystem::remove(copy);
    std::filesystem::copy_file(PatternProgram(), copy);
    UsePatternProgram(copy);
    PrintAndKeep("windows-calibration-cjk");
    UsePatternProgram({});
}

}  // namespace
}  // namespace quillmere::testing
