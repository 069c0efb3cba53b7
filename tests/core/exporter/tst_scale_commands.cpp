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

// One scale command, the store it starts from and the outcome expected. The same outcome is
// expected from both editions.
struct CommandRow {
    std::string name;
    std::vector<std::string> arguments;
    std::string textBefore;
    std::string defaultPrinter;  // empty: none
    std::string readError;       // the words of the error that reading the store meets
    std::string writeError;      // and writing it
    int status;
    std::string out, err;
    std::string textAfter;
};

void PrintTo(const CommandRow& row, std::ostream* out) { *out << row.name; }

// kIgnored is the start of the warning for a store line that is skipped, naming the fixture's
// file.
const std::string kIgnored = "quillmere-pattern: ignored in /fixture/printer-scales: ";

const CommandRow kRows[] = {
    {"show a CRLF store with a bad line",
     {"--show-scale"},
     "# c\r\nOffice 1.01 0.99\r\nbad\r\n",
     "office",
     "",
     "",
     0,
     "Office: --scale-x 1.01 --scale-y 0.99 (the default printer)\n",
     kIgnored + "line 3: not a queue name and two factors\n",
     "# c\r\nOffice 1.01 0.99\r\nbad\r\n"},
    {"show without a default printer",
     {"--show-scale"},
     "Office 1.01 0.99\n",
     "",
     "",
     "",
     0,
     "Office: --scale-x 1.01 --scale-y 0.99\n",
     "",
     "Office 1.01 0.99\n"},
    {"show a store that cannot be read",
     {"--show-scale"},
     "",
     "Office",
     "denied",
     "",
     3,
     "",
     "quillmere-pattern: the printer scales in /fixture/printer-scales cannot be read: denied\n",
     ""},
    {"remember keeps CRLF lines and adds one of them",
     {"--remember-scale", "--scale-x", "1.1", "--scale-y", "0.9", "--printer", "HOME"},
     "# c\r\nbad\r\n",
     "Office",
     "",
     "",
     0,
     "Remembered --scale-x 1.1 --scale-y 0.9 for printer Home.\n",
     kIgnored + "line 2: not a queue name and two factors\n",
     "# c\r\nbad\r\nHome 1.1 0.9\r\n"},
    {"remember without a default printer",
     {"--remember-scale", "--scale-x", "1.1", "--scale-y", "0.9"},
     "",
     "",
     "",
     "",
     3,
     "",
     "quillmere-pattern: there is no default printer\n",
     ""},
    {"remember on a store that cannot be read",
     {"--remember-scale", "--scale-x", "1.1", "--scale-y", "0.9"},
     "Hall 1 1\n",
     "Office",
     "Permission denied",
     "",
     3,
     "",
     "quillmere-pattern: the printer scales in /fixture/printer-scales cannot be read: Permission denied; nothing "
     "was changed\n",
     "Hall 1 1\n"},
    {"remember on a store too large",
     {"--remember-scale", "--scale-x", "1.1", "--scale-y", "0.9"},
     std::string(64 * 1024 + 1, '\n'),
     "Office",
     "",
     "",
     3,
     "",
     "quillmere-pattern: the printer scales in /fixture/printer-scales refused: it is larger than 64 KiB; nothing "
     "was changed\n",
     std::string(64 * 1024 + 1, '\n')},
    {"remember where the write fails",
     {"--remember-scale", "--scale-x", "1.1", "--scale-y", "0.9"},
     "",
     "Office",
     "",
     "disk full",
     3,
     "",
     "quillmere-pattern: cannot write /fixture/printer-scales: disk full\n",
     ""},
    {"remember in a store with a mark of UTF-8 replaces its first line",
     {"--remember-scale", "--scale-x", "1.1", "--scale-y", "0.9"},
     "\xEF\xBB\xBFoffice 1 1\r\n",
     "Office",
     "",
     "",
     0,
     "Remembered --scale-x 1.1 --scale-y 0.9 for printer Office.\n",
     "",
     "\xEF\xBB\xBFOffice 1.1 0.9\r\n"},
    {"show a store with a mark of UTF-8",
     {"--show-scale"},
     "\xEF\xBB\xBFOffice 1.01 0.99\n",
     "Office",
     "",
     "",
     0,
     "Office: --scale-x 1.01 --scale-y 0.99 (the default printer)\n",
     "",
     "\xEF\xBB\xBFOffice 1.01 0.99\n"},
    {"forget by the name the printers give, in other letters",
     {"--forget-scale", "--printer", "B\xC3\x9CRO DRUCKER 2"},
     "B\xC3\xBCro Drucker 2 1.01 1\nHall 1 1\n",
     "Office",
     "",
     "",
     0,
     "Forgot the scale of printer B\xC3\x9CRO DRUCKER 2.\n",
     "",
     "Hall 1 1\n"},
    {"forget a printer that is gone, by its name",
     {"--forget-scale", "--printer", "Gone"},
     "gone 1 1\nOffice 1 1\n",
     "Office",
     "",
     "",
     0,
     "Forgot the scale of printer Gone.\n",
     "",
     "Office 1 1\n"},
    {"forget the default printer's, none remembered",
     {"--forget-scale"},
     "Home 1 1\n",
     "Office",
     "",
     "",
     0,
     "No scale was remembered for printer Office.\n",
     "",
     "Home 1 1\n"},
};

class ScaleCommand : public ::testing::TestWithParam<CommandRow> {};

TEST_P(ScaleCommand, SaysWhatItDidAndLeavesTheText) {
    const CommandRow& row = GetParam();
    MemoryScaleStore store;
    store.Text() = row.textBefore;
    // The error is set on the fake file system for the store's file, so reading it fails with
    // exactly these words.
    if (!row.readError.empty()) store.FileSystem().ReadErrors[kFixtureScaleFile] = row.readError;
    if (!row.writeError.empty()) store.FileSystem().WriteErrors[kFixtureScaleFile] = row.writeError;
    // The printers compare as a spooler does, the store as CUPS: the name
    // to forget is the one the printers give.
    NamedPrinters printers;
    // The third name is "Büro Drucker 2" in UTF-8. With SameIgnoringLatinCase, "BÜRO DRUCKER 2"
    // matches it.
    printers.Names = {"Office", "Home", "B\xC3\xBCro Drucker 2"};
    printers.Same = SameIgnoringLatinCase;
    // An empty Default means no default printer, so the commands that need one end with status 3.
    printers.Default = row.defaultPrinter;
    for (ExporterEdition edition : {ExporterEdition::Linux, ExporterEdition::Windows}) {
        SCOPED_TRACE(edition == ExporterEdition::Linux ? "Linux" : "Windows");
        // Each edition works on its own copy of the store, so Windows starts from textBefore and
        // not from Linux's result.
        MemoryScaleStore run = store;
        std::ostringstream out, err;
        const std::optional<int> status =
            RunUndrawnCommand(ParseExportArguments(row.arguments, edition), edition, run, printers, out, err);
        // A value is expected for each of these commands, so each row's command is run here.
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(*status, row.status);
        EXPECT_EQ(out.str(), row.out);
        EXPECT_EQ(err.str(), row.err);
        EXPECT_EQ(run.Text(), row.textAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScaleCommand, ::testing::ValuesIn(kRows), RowName<CommandRow>);

// A queue's run scale: factors given on the command line, the store's text, and the factors,
// remembered text and warning expected.
struct RunScaleRow {
    std::string name;
    std::vector<std::string> arguments;
    std::string text;
    double x, y;
    std::string remembered, err;
};

void PrintTo(const RunScaleRow& row, std::ostream* out) { *out << row.name; }

// A factor that is given wins over the remembered one, and the remembered text names only the
// factor that was taken. The line "Office 3 1" is skipped with a warning, so both factors stay 1.
const RunScaleRow kRunScaleRows[] = {
    {"both remembered",
     {},
     "office 1.01 0.99\n",
     1.01,
     0.99,
     "at the remembered scale of Office: 1.01 across the paper, 0.99 along it",
     ""},
    {"one given, one remembered",
     {"--scale-x", "1.2"},
     "Office 1.01 0.99\n",
     1.2,
     0.99,
     "at the remembered scale of Office: 0.99 along the paper",
     ""},
    {"both given", {"--scale-x", "1.2", "--scale-y", "0.8"}, "Office 1.01 0.99\n", 1.2, 0.8, "", ""},
    {"none remembered", {}, "Home 1.01 0.99\n", 1, 1, "", ""},
    {"a bad line changes nothing",
     {},
     "Office 3 1\n",
     1,
     1,
     "",
     "quillmere-pattern: ignored in /fixture/printer-scales: line 1: "},
};

class RunScaleOfQueue : public ::testing::TestWithParam<RunScaleRow> {};

TEST_P(RunScaleOfQueue, TakesTheRememberedFactorsNotGiven) {
    const RunScaleRow& row = GetParam();
    std::vector<std::string> arguments = row.arguments;
    // "--calibrate --print" are put in front so that each row parses as a whole command that needs
    // no D1, D2 or L.
    arguments.insert(arguments.begin(), {"--calibrate", "--print"});
    const ParsedArguments parsed = ParseExportArguments(arguments, ExporterEdition::Windows);
    ASSERT_TRUE(parsed.Request) << parsed.Error;
    MemoryScaleStore store;
    store.Text() = row.text;
    std::ostringstream err;
    // The store's "office" still counts for the queue "Office", as the first row shows.
    const RunScale scale = ScaleForQueue(*parsed.Request, "Office", store, err);
    EXPECT_EQ(scale.Factors, (PrinterScale{row.x, row.y}));
    EXPECT_EQ(scale.Remembered, row.remembered);
    // Only the start of the warning is compared, and the emptiness check ensures that no warning
    // appears where none is expected.
    EXPECT_EQ(err.str().substr(0, row.err.size()), row.err);
    EXPECT_EQ(err.str().empty(), row.err.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, RunScaleOfQueue, ::testing::ValuesIn(kRunScaleRows), RowName<RunScaleRow>);

}  // namespace
}  // namespace quillmere::testing
