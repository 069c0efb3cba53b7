// The command line as each edition reads it: the Windows program takes the
// calibration and scale commands alone, and refuses every other option as
// unknown, where the Linux program takes it.

#include <gtest/gtest.h>

#include <sstream>

#include <string>
#include <vector>

#include "core/exporter/export_arguments.h"
#include "core/exporter/export_options.h"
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
    const std::string& windows = UsageText(ExporterEdition::Windows);
    for (const char* linuxOnly : {"-o FILE", "--paper", "--roll", "--unit", "--pieces", "--tab", "--marks", "--wait", "-h,"})
        EXPECT_EQ(windows.find(linuxOnly), std::string::npos) << linuxOnly;
    EXPECT_NE(windows.find("\n  --help             this text\n"), std::string::npos) << windows;
    EXPECT_NE(UsageText(ExporterEdition::Linux).find("\n  -h, --help         this text\n"), std::string::npos);
}

// Each option's label in its column and its text beside it, each further
// line of the text under the first.
TEST(UsageText, SetsEachOptionInTwoColumns) {
    const std::string& linux_ = UsageText(ExporterEdition::Linux);
    EXPECT_NE(linux_.find("\n  --printer NAME     print on the queue NAME instead; with -o FILE, take its paper\n"
                          "  --wait             with --print"),
              std::string::npos)
        << linux_;
    EXPECT_NE(linux_.find("\n  --pieces N         cut the pattern into N equal pieces (1 to 12), each with its\n"
                          "                     own glue tab, laid side by side\n"),
              std::string::npos)
        << linux_;
    EXPECT_TRUE(linux_.starts_with("Usage: quillmere-pattern D1 D2 L (-o FILE | --print) [options]\n"));
    EXPECT_TRUE(linux_.ends_with("\n  --version          the program's version\n\nD1, D2 and L are numbers of at "
                                 "least 0, with a period as the decimal point;\n"
                                 "the smaller diameter is taken as D1 whichever comes first. A page is at most\n"
                                 "200 in on a side, and a roll's sheet is not cut in lengths.\n\nExit status: 0 done "
                                 "(with --wait: printed, or handed on to a print server\n"
                                 "that keeps no job history, as said); 1 the entries give no pattern; 2 a wrong\n"
                                 "command line, a page beyond 200 in or a tab too wide; 3 the file could not be\n"
                                 "written, or the pattern was not printed; 4 with --wait: the job still waits\n"
                                 "or prints when the wait ends, or the server stopped answering, its id said;\n"
                                 "5 with --wait: someone else cancelled the job.\n"));
}

class HelpOfEachEdition : public ::testing::TestWithParam<ExporterEdition> {};

// What --help shows is what the reader takes: every option of the edition
// once, by its label, and every spelling of it is known to the reader.
TEST_P(HelpOfEachEdition, ListsEveryOptionTheReaderTakes) {
    const ExporterEdition edition = GetParam();
    const std::string& help = UsageText(edition);
    for (const ExportOption& option : ExportOptions()) {
        const bool windows = edition == ExporterEdition::Windows;
        const std::string label = "\n  " + std::string(windows ? option.LongLabel() : option.Label) + " ";
        const bool shown = help.find(label) != std::string::npos;
        EXPECT_EQ(shown, !windows || option.IsOnWindows()) << label;
        EXPECT_EQ(help.find(label), help.rfind(label)) << label;
        for (std::string_view name : option.Names) {
            if (name.empty()) continue;
            const ParsedArguments parsed = ParseExportArguments({std::string(name)}, edition);
            const bool known = parsed.Error.find("unknown option") == std::string::npos;
            EXPECT_EQ(known, shown && (!windows || name.starts_with("--"))) << name << ": " << parsed.Error;
        }
    }
    // A text's further lines stand in its column.
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("  ") && !line.starts_with("  -") && !line.starts_with("       quillmere-pattern")) {
            EXPECT_EQ(line.find_first_not_of(' '), 21u) << line;
        }
}

INSTANTIATE_TEST_SUITE_P(Editions, HelpOfEachEdition,
                         ::testing::Values(ExporterEdition::Linux, ExporterEdition::Windows));

TEST(ExportArguments, NumbersAreReadOnceAsTypedAndAsValues) {
    const ParsedArguments parsed =
        ParseExportArguments({"1", "2", "2", "--tab=0.125", "--thickness", "1e-2", "-o", "x.pdf"}, ExporterEdition::Linux);
    ASSERT_TRUE(parsed.Request.has_value()) << parsed.Error;
    EXPECT_EQ(parsed.Request->TabWidth, (TypedNumber{"0.125", 0.125}));
    EXPECT_EQ(parsed.Request->Thickness, (TypedNumber{"1e-2", 0.01}));
    EXPECT_EQ(TabInches(*parsed.Request), 0.125);
    EXPECT_EQ(MidThicknessDiameters(*parsed.Request), (std::pair<std::string, std::string>{"1.01", "2.01"}));
}

TEST(ExportArguments, ADxfIsNamedByItsExtension) {
    const ParsedArguments parsed = ParseExportArguments({"1", "2", "2", "-o", "cone.Dxf"}, ExporterEdition::Linux);
    ASSERT_TRUE(parsed.Request.has_value()) << parsed.Error;
    EXPECT_EQ(parsed.Request->Format, OutputFormat::Dxf);
    EXPECT_EQ(ParseExportArguments({"1", "2", "2", "-o", "cone.png"}, ExporterEdition::Linux).Error,
              "cannot tell the format of cone.png: name it .pdf, .svg or .dxf");
}

}  // namespace
}  // namespace quillmere::testing
