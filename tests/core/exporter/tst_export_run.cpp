// The exporter's run over services of the test's own: what it would write or
// print goes to the test, the printers it asks for are the test's, and the
// remembered scales are in memory. No file is written, no print server
// asked, nothing printed.

#include <gtest/gtest.h>

#include <sstream>

#include "core/documents/pdf_document.h"
#include "core/exporter/calibration_report.h"
#include "core/exporter/exit_status.h"
#include "core/exporter/pattern_export.h"
#include "row_name.h"
#include "scale_fixtures.h"

using namespace quillmere;

namespace {

// One call to WriteOutput: where it was to go and the bytes it was given.
struct Written {
    std::string Target;
    std::string Content;
};

// One call to Print: the printer's name, the document's PDF bytes, and its title.
struct Handed {
    std::string Printer;
    std::string Pdf;
    std::string Title;
};

// Every service call made during Run is recorded here for the test to read afterwards. The
// fixture's state carries over from one Run to the next.
struct Fixture {
    quillmere::testing::MemoryScaleStore Store;
    std::vector<Written> Writes;
    std::vector<Handed> Prints;
    std::vector<std::string> PrintersAskedFor;
    std::optional<ExportPrinter> Office;  // the one printer there is, when set
    std::string WriteError;

    // Each call builds fresh services whose lambdas capture this, so they must not outlive the
    // Fixture. Run uses them only within the call.
    ExportServices Services() {
        ExportServices services;
        // An empty name asks for the default printer. Only Office matches, by exact name, and a
        // wanted paper is put on a copy, so Office itself keeps its paper for later runs.
        services.FindPrinter = [this](const std::string& name, const std::optional<Paper>& wanted,
                                      std::string& why) -> std::optional<ExportPrinter> {
            PrintersAskedFor.push_back(name);
            if (Office && (name.empty() || name == Office->Name)) {
                ExportPrinter printer = *Office;
                if (wanted) printer.PaperOnIt = *wanted;
                return printer;
            }
            // Failure explains itself through why, e.g. "there is no printer Office", which
            // RunPatternExport passes on in its error.
            why = name.empty() ? "there is no default printer" : "there is no printer " + name;
            return std::nullopt;
        };
        // Scales points at Store, which lives in memory, so the scale commands and the remembered
        // scale read and change Store.Text().
        services.Scales = &Store;
        // Every job gets id 7. The report therefore says "as job 7", and Queue names the printer
        // used.
        services.Print = [this](const ExportPrinter& printer, const PagedDocument& document) {
            Prints.push_back({printer.Name, PdfBytes(document), document.Title});
            PrintOutcome outcome;
            outcome.Queue = printer.Name;
            outcome.JobId = 7;
            return outcome;
        };
        // The content is recorded even when the write fails. why becomes WriteError, and the write
        // succeeds only when WriteError is empty.
        services.WriteOutput = [this](const std::string& target, std::string_view content, std::string& why) {
            Writes.push_back({target, std::string(content)});
            why = WriteError;
            return WriteError.empty();
        };
        // The wait returns a default JobEnd at once, so nothing waits.
        services.WaitForJobEnd = [](const std::string&, int, std::chrono::milliseconds) { return JobEnd{}; };
        // The locale's paper is A4, which is what a file gets without --paper: "1 sheet of a4
        // paper".
        services.LocalePaper = [] { return Paper::A4(); };
        return services;
    }

    // PrintedCommand is copied into the services on each Run. Services() does not set it.
    std::string PrintedCommand;

    int Run(const std::vector<std::string>& arguments, std::string& out, std::string& err,
            ExporterEdition edition = ExporterEdition::Linux) {
        // Fresh streams on each run, so out and err hold only that run's text.
        std::ostringstream o, e;
        ExportServices services = Services();
        services.PrintedCommand = PrintedCommand;
        const int status = RunPatternExport(arguments, edition, services, o, e);
        out = o.str();
        err = e.str();
        return status;
    }
};

// Contains reports whether part occurs anywhere in text.
bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// startsWith is checked at offset 0 of the written content.
struct FileRow {
    const char* name;
    std::vector<std::string> arguments;
    const char* startsWith;
    const char* reportEnd;  // the last line of what is said
};

class WrittenFile : public ::testing::TestWithParam<FileRow> {};

TEST_P(WrittenFile, GoesToTheWriterWhole) {
    const FileRow& row = GetParam();
    Fixture fixture;
    std::string out, err;
    ASSERT_EQ(fixture.Run(row.arguments, out, err), kExitDone) << err;
    ASSERT_EQ(fixture.Writes.size(), 1u);
    // rfind with position 0 can only match at the start, so this is a prefix test. On failure, the
    // first 40 bytes are shown.
    EXPECT_EQ(fixture.Writes[0].Content.rfind(row.startsWith, 0), 0u) << fixture.Writes[0].Content.substr(0, 40);
    EXPECT_TRUE(out.ends_with(row.reportEnd)) << out;
    // Writing a file neither looks up nor uses a printer.
    EXPECT_TRUE(fixture.PrintersAskedFor.empty());
    EXPECT_TRUE(fixture.Prints.empty());
}

// In the last row, "-o -" sends the PDF to the writer as target "-", and the report goes to err.
// out is empty, so ends_with("") passes, and the next test checks err.
INSTANTIATE_TEST_SUITE_P(
    Files, WrittenFile,
    ::testing::Values(
        FileRow{"pdf on the locale's a4",
                {"1", "2", "2", "-o", "never-written.pdf"},
                "%PDF-1.4\n",
                "1 sheet of a4 paper, landscape, 1 row by 1 column, to never-written.pdf\n"},
        FileRow{
            "svg", {"1", "2", "2", "-o", "cone.svg"}, "<?xml", "One canvas of 6.37 by 3.32 in, 1 piece, to cone.svg\n"},
        FileRow{"dxf in mm",
                {"25", "50", "50", "--unit", "mm", "-o", "cone.DXF"},
                "  0\nSECTION\n",
                "One canvas of 159.47 by 83.16 mm, 1 piece, to cone.DXF\n"},
        FileRow{"pdf to standard output says its values on err", {"1", "2", "2", "-o", "-"}, "%PDF-", ""}),
    quillmere::testing::RowName<FileRow>);

TEST(PatternExport, TheValuesOfAPdfOnStandardOutputGoToStandardError) {
    Fixture fixture;
    std::string out, err;
    // With the PDF on standard output, out stays empty so the PDF is not mixed with text. The
    // values, θ among them, go to err.
    ASSERT_EQ(fixture.Run({"1", "2", "2", "-o", "-"}, out, err), kExitDone);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(Contains(err, "\u03b8 87.3\n")) << err;
    EXPECT_TRUE(err.ends_with(", to standard output\n")) << err;
}

TEST(PatternExport, WithoutATabTheSizeSaysNoTab) {
    Fixture fixture;
    std::string out, err;
    // "--tab 0" drops "(plus tab)" from the size. The second run, with the default tab, adds it
    // back, and out holds only that run.
    ASSERT_EQ(fixture.Run({"1", "2", "2", "--tab", "0", "-o", "x.pdf"}, out, err), kExitDone) << err;
    EXPECT_TRUE(Contains(out, "Approximate transition size is 5.7\"W X 2.6\"H.\n")) << out;
    ASSERT_EQ(fixture.Run({"1", "2", "2", "-o", "x.pdf"}, out, err), kExitDone) << err;
    EXPECT_TRUE(Contains(out, "Approximate transition size is 5.7\"W X 2.6\"H (plus tab).\n")) << out;
}

TEST(PatternExport, ADxfWithFactorsThatDifferIsRefused) {
    Fixture fixture;
    std::string out, err;
    // Differing factors cannot be drawn as circular arcs, so the DXF is refused as a usage error
    // before anything is written.
    EXPECT_EQ(fixture.Run({"1", "2", "2", "--scale-x", "1.01", "--scale-y", "0.99", "-o", "x.dxf"}, out, err),
              kExitUsage);
    EXPECT_EQ(err,
              "quillmere-pattern: a DXF holds arcs of circles only, and the factors differ: 1.01 across and 0.99 "
              "down; make them one, or write an SVG\n");
    EXPECT_TRUE(fixture.Writes.empty());
}

TEST(PatternExport, ARollTakesNoDxf) {
    Fixture fixture;
    std::string out, err;
    // A roll is refused together with a DXF, and the error says why.
    EXPECT_EQ(fixture.Run({"1", "2", "2", "--roll", "24in", "-o", "x.dxf"}, out, err), kExitUsage);
    EXPECT_TRUE(Contains(err, "a DXF is one canvas already")) << err;
}

TEST(PatternExport, AWriteThatFailsIsSaid) {
    Fixture fixture;
    // A non-empty WriteError makes the writer fail. Its text reaches err, and the status is
    // kExitNotWritten.
    fixture.WriteError = "cannot write full.pdf: no room";
    std::string out, err;
    EXPECT_EQ(fixture.Run({"1", "2", "2", "-o", "full.pdf"}, out, err), kExitNotWritten);
    EXPECT_TRUE(Contains(err, "cannot write full.pdf: no room")) << err;
}

TEST(PatternExport, PrintWithoutAPrinterAsksTheLookupAndPrintsNothing) {
    Fixture fixture;
    std::string out, err;
    // Office is unset, so the one lookup, by the name given, fails. The lookup's reason becomes
    // the error, and nothing is printed.
    EXPECT_EQ(fixture.Run({"1", "2", "2", "--print", "--printer", "Office"}, out, err), kExitNotWritten);
    EXPECT_EQ(err, "quillmere-pattern: the pattern was not printed: there is no printer Office\n");
    EXPECT_EQ(fixture.PrintersAskedFor, std::vector<std::string>{"Office"});
    EXPECT_TRUE(fixture.Prints.empty());
}

TEST(PatternExport, APrintGoesToThePrinterAsOnePdfOnItsPaperAtItsRememberedScale) {
    Fixture fixture;
    // 612 by 1008 points at 72 per inch is 8.5 by 14 in, named legal. Landscape puts the 1008 side
    // across, hence MediaBox [0 0 1008 612].
    fixture.Office = ExportPrinter{"Office", PaperForPoints(612, 1008), 0.5};
    // The remembered line for Office gives 1.01 across and 0.99 along, and the report names both
    // factors.
    fixture.Store.Text() = "Office 1.01 0.99\n";
    std::string out, err;
    ASSERT_EQ(fixture.Run({"1", "2", "2", "--print"}, out, err), kExitDone) << err;
    ASSERT_EQ(fixture.Prints.size(), 1u);
    EXPECT_EQ(fixture.Prints[0].Printer, "Office");
    EXPECT_EQ(fixture.Prints[0].Title, "Transition pattern");
    EXPECT_TRUE(fixture.Prints[0].Pdf.starts_with("%PDF-1.4\n"));
    EXPECT_TRUE(Contains(fixture.Prints[0].Pdf, "/MediaBox [0 0 1008 612]")) << "legal, landscape";
    EXPECT_TRUE(
        out.ends_with("1 sheet of legal paper, landscape, 1 row by 1 column, to printer Office as job 7, "
                      "at the remembered scale of Office: 1.01 across the paper, 0.99 along it\n"))
        << out;
    EXPECT_TRUE(fixture.Writes.empty());
}

// Where the spooler does not know the job's number (Wine's), none is named.
TEST(PatternExport, AJobIsNamedByItsNumberOnlyWhenTheSpoolerKnowsIt) {
    EXPECT_EQ(PrinterJobText("Office", 12), "printer Office as job 12");
    // Job 0 stands for an unknown number, so only the printer is named.
    EXPECT_EQ(PrinterJobText("Office", 0), "printer Office");
}

TEST(PatternExport, APrintersPaperOfItsOwnIsNamedByItsSize) {
    Fixture fixture;
    // 612 by 936 points is 8.5 by 13 in, which has no name of its own, so the report gives its
    // size as "8.5x13in".
    fixture.Office = ExportPrinter{"Office", PaperForPoints(612, 936), 0.25};
    std::string out, err;
    ASSERT_EQ(fixture.Run({"1", "2", "2", "--print"}, out, err), kExitDone) << err;
    EXPECT_TRUE(Contains(out, "1 sheet of 8.5x13in paper, landscape")) << out << err;
}

// A printed sheet names the program as the edition says it; a file keeps
// its name, so that its bytes are alike in both editions.
TEST(PatternExport, APrintedCalibrationSheetNamesTheProgramAsTheServicesSayIt) {
    Fixture fixture;
    fixture.Office = ExportPrinter{"Office", Paper::A4(), 0.25};
    // The command carries quotes and backslashes, as a Windows path would.
    fixture.PrintedCommand = "\"C:\\Program Files\\Quillmere\\quillmere-pattern.exe\"";
    std::string out, err;
    ASSERT_EQ(fixture.Run({"--calibrate", "--print"}, out, err, ExporterEdition::Windows), kExitDone) << err;
    // The same fixture runs twice, so Prints holds the first run's job and Writes the second run's
    // file.
    ASSERT_EQ(fixture.Run({"--calibrate", "-o", "c.pdf"}, out, err, ExporterEdition::Windows), kExitDone) << err;
    ASSERT_EQ(fixture.Prints.size(), 1u);
    ASSERT_EQ(fixture.Writes.size(), 1u);
    // Inside a PDF literal string, each backslash is doubled, while the quotes stay as they are.
    EXPECT_TRUE(Contains(fixture.Prints[0].Pdf,
                         "(\"C:\\\\Program Files\\\\Quillmere\\\\quillmere-pattern.exe\" --remember-scale"))
        << fixture.Prints[0].Pdf;
    // The written file names the program plainly, without PrintedCommand.
    EXPECT_FALSE(Contains(fixture.Writes[0].Content, "Program Files"));
    EXPECT_TRUE(Contains(fixture.Writes[0].Content, "(quillmere-pattern --remember-scale"))
        << fixture.Writes[0].Content;
}

TEST(PatternExport, TheScaleCommandsUseTheStoreGiven) {
    Fixture fixture;
    // The store holds a comment line and a line for "gone", a printer the fixture does not have.
    fixture.Store.Text() = "# mine\nOffice 1.01 0.99\ngone 1 1\n";
    std::string out, err;
    EXPECT_EQ(fixture.Run({"--show-scale"}, out, err), kExitDone);
    // --show-scale lists each valid line in store order, under its name as stored. The comment
    // line is not listed.
    EXPECT_EQ(out, "Office: --scale-x 1.01 --scale-y 0.99\ngone: --scale-x 1 --scale-y 1\n");
    // "Gone" matches "gone" although the letters differ in case. Only that line goes, and the
    // comment line stays.
    EXPECT_EQ(fixture.Run({"--forget-scale", "--printer", "Gone"}, out, err), kExitDone);
    EXPECT_EQ(out, "Forgot the scale of printer Gone.\n");
    EXPECT_EQ(fixture.Store.Text(), "# mine\nOffice 1.01 0.99\n");
    // Office is unset, so there is no default printer and nothing is remembered. Store.Writes()
    // counts only the forget's write.
    EXPECT_EQ(fixture.Run({"--remember-scale", "--scale-x", "1.1", "--scale-y", "1"}, out, err), kExitNotWritten);
    EXPECT_EQ(err, "quillmere-pattern: there is no default printer\n");
    EXPECT_EQ(fixture.Store.Writes(), 1);
}

}  // namespace
