// quillmere-pattern's whole argument list, split from the input at NUL bytes,
// read and then run as the program runs it, over services of the fuzzer's
// own: no printer is found, the remembered scales are in memory, and
// nothing is written. Every outcome is a refusal with a message and a
// documented exit status (a command line refused with status 2, before
// anything is drawn, asked or written), or output within every bound: a
// request that keeps every rule of the command line, whose outline has
// finite points only and whose sheets draw finite numbers only; a PDF of as many pages as its page tree counts, at
// most the most sheets and a map, each within the largest page, rows and
// columns within the cap; an SVG or a DXF without a number that is not one.

#include <cmath>
#include <regex>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "scale_fixtures.h"
#include "core/geometry/calculation.h"
#include "core/geometry/numeric_check.h"
#include "core/printing/drawing_limits.h"
#include "core/scales/printer_scales.h"
#include "core/exporter/export_arguments.h"
#include "core/documents/pdf_document.h"
#include "core/exporter/exit_status.h"
#include "core/exporter/paper_sizes.h"
#include "core/exporter/pattern_export.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_layout.h"
#include "core/sheets/tiled_pattern.h"
#include "finite_surface.h"

namespace {

using quillmere::ExportRequest;

bool Finite(quillmere::Point point) { return std::isfinite(point.X) && std::isfinite(point.Y); }
bool Finite(const quillmere::Line& line) { return Finite(line.From) && Finite(line.To); }

void CheckRequest(const ExportRequest& request) {
    if (request.ScaleX)
        FUZZ_CHECK(*request.ScaleX >= quillmere::kSmallestScale && *request.ScaleX <= quillmere::kLargestScale);
    if (request.ScaleY)
        FUZZ_CHECK(*request.ScaleY >= quillmere::kSmallestScale && *request.ScaleY <= quillmere::kLargestScale);
    FUZZ_CHECK(request.Pieces >= 1 && request.Pieces <= quillmere::kMostPieces);
    if (request.PaperChoice) {
        const quillmere::Size inches = quillmere::PaperSizeInches(*request.PaperChoice);
        FUZZ_CHECK(quillmere::IsPageSide(inches.Width) && quillmere::IsPageSide(inches.Height));
        FUZZ_CHECK(quillmere::PaperHoldsSheets(inches, quillmere::SheetOptions{}));
    }
    if (request.RollInches) FUZZ_CHECK(quillmere::IsPageSide(*request.RollInches));
    if (request.TabWidth) FUZZ_CHECK(quillmere::IsNumericText(request.TabWidth->Text) && request.TabWidth->Value >= 0);
    if (request.Thickness)
        FUZZ_CHECK(quillmere::IsNumericText(request.Thickness->Text) && request.Thickness->Value >= 0);
    if (request.Help || request.Version || request.Scale != ExportRequest::ScaleCommand::None) return;

    // A drawing goes to exactly one place.
    FUZZ_CHECK(request.Print != request.OutputFile.has_value());
    FUZZ_CHECK(!request.Wait || request.Print);
    FUZZ_CHECK(!(request.RollInches && request.PaperChoice));
    if (request.Calibrate) return;

    if (quillmere::EntryRefusal(request)) return;
    const auto [d1, d2] = quillmere::MidThicknessDiameters(request);
    const quillmere::Calculation calculation = quillmere::PlanCalculation(d1, d2, request.L);
    if (calculation.failure != quillmere::CalculationFailure::None) {
        FUZZ_CHECK(!calculation.message.empty());
        return;
    }
    if (!*calculation.outcome) return;
    const quillmere::TransitionResult& result = **calculation.outcome;
    const double r1 = result.R1Exact * quillmere::InchesPerUnit(request.Unit);
    const double r2 = result.R2Exact * quillmere::InchesPerUnit(request.Unit);
    if (quillmere::DrawnRadiiRefusal(r1, r2, result.R2Text, quillmere::UnitName(request.Unit))) return;
    const double tab = quillmere::TabInches(request);
    FUZZ_CHECK(std::isfinite(tab) && tab >= 0);
    if (tab > quillmere::LargestTabWidth(r2)) return;
    if (quillmere::TabOverlap(result.Theta, r1, r2, request.Pieces, tab)) return;

    // What would be drawn: every point of every piece.
    const quillmere::PatternOutline outline = quillmere::MakePatternOutline(result.Theta, r1, r2, request.Pieces, tab);
    FUZZ_CHECK(outline.PieceCount() == request.Pieces);
    FUZZ_CHECK(Finite(outline.Bounds.TopLeft) && Finite(outline.Bounds.BottomRight()));
    for (const quillmere::OutlinePiece& piece : outline.Pieces) {
        FUZZ_CHECK(Finite(piece.Start) && Finite(piece.Centre) && Finite(piece.LabelAt) && Finite(piece.Fold));
        for (const quillmere::OutlineStep& step : piece.Steps) {
            FUZZ_CHECK(Finite(step.To));
            if (step.Arc)
                FUZZ_CHECK(Finite(step.Centre) && std::isfinite(step.Radius) && std::isfinite(step.StartAngle) &&
                           std::isfinite(step.Sweep));
        }
        for (const quillmere::OutlineChord& chord : piece.Chords)
            FUZZ_CHECK(Finite(chord.Line) && std::isfinite(chord.Length));
    }
    // Its sheets on the fixture's paper, as the run lays them: every page
    // drawn with finite numbers only, which a PDF would not show.
    if (request.RollInches || !(request.Print || request.Format == quillmere::OutputFormat::Pdf)) return;
    const quillmere::Size paper = quillmere::PaperSizeInches(request.PaperChoice.value_or(quillmere::Paper::A4()));
    const quillmere::SheetOptions options{request.ScaleX.value_or(1), request.ScaleY.value_or(1), request.Marks,
                                          quillmere::kSheetMarginInches, std::nullopt};
    if (!Finite(outline.Bounds.BottomRight()) || !quillmere::PaperHoldsSheets(paper, options)) return;
    const quillmere::SheetPlan plan = quillmere::PlanSheets(outline.Bounds, paper, options);
    if (plan.Rows > quillmere::kMostSheets || plan.Columns > quillmere::kMostSheets) return;
    const quillmere::TiledPattern tiles(outline, {paper.Width, paper.Height}, options, quillmere::PatternMarks{});
    if (tiles.PrintedSheets().size() > quillmere::kMostSheets) return;
    for (int page = 0; page < tiles.PageCount(); ++page) {
        quillmere::fuzz::FiniteSurface surface;
        tiles.PaintPage(surface, quillmere::kPdfDotsPerInch, page);
        FUZZ_CHECK(surface.Balanced());
    }
}

// What the run handed to its services.
struct Handed {
    int Documents = 0;
    std::string Canvas;  // an SVG's or a DXF's text
};

// The pages of a PDF that the run made: as many as its page tree counts,
// each of a finite size within the largest page.
void CheckPdf(std::string_view pdf) {
    FUZZ_CHECK(pdf.starts_with("%PDF-1.4\n") && pdf.ends_with("%%EOF\n"));
    static const std::regex count("/Type /Pages /Count ([0-9]+)");
    const std::string text(pdf);
    std::smatch match;
    FUZZ_CHECK(std::regex_search(text, match, count));
    const double pages = std::stod(match[1]);
    FUZZ_CHECK(pages >= 1 && pages <= quillmere::kMostSheets + 1);
    static const std::regex mediaBox("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]");
    int boxes = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mediaBox); it != std::sregex_iterator(); ++it) {
        ++boxes;
        FUZZ_CHECK(quillmere::IsPageSide(std::stod((*it)[1]) / 72) && quillmere::IsPageSide(std::stod((*it)[2]) / 72));
    }
    FUZZ_CHECK(boxes == pages);
}

quillmere::ExportServices FuzzServices(quillmere::testing::MemoryScaleStore& store, Handed& handed) {
    quillmere::ExportServices services;
    services.FindPrinter = [](const std::string& name, const std::optional<quillmere::Paper>&,
                              std::string& why) -> std::optional<quillmere::ExportPrinter> {
        why = name.empty() ? "there is no default printer" : "there is no printer " + name;
        return std::nullopt;
    };
    services.Scales = &store;
    services.Print = [](const quillmere::ExportPrinter&, const quillmere::PagedDocument&) {
        FUZZ_CHECK(!"a print without a printer");
        return quillmere::PrintOutcome{};
    };
    services.WriteOutput = [&handed](const std::string& target, std::string_view content, std::string&) {
        FUZZ_CHECK(!target.empty());
        if (content.starts_with("%PDF-")) {
            ++handed.Documents;
            CheckPdf(content);
        } else {
            handed.Canvas = std::string(content);
        }
        return true;
    };
    services.WaitForJobEnd = [](const std::string&, int, std::chrono::milliseconds) {
        FUZZ_CHECK(!"a wait for a job that was never printed");
        return quillmere::JobEnd{};
    };
    services.LocalePaper = [] { return quillmere::Paper::A4(); };
    return services;
}

// The run's outcome and what it reported.
void CheckRun(const std::vector<std::string>& arguments, const ExportRequest& request) {
    quillmere::testing::MemoryScaleStore store;
    Handed handed;
    std::ostringstream out, err;
    const int status = quillmere::RunPatternExport(arguments, quillmere::ExporterEdition::Linux,
                                                   FuzzServices(store, handed), out, err);
    FUZZ_CHECK(status == quillmere::kExitDone || status == quillmere::kExitNoPattern ||
               status == quillmere::kExitUsage || status == quillmere::kExitNotWritten);
    if (status != quillmere::kExitDone) {
        FUZZ_CHECK(!err.str().empty());
        FUZZ_CHECK(handed.Documents == 0 && handed.Canvas.empty());
        return;
    }
    if (!handed.Canvas.empty()) {
        static const std::regex notANumber("nan|inf", std::regex::icase);
        FUZZ_CHECK(!std::regex_search(handed.Canvas, notANumber));
    }
    if (request.Calibrate || handed.Documents == 0) return;
    // "12 sheets of letter paper, landscape, 3 rows by 4 columns"
    static const std::regex layout("([0-9]+) sheets? of .*, ([0-9]+) rows? by ([0-9]+) columns?");
    const std::string report = request.OutputFile == quillmere::kStandardOutputName ? err.str() : out.str();
    std::smatch match;
    FUZZ_CHECK(std::regex_search(report, match, layout));
    const double sheets = std::stod(match[1]), rows = std::stod(match[2]), columns = std::stod(match[3]);
    FUZZ_CHECK(sheets >= 1 && sheets <= quillmere::kMostSheets && sheets <= rows * columns);
    FUZZ_CHECK(rows >= 1 && rows <= quillmere::kMostSheets && columns >= 1 && columns <= quillmere::kMostSheets);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments;
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = 0; at <= input.size();) {
        const std::size_t end = std::min(input.find('\0', at), input.size());
        arguments.push_back(input.substr(at, end - at));
        at = end + 1;
    }

    const quillmere::ParsedArguments parsed =
        quillmere::ParseExportArguments(arguments, quillmere::ExporterEdition::Linux);
    if (!parsed.Request) {
        FUZZ_CHECK(!parsed.Error.empty());
        // The program itself refuses it with status 2, before anything is
        // drawn, asked or written.
        quillmere::testing::MemoryScaleStore store;
        Handed handed;
        std::ostringstream out, err;
        FUZZ_CHECK(quillmere::RunPatternExport(arguments, quillmere::ExporterEdition::Linux,
                                               FuzzServices(store, handed), out, err) == quillmere::kExitUsage);
        FUZZ_CHECK(out.str().empty());
        FUZZ_CHECK(err.str().find(parsed.Error) != std::string::npos);
        return 0;
    }
    FUZZ_CHECK(parsed.Error.empty());
    CheckRequest(*parsed.Request);
    CheckRun(arguments, *parsed.Request);
    return 0;
}
