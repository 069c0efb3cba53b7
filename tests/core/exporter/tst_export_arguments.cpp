// The command line as each edition reads it: the Windows program takes the
// calibration and scale commands alone, and refuses every other option as
// unknown, where the Linux program takes it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/exporter/export_arguments.h"
#include "row_name.h"

namespace quillmere::testing {
namespace {

struct LinuxOnlyRow {
    std::string name;
    std::vector<std::string> arguments;  // a whole Linux command line
    std::string option;                  // the one Windows refuses
};

void PrintTo(const LinuxOnlyRow& row, std::ostream* out) { *out << row.name; }

const LinuxOnlyRow kLinuxOnlyRows[] = {
    {"output file", {"1", "2", "2", "-o", "p.pdf"}, "-o"},
    {"long output file", {"1", "2", "2", "--output=p.svg"}, "--output"},
    {"paper", {"--calibrate", "--print", "--paper", "a4"}, "--paper"},
    {"roll", {"1", "2", "2", "--print", "--roll", "24in"}, "--roll"},
    {"unit", {"1", "2", "2", "--print", "--unit", "mm"}, "--unit"},
    {"pieces", {"1", "2", "2", "--print", "--pieces", "3"}, "--pieces"},
    {"tab", {"1", "2", "2", "--print", "--tab", "0.5"}, "--tab"},
    {"thickness", {"1", "2", "2", "--print", "--thickness", "0.02"}, "--thickness"},
    {"marks", {"1", "2", "2", "--print", "--marks"}, "--marks"},
    {"wait", {"--calibrate", "--print", "--wait"}, "--wait"},
    {"short help", {"-h"}, "-h"},
};

class LinuxOnlyOption : public ::testing::TestWithParam<LinuxOnlyRow> {};

TEST_P(LinuxOnlyOption, IsTakenOnLinuxAndUnknownOnWindows) {
    const LinuxOnlyRow& row = GetParam();
    const ParsedArguments onLinux = ParseExportArguments(row.arguments, ExporterEdition::Linux);
    EXPECT_TRUE(onLinux.Request.has_value()) << onLinux.Error;
    const ParsedArguments onWindows = ParseExportArguments(row.arguments, ExporterEdition::Windows);
    EXPECT_FALSE(onWindows.Request.has_value());
    EXPECT_EQ(onWindows.Error, "unknown option " + row.option);
}

INSTANTIATE_TEST_SUITE_P(Rows, LinuxOnlyOption, ::testing::ValuesIn(kLinuxOnlyRows), RowName<LinuxOnlyRow>);

TEST(WindowsArguments, CalibrateOnANamedPrinterAtGivenFactors) {
    const ParsedArguments parsed = ParseExportArguments(
        {"--calibrate", "--print", "--printer=Office Laser", "--scale-x", "1.01"}, ExporterEdition::Windows);
    ASSERT_TRUE(parsed.Request.has_value()) << parsed.Error;
    EXPECT_TRUE(parsed.Request->Calibrate);
    EXPECT_TRUE(parsed.Request->Print);
    EXPECT_EQ(parsed.Request->PrinterName, "Office Laser");
    EXPECT_EQ(parsed.Request->ScaleX, 1.01);
    EXPECT_FALSE(parsed.Request->ScaleY.has_value());
}

TEST(WindowsArguments, EachEditionHasItsOwnHelp) {
    EXPECT_STREQ(UsageText(ExporterEdition::Linux), kUsageText);
    EXPECT_STREQ(UsageText(ExporterEdition::Windows), kWindowsUsageText);
    const std::string windows = kWindowsUsageText;
    for (const char* linuxOnly : {"-o FILE", "--paper", "--roll", "--unit", "--pieces", "--tab", "--marks", "--wait"})
        EXPECT_EQ(windows.find(linuxOnly), std::string::npos) << linuxOnly;
}

}  // namespace
}  // namespace quillmere::testing
