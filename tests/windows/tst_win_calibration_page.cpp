// The calibration sheet that quillmere-pattern.exe printed through GDI, as
// Ghostscript rendered Wine's PostScript at 200 dpi: its bar across and its
// bar down as long as the program said, within a dot, and its instruction
// naming the command as a Windows command line needs it, the running
// program's full path in quotes (read from the page's text, as Ghostscript
// extracts it, its hyphens read as typed whatever the font named them);
// from a folder named in Chinese letters, which the sans face lacks, the
// path with those letters drawn in a face that has them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/row_name.h"
#include "sheet_check/page_text.h"
#include "windows/pgm_page.h"

namespace quillmere::testing {
namespace {

constexpr double kDpi = 200;

std::filesystem::path Pages() {
    const char* folder = std::getenv("QUILLMERE_PAGES");
    return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

// The longest run of ink along any row, or down any column.
int LongestRun(const GreyPage& page, bool across) {
    int longest = 0;
    const int lines = across ? page.Height() : page.Width();
    const int length = across ? page.Width() : page.Height();
    for (int line = 0; line < lines; ++line) {
        int run = 0;
        for (int k = 0; k < length; ++k) {
            const bool ink = across ? page.IsInk(k, line) : page.IsInk(line, k);
            run = ink ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

struct SheetRow {
    std::string name;
    std::string sheet;  // the kept job's name
};

void PrintTo(const SheetRow& row, std::ostream* out) { *out << row.name; }

const std::vector<SheetRow> kSheetRows = {
    {"program where it was built", "windows-calibration"},
    {"program in a folder of Chinese letters", "windows-calibration-cjk"},
};

class WinCalibrationPage : public ::testing::TestWithParam<SheetRow> {
protected:
    void SetUp() override {
        page_ = GreyPage::Read(Pages() / (GetParam().sheet + ".pgm"));
        ASSERT_TRUE(page_.has_value()) << "no rendered page";
        std::ifstream facts(Pages() / (GetParam().sheet + ".txt"));
        ASSERT_TRUE(facts >> acrossMm_ >> downMm_) << "no bar lengths";
        facts >> std::ws;
        std::getline(facts, program_);
        ASSERT_FALSE(program_.empty());
    }
    std::optional<GreyPage> page_;
    int acrossMm_ = 0, downMm_ = 0;
    std::string program_;
};

TEST_P(WinCalibrationPage, IsAnA4SheetInPortrait) {
    EXPECT_NEAR(page_->Width(), 8.27 * kDpi, 2);
    EXPECT_NEAR(page_->Height(), 11.69 * kDpi, 2);
}

TEST_P(WinCalibrationPage, ItsBarsAreAsLongAsStated) {
    EXPECT_GT(acrossMm_, 100);
    EXPECT_GT(downMm_, 100);
    EXPECT_NEAR(LongestRun(*page_, true), acrossMm_ / 25.4 * kDpi, 1.5);
    EXPECT_NEAR(LongestRun(*page_, false), downMm_ / 25.4 * kDpi, 1.5);
}

TEST_P(WinCalibrationPage, ItsInstructionNamesTheProgramByItsQuotedPath) {
    std::ifstream in(Pages() / (GetParam().sheet + "-text.txt"), std::ios::binary);
    // Its hyphens and spaces as typed, whichever font the system drew them in.
    const std::string text =
        TextAsTyped(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    // Lines of the page as laid out: joined, blanks made single.
    std::string joined;
    for (char c : text) {
        const char blank = (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
        if (blank == ' ' && !joined.empty() && joined.back() == ' ') continue;
        joined += blank;
    }
    const std::string command = "\"" + program_ + "\" --remember-scale";
    EXPECT_NE(joined.find(command), std::string::npos) << "no " << command << " in: " << joined;
    EXPECT_EQ(joined.find("quillmere-pattern --remember-scale"), std::string::npos) << joined;
}

INSTANTIATE_TEST_SUITE_P(Rows, WinCalibrationPage, ::testing::ValuesIn(kSheetRows), RowName<SheetRow>);

}  // namespace
}  // namespace quillmere::testing
