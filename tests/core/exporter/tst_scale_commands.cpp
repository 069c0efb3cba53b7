// The scale commands over a store and printers of the test's own: what each
// says, its status, and the text it leaves, for both editions alike.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/exporter/export_arguments.h"
#include "core/exporter/exporter_program.h"
#include "core/exporter/scale_commands.h"
#include "row_name.h"
#include "scale_fixtures.h"

namespace quillmere::testing {
namespace {

struct CommandRow {
    std::string name;
    std::vector<std::string> arguments;
    std::string textBefore;
    std::string defaultPrinter;  // empty: none
    std::string problem;         // the store's text cannot be taken
    std::string writeError;
    int status;
    std::string out, err;
    std::string textAfter;
};

void PrintTo(const CommandRow& row, std::ostream* out) { *out << row.name; }

const std::string kIgnored = "quillmere-pattern: ignored in /fixture/printer-scales: ";

const CommandRow kRows[] = {
    {"show a CRLF store with a bad line", {"--show-scale"}, "# c\r\nOffice 1.01 0.99\r\nbad\r\n", "office", "", "", 0,
     "Office: --scale-x 1.01 --scale-y 0.99 (the default printer)\n",
     kIgnored + "line 3: not a queue name and two factors\n", "# c\r\nOffice 1.01 0.99\r\nbad\r\n"},
    {"show without a default printer", {"--show-scale"}, "Office 1.01 0.99\n", "", "", "", 0,
     "Office: --scale-x 1.01 --scale-y 0.99\n", "", "Office 1.01 0.99\n"},
    {"show a store that cannot be read", {"--show-scale"}, "", "Office", "cannot be read: denied", "", 3, "",
     "quillmere-pattern: the printer scales in /fixture/printer-scales cannot be read: denied\n", ""},
    {"remember keeps CRLF lines and adds one of them",
     {"--remember-scale", "--scale-x", "1.1", "--scale-y", "0.9", "--printer", "HOME"}, "# c\r\nbad\r\n", "Office", "",
     "", 0, "Remembered --scale-x 1.1 --scale-y 0.9 for printer Home.\n", kIgnored + "line 2: not a queue name and two factors\n",
     "# c\r\nbad\r\nHome 1.1 0.9\r\n"},
    {"remember without a default printer", {"--remember-scale", "--scale-x", "1.1", "--scale-y", "0.9"}, "", "", "",
     "", 3, "", "quillmere-pattern: there is no default printer\n", ""},
    {"remember on a store that cannot be read", {"--remember-scale", "--scale-x", "1.1", "--scale-y", "0.9"}, "",
     "Office", "refused: it is larger than 64 KiB", "", 3, "",
     "quillmere-pattern: the printer scales in /fixture/printer-scales refused: it is larger than 64 KiB; nothing "
     "was changed\n",
     ""},
    {"remember where the write fails", {"--remember-scale", "--scale-x", "1.1", "--scale-y", "0.9"}, "", "Office", "",
     "cannot write /fixture/printer-scales: disk full", 3, "",
     "quillmere-pattern: cannot write /fixture/printer-scales: disk full\n", ""},
    {"forget a printer that is gone, by its name", {"--forget-scale", "--printer", "Gone"}, "gone 1 1\nOffice 1 1\n",
     "Office", "", "", 0, "Forgot the scale of printer Gone.\n", "", "Office 1 1\n"},
    {"forget the default printer's, none remembered", {"--forget-scale"}, "Home 1 1\n", "Office", "", "", 0,
     "No scale was remembered for printer Office.\n", "", "Home 1 1\n"},
};

class ScaleCommand : public ::testing::TestWithParam<CommandRow> {};

TEST_P(ScaleCommand, SaysWhatItDidAndLeavesTheText) {
    const CommandRow& row = GetParam();
    MemoryScaleStore store;
    store.Text = row.textBefore;
    store.Problem = row.problem;
    store.WriteError = row.writeError;
    NamedPrinters printers;
    printers.ByLowerName = {{"office", "Office"}, {"home", "Home"}};
    printers.Default = row.defaultPrinter;
    for (ExporterEdition edition : {ExporterEdition::Linux, ExporterEdition::Windows}) {
        SCOPED_TRACE(edition == ExporterEdition::Linux ? "Linux" : "Windows");
        MemoryScaleStore run = store;
        std::ostringstream out, err;
        const std::optional<int> status =
            RunUndrawnCommand(ParseExportArguments(row.arguments, edition), edition, run, printers, out, err);
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(*status, row.status);
        EXPECT_EQ(out.str(), row.out);
        EXPECT_EQ(err.str(), row.err);
        EXPECT_EQ(run.Text, row.textAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScaleCommand, ::testing::ValuesIn(kRows), RowName<CommandRow>);

struct RunScaleRow {
    std::string name;
    std::vector<std::string> arguments;
    std::string text;
    double x, y;
    std::string remembered, err;
};

void PrintTo(const RunScaleRow& row, std::ostream* out) { *out << row.name; }

const RunScaleRow kRunScaleRows[] = {
    {"both remembered", {}, "office 1.01 0.99\n", 1.01, 0.99,
     "at the remembered scale of Office: 1.01 across the paper, 0.99 along it", ""},
    {"one given, one remembered", {"--scale-x", "1.2"}, "Office 1.01 0.99\n", 1.2, 0.99,
     "at the remembered scale of Office: 0.99 along the paper", ""},
    {"both given", {"--scale-x", "1.2", "--scale-y", "0.8"}, "Office 1.01 0.99\n", 1.2, 0.8, "", ""},
    {"none remembered", {}, "Home 1.01 0.99\n", 1, 1, "", ""},
    {"a bad line changes nothing", {}, "Office 3 1\n", 1, 1, "",
     "quillmere-pattern: ignored in /fixture/printer-scales: line 1: "},
};

class RunScaleOfQueue : public ::testing::TestWithParam<RunScaleRow> {};

TEST_P(RunScaleOfQueue, TakesTheRememberedFactorsNotGiven) {
    const RunScaleRow& row = GetParam();
    std::vector<std::string> arguments = row.arguments;
    arguments.insert(arguments.begin(), {"--calibrate", "--print"});
    const ParsedArguments parsed = ParseExportArguments(arguments, ExporterEdition::Windows);
    ASSERT_TRUE(parsed.Request) << parsed.Error;
    MemoryScaleStore store;
    store.Text = row.text;
    std::ostringstream err;
    const RunScale scale = ScaleForQueue(*parsed.Request, "Office", store, err);
    EXPECT_EQ(scale.Factors, (PrinterScale{row.x, row.y}));
    EXPECT_EQ(scale.Remembered, row.remembered);
    EXPECT_EQ(err.str().substr(0, row.err.size()), row.err);
    EXPECT_EQ(err.str().empty(), row.err.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, RunScaleOfQueue, ::testing::ValuesIn(kRunScaleRows), RowName<RunScaleRow>);

}  // namespace
}  // namespace quillmere::testing
