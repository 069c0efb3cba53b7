// The command line as each edition reads it: the Windows program takes
// every option of the Linux program but --wait, and /? for --help.

#include <gtest/gtest.h>

#include <sstream>

#include <string>
#include <tuple>
#include <vector>

#include "core/exporter/export_arguments.h"
#include "core/exporter/export_options.h"
#include "row_name.h"

namespace quillmere::testing {
namespace {

// One option to check in both editions: a whole command line, the option it is about, and a name
// that PrintTo and RowName use to label the case.
struct OptionRow {
    std::string name;
    std::vector<std::string> arguments;  // a whole command line
    std::string option;                  // the one the row is about
};

// GoogleTest finds this PrintTo through argument-dependent lookup, so a failing case prints the
// row's name instead of a dump of its bytes.
void PrintTo(const OptionRow& row, std::ostream* out) { *out << row.name; }

// Each line must give a request on both editions. "1", "2", "2" supply D1, D2 and L where a
// pattern is drawn, while the --calibrate rows and -h need none. --output=p.svg checks the joined
// form, and "-o -" checks standard output as a target.
const OptionRow kBothEditionsRows[] = {
    {"output file", {"1", "2", "2", "-o", "p.pdf"}, "-o"},
    {"long output file", {"1", "2", "2", "--output=p.svg"}, "--output"},
    {"standard output", {"1", "2", "2", "-o", "-"}, "-o"},
    {"paper", {"--calibrate", "--print", "--paper", "a4"}, "--paper"},
    {"calibration file", {"--calibrate", "-o", "c.pdf"}, "-o"},
    {"roll", {"1", "2", "2", "--print", "--roll", "24in"}, "--roll"},
    {"unit", {"1", "2", "2", "--print", "--unit", "mm"}, "--unit"},
    {"pieces", {"1", "2", "2", "--print", "--pieces", "3"}, "--pieces"},
    {"tab", {"1", "2", "2", "--print", "--tab", "0.5"}, "--tab"},
    {"thickness", {"1", "2", "2", "--print", "--thickness", "0.02"}, "--thickness"},
    {"marks", {"1", "2", "2", "--print", "--marks"}, "--marks"},
    {"short help", {"-h"}, "-h"},
};

// Runs once per row of kBothEditionsRows, and GetParam gives that row.
class OptionOfBothEditions : public ::testing::TestWithParam<OptionRow> {};

// Windows reads the command line as Linux does: the same request.
TEST_P(OptionOfBothEditions, GivesTheSameRequestOnWindows) {
    const OptionRow& row = GetParam();
    // Linux is parsed and asserted first, so a row that is wrong in itself fails here and is not
    // blamed on the Windows reader.
    const ParsedArguments onLinux = ParseExportArguments(row.arguments, ExporterEdition::Linux);
    ASSERT_TRUE(onLinux.Request.has_value()) << onLinux.Error;
    const ParsedArguments onWindows = ParseExportArguments(row.arguments, ExporterEdition::Windows);
    // The message names the option and Windows' error, so a failing row shows which spelling
    // Windows lacks.
    ASSERT_TRUE(onWindows.Request.has_value()) << row.option << ": " << onWindows.Error;
    const ExportRequest& a = *onLinux.Request;
    const ExportRequest& b = *onWindows.Request;
    // std::tie builds tuples of references, so every listed field is compared in one expectation
    // and a mismatch prints both tuples.
    EXPECT_EQ(std::tie(a.D1, a.D2, a.L, a.OutputFile, a.Print, a.PaperChoice, a.Pieces, a.RollInches, a.Marks,
                       a.Calibrate, a.TabWidth, a.Thickness, a.Help),
              std::tie(b.D1, b.D2, b.L, b.OutputFile, b.Print, b.PaperChoice, b.Pieces, b.RollInches, b.Marks,
                       b.Calibrate, b.TabWidth, b.Thickness, b.Help));
    EXPECT_EQ(a.Format, b.Format);
    EXPECT_EQ(a.Unit, b.Unit);
}

// RowName<OptionRow> is the name generator, so each case is reported under its row's name.
INSTANTIATE_TEST_SUITE_P(Rows, OptionOfBothEditions, ::testing::ValuesIn(kBothEditionsRows), RowName<OptionRow>);

// The same line is accepted on Linux but refused on Windows, with the exact error text. An error
// leaves Request empty.
TEST(WindowsArguments, WaitIsTheLinuxProgramsAlone) {
    const std::vector<std::string> arguments = {"1", "2", "2", "--print", "--wait"};
    EXPECT_TRUE(ParseExportArguments(arguments, ExporterEdition::Linux).Request.has_value());
    const ParsedArguments onWindows = ParseExportArguments(arguments, ExporterEdition::Windows);
    EXPECT_FALSE(onWindows.Request.has_value());
    EXPECT_EQ(onWindows.Error, "unknown option --wait");
}

// As cmd.exe's own commands take it; on Linux it is a file's name, an entry.
TEST(WindowsArguments, SlashQuestionMarkIsHelpOnWindowsAlone) {
    // On Windows, "/?" alone is a whole command line asking for help.
    const ParsedArguments onWindows = ParseExportArguments({"/?"}, ExporterEdition::Windows);
    ASSERT_TRUE(onWindows.Request.has_value()) << onWindows.Error;
    EXPECT_TRUE(onWindows.Request->Help);
    // On Linux, "/?" is read as the entry D1, so the error names D2 as the first entry missing.
    const ParsedArguments onLinux = ParseExportArguments({"/?"}, ExporterEdition::Linux);
    EXPECT_FALSE(onLinux.Request.has_value());
    EXPECT_EQ(onLinux.Error, "D1, D2 and L are needed: D2 is missing");
    // After "--", "/?" is an entry on Windows too, so D2 is missing again and no request results.
    // It is help only where options are still read.
    const ParsedArguments afterDashes = ParseExportArguments({"--", "/?"}, ExporterEdition::Windows);
    EXPECT_FALSE(afterDashes.Request.has_value());
}

TEST(WindowsArguments, CalibrateOnANamedPrinterAtGivenFactors) {
    // "--printer=Office Laser" is one argument, so the name keeps its space.
    const ParsedArguments parsed = ParseExportArguments(
        {"--calibrate", "--print", "--printer=Office Laser", "--scale-x", "1.01"}, ExporterEdition::Windows);
    ASSERT_TRUE(parsed.Request.has_value()) << parsed.Error;
    EXPECT_TRUE(parsed.Request->Calibrate);
    EXPECT_TRUE(parsed.Request->Print);
    EXPECT_EQ(parsed.Request->PrinterName, "Office Laser");
    // ScaleX holds what --scale-x gave. ScaleY stays unset rather than taking a value of its own.
    EXPECT_EQ(parsed.Request->ScaleX, 1.01);
    EXPECT_FALSE(parsed.Request->ScaleY.has_value());
}

// Windows' help is Linux's without --wait, and says that --wait is Linux's.
TEST(WindowsArguments, EachEditionHasItsOwnHelp) {
    const std::string& windows = UsageText(ExporterEdition::Windows);
    // The leading "\n  " and the trailing space match only an option's label at the start of a
    // help line. They do not match the mention of --wait in the note checked below.
    EXPECT_EQ(windows.find("\n  --wait "), std::string::npos) << windows;
    EXPECT_EQ(windows.find("4 with --wait"), std::string::npos) << windows;
    // The note, a blank line, and then the exit statuses must come in this order, with nothing
    // between them.
    EXPECT_NE(windows.find("--wait, which follows a printed job to its end, is the Linux program's alone.\n"
                           "/? is --help, as cmd.exe's commands take it.\n\nExit status: 0 done; 1"),
              std::string::npos)
        << windows;
    EXPECT_NE(windows.find("\n  -h, --help         this text\n"), std::string::npos) << windows;
    // Windows' --printer text adds a third clause for the scale commands, and its further lines
    // start under the first line's text.
    EXPECT_NE(windows.find("\n  --printer NAME     print on the printer NAME instead; with -o FILE, take its\n"
                           "                     paper; with the scale commands, the printer whose factors\n"
                           "                     they change\n"),
              std::string::npos)
        << windows;
    // Windows lists exit statuses 0 to 3 only. Status 3 also covers the remembered factors, and
    // statuses 4 and 5 of --wait do not appear.
    EXPECT_TRUE(
        windows.ends_with("Exit status: 0 done; 1 the entries give no pattern; 2 a wrong command line, a\n"
                          "page beyond 200 in or a tab too wide; 3 the file could not be written, or the\n"
                          "pattern was not printed, or the remembered factors could not be read or\n"
                          "written.\n"))
        << windows;
    // On Linux, -h, --help and the --wait label both appear at the start of a line.
    EXPECT_NE(UsageText(ExporterEdition::Linux).find("\n  -h, --help         this text\n"), std::string::npos);
    EXPECT_NE(UsageText(ExporterEdition::Linux).find("\n  --wait "), std::string::npos);
}

// Each option's label in its column and its text beside it, each further
// line of the text under the first.
TEST(UsageText, SetsEachOptionInTwoColumns) {
    // The variable is named linux_ because GCC in GNU modes predefines linux as a macro, so a
    // variable called linux would not compile there.
    const std::string& linux_ = UsageText(ExporterEdition::Linux);
    // On Linux, --wait's line comes right after --printer's, and Linux's --printer text has no
    // clause for the scale commands.
    EXPECT_NE(linux_.find("\n  --printer NAME     print on the queue NAME instead; with -o FILE, take its paper\n"
                          "  --wait             with --print"),
              std::string::npos)
        << linux_;
    // Labels are padded to column 21: two spaces, "--pieces N" (10 characters) and 9 spaces. The
    // further line of its text starts with 21 spaces.
    EXPECT_NE(linux_.find("\n  --pieces N         cut the pattern into N equal pieces (1 to 12), each with its\n"
                          "                     own glue tab, laid side by side\n"),
              std::string::npos)
        << linux_;
    // The help opens with the usage line, and the options follow it.
    EXPECT_TRUE(linux_.starts_with("Usage: quillmere-pattern D1 D2 L (-o FILE | --print) [options]\n"));
    EXPECT_TRUE(
        linux_.ends_with("\n  --version          the program's version\n\nD1, D2 and L are numbers of at "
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

// Runs once for each edition listed below.
class HelpOfEachEdition : public ::testing::TestWithParam<ExporterEdition> {};

// What --help shows is what the reader takes: every option of the edition
// once, by its label, and every spelling of it is known to the reader.
TEST_P(HelpOfEachEdition, ListsEveryOptionTheReaderTakes) {
    const ExporterEdition edition = GetParam();
    const std::string& help = UsageText(edition);
    // ExportOptions() is the one table of options. Each entry has a Label for the help, the Names
    // the reader takes, and IsOnWindows.
    for (const ExportOption& option : ExportOptions()) {
        const bool windows = edition == ExporterEdition::Windows;
        // The label is bounded by a newline, two spaces and a trailing space. So "--print" does
        // not match inside "--printer NAME", where an 'e' follows.
        const std::string label = "\n  " + std::string(option.Label) + " ";
        const bool shown = help.find(label) != std::string::npos;
        // Linux's help shows every option. Windows' help shows an option exactly when IsOnWindows
        // holds.
        EXPECT_EQ(shown, !windows || option.IsOnWindows()) << label;
        // The first and last finds agree only if the label occurs at most once, so no option is
        // listed twice.
        EXPECT_EQ(help.find(label), help.rfind(label)) << label;
        for (std::string_view name : option.Names) {
            // Empty entries among the Names are skipped, since an empty argument is no spelling to
            // try.
            if (name.empty()) continue;
            // Each name is parsed alone. It may still fail for a missing value or missing entries,
            // but "unknown option" appears only when the reader does not know the name.
            const ParsedArguments parsed = ParseExportArguments({std::string(name)}, edition);
            const bool known = parsed.Error.find("unknown option") == std::string::npos;
            EXPECT_EQ(known, shown) << name << ": " << parsed.Error;
        }
    }
    // A text's further lines stand in its column.
    std::istringstream lines(help);
    // Every help line that starts with two spaces, but is neither an option's label nor a further
    // usage line, must be a continuation of a text.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("  ") && !line.starts_with("  -") && !line.starts_with("       quillmere-pattern")) {
            // Index 21 is where the text column starts, as in the --pieces line above.
            EXPECT_EQ(line.find_first_not_of(' '), 21u) << line;
        }
}

INSTANTIATE_TEST_SUITE_P(Editions, HelpOfEachEdition,
                         ::testing::Values(ExporterEdition::Linux, ExporterEdition::Windows));

// Both the joined form (--tab=0.125) and the separate form (--thickness 1e-2) are used.
TEST(ExportArguments, NumbersAreReadOnceAsTypedAndAsValues) {
    const ParsedArguments parsed = ParseExportArguments(
        {"1", "2", "2", "--tab=0.125", "--thickness", "1e-2", "-o", "x.pdf"}, ExporterEdition::Linux);
    ASSERT_TRUE(parsed.Request.has_value()) << parsed.Error;
    // A TypedNumber keeps the text as typed beside its value, so "1e-2" stays "1e-2" while its
    // value is 0.01.
    EXPECT_EQ(parsed.Request->TabWidth, (TypedNumber{"0.125", 0.125}));
    EXPECT_EQ(parsed.Request->Thickness, (TypedNumber{"1e-2", 0.01}));
    EXPECT_EQ(TabInches(*parsed.Request), 0.125);
    // Each diameter grows by the thickness: 1 + 0.01 gives "1.01" and 2 + 0.01 gives "2.01",
    // written as text.
    EXPECT_EQ(MidThicknessDiameters(*parsed.Request), (std::pair<std::string, std::string>{"1.01", "2.01"}));
}

TEST(ExportArguments, ADxfIsNamedByItsExtension) {
    // The extension is matched without regard to letter case: "cone.Dxf" still gives
    // OutputFormat::Dxf.
    const ParsedArguments parsed = ParseExportArguments({"1", "2", "2", "-o", "cone.Dxf"}, ExporterEdition::Linux);
    ASSERT_TRUE(parsed.Request.has_value()) << parsed.Error;
    EXPECT_EQ(parsed.Request->Format, OutputFormat::Dxf);
    // An unknown extension gives no request, and the error names the file and the three extensions
    // taken.
    EXPECT_EQ(ParseExportArguments({"1", "2", "2", "-o", "cone.png"}, ExporterEdition::Linux).Error,
              "cannot tell the format of cone.png: name it .pdf, .svg or .dxf");
}

}  // namespace
}  // namespace quillmere::testing
