// The pattern's DXF as a reader that no one here wrote takes it: ezdxf, in
// Debian's own Python, loads and audits each file of a table and checks its
// unit, layers, entities, closed cut loops, radii and extents against what
// the pattern holds. A machine without the reader fails.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/documents/dxf_document.h"
#include "core/geometry/transition.h"
#include "core/sheets/outline_style.h"
#include "row_name.h"

using namespace quillmere;

namespace {

// The test asserts that this interpreter exists, so a machine without it fails rather than skips.
constexpr const char* kPython = "/usr/bin/python3";

struct ReaderRow {
    std::string name;
    double D1, D2, L;
    int Pieces = 1;
    double Tab = kGlueTabInches;
    bool Marks = false;
    const char* Unit = "in";
    double UnitsPerInch = 1;
    // The $INSUNITS code the file must carry for the unit.
    int InsUnits = 1;
    double Scale = 1;
    friend void PrintTo(const ReaderRow& row, std::ostream* os) { *os << row.name; }
};

// A word of a shell command, quoted.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Number(double value) {
    char text[32];
    // Seventeen significant digits give back the exact double, so the script compares against the
    // values the writer used.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The script's words for what the file must hold, from the pattern itself.
std::string Expectations(const ReaderRow& row, const PatternOutline& outline, const PatternMarks& marks) {
    const double factor = row.Scale * row.UnitsPerInch;
    // Pieces are labelled only when there are several, one text each.
    int folds = 0, markLines = 0, texts = row.Pieces > 1 ? row.Pieces : 0;
    std::string radii;
    for (const OutlinePiece& piece : outline.Pieces) {
        folds += piece.Fold.IsNull() ? 0 : 1;
        for (const OutlineStep& step : piece.Steps)
            if (step.Arc) radii += " " + Number(step.Radius * factor);
        if (row.Marks)
            for (const OutlineChord& chord : piece.Chords)
                if (!chord.Line.IsNull()) ++markLines;
    }
    // Marks add a text per chord line and one values line: three pieces with six chords give 3 + 6
    // + 1 = 10.
    if (row.Marks) texts += markLines + 1;
    // Measurement is 0 for inches, $INSUNITS 1, and 1 for any other unit; the extents scale the
    // bounds before adding the 0.5 in.
    std::string words = " --insunits " + std::to_string(row.InsUnits) + " --measurement " +
                        (row.InsUnits == 1 ? "0" : "1") + " --pieces " + std::to_string(row.Pieces) + " --folds " +
                        std::to_string(folds) + " --mark-lines " + std::to_string(markLines) + " --texts " +
                        std::to_string(texts) + " --extents " +
                        Number((outline.Bounds.Width() * row.Scale + 0.5) * row.UnitsPerInch) + " " +
                        Number((outline.Bounds.Height() * row.Scale + 0.5) * row.UnitsPerInch) + " --dash " +
                        Number(outline_style::kFoldDashInches * row.UnitsPerInch) + " --gap " +
                        Number(outline_style::kFoldGapInches * row.UnitsPerInch);
    if (!radii.empty()) words += " --radii" + radii;
    // Quoted, since the values text holds spaces and non-ASCII letters.
    if (row.Marks) words += " --values " + Quoted(marks.Values);
    return words;
}

class DxfReaders : public ::testing::TestWithParam<ReaderRow> {};

TEST_P(DxfReaders, EzdxfReadsThePatternAsDrawn) {
    const ReaderRow& row = GetParam();
    ASSERT_TRUE(std::filesystem::exists(kPython)) << "no " << kPython;
    const TransitionResult result = *ComputeTransition(row.D1, row.D2, row.L);
    const PatternOutline outline =
        MakePatternOutline(result.Theta, result.R1Shown, result.R2Shown, row.Pieces, row.Tab);
    PatternMarks marks;
    marks.Values =
        "D1 " + Number(row.D1) + " in   \u03c6 " + result.PhiText + "\u00b0   \u03b8 " + result.ThetaText + "\u00b0";
    marks.Unit = row.Unit;
    marks.UnitsPerInch = row.UnitsPerInch;
    CanvasOptions options;
    options.Unit = row.Unit;
    options.UnitsPerInch = row.UnitsPerInch;
    options.ScaleX = options.ScaleY = row.Scale;
    options.Marks = row.Marks ? &marks : nullptr;

    // Named for the process as well as the row: the cases run side by side.
    const std::string file = ::testing::TempDir() + "dxf_readers_" + std::to_string(getpid()) + "_" +
                             quillmere::testing::RowName(::testing::TestParamInfo<ReaderRow>(row, 0)) + ".dxf";
    // The temporary stream is flushed and closed at the end of this statement, before the script
    // reads the file.
    std::ofstream(file, std::ios::binary) << PatternDxf(outline, options);
    // stderr goes into the same pipe, so any complaint from the script ends up in said.
    const std::string command = std::string(kPython) + " " + Quoted(QUILLMERE_READERS_DIR "/dxf_check.py") + " " +
                                Quoted(file) + Expectations(row, outline, marks) + " 2>&1";
    FILE* script = popen(command.c_str(), "r");
    ASSERT_NE(script, nullptr) << command;
    std::string said;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, script)) said += buffer;
    // Passing takes both exit status 0 and no output at all; the command and the output are shown
    // on failure.
    const int status = pclose(script);
    EXPECT_EQ(status, 0) << command << "\n" << said;
    EXPECT_EQ(said, "");
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DxfReaders,
    ::testing::Values(ReaderRow{"inches", 1, 2, 2},
                      ReaderRow{"millimetres", 1, 2, 2, 1, kGlueTabInches, false, "mm", 25.4, 4},
                      ReaderRow{"centimetres", 1, 2, 2, 1, kGlueTabInches, false, "cm", 2.54, 5},
                      ReaderRow{"three pieces", 1, 2, 2, 3}, ReaderRow{"no tab", 1, 2, 2, 1, 0},
                      ReaderRow{"D1 0", 0, 2, 2},
                      ReaderRow{"marks 3 pieces mm", 1, 12, 10, 3, kGlueTabInches, true, "mm", 25.4, 4},
                      ReaderRow{"large mm", 40, 100, 100, 1, kGlueTabInches, false, "mm", 25.4, 4},
                      ReaderRow{"marks scale 1 02 in", 1, 3, 0.5, 1, kGlueTabInches, true, "in", 1, 1, 1.02}),
    quillmere::testing::RowName<ReaderRow>);

}  // namespace
