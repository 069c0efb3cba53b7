// quillmere-pattern's whole argument list, split from the input at NUL bytes.
// Every outcome is a refusal with a message, which the program ends with
// status 2, or a request that keeps every rule of the command line: one
// destination, factors, pieces, paper and roll within their bounds. For a
// request whose entries pass their checks, the pattern that the exporter
// would draw has finite coordinates only, and so does every sheet of its
// tiled plan, the map page too, as drawn on a surface.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "finite_surface.h"
#include "fuzz_checks.h"
#include "core/geometry/calculation.h"
#include "core/geometry/numeric_check.h"
#include "core/printing/drawing_limits.h"
#include "core/printing/printer_scales.h"
#include "linux/exporter/export_arguments.h"
#include "linux/exporter/paper.h"
#include "linux/exporter/pattern_export.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_layout.h"
#include "core/sheets/tiled_pattern.h"

namespace {

using quillmere::ExportRequest;

bool Finite(quillmere::Point point) { return std::isfinite(point.X) && std::isfinite(point.Y); }
bool Finite(const quillmere::Line& line) { return Finite(line.From) && Finite(line.To); }

// Every page of the pattern tiled on the request's paper (the locale's when
// it names none, taken as Letter here), as the exporter would print it
// when it takes the plan, an SVG's pattern too: each coordinate drawn is
// finite.
void DrawEverySheet(const ExportRequest& request, const quillmere::PatternOutline& outline) {
    if (request.RollInches) return;
    const quillmere::Size paper =
        request.PaperChoice ? quillmere::PaperInches(*request.PaperChoice) : quillmere::Size{8.5, 11};
    const quillmere::SheetOptions options{request.ScaleX.value_or(1), request.ScaleY.value_or(1), request.Marks,
                                          quillmere::kSheetMarginInches, std::nullopt};
    if (!quillmere::PaperHoldsSheets(paper, options)) return;
    const quillmere::SheetPlan plan = quillmere::PlanSheets(outline.Bounds, paper, options);
    if (plan.Rows > quillmere::kMostSheets || plan.Columns > quillmere::kMostSheets) return;
    quillmere::PatternMarks marks;
    marks.Values = "D1 " + request.D1 + "   D2 " + request.D2 + "   L " + request.L;
    const quillmere::TiledPattern tiles(outline, paper, options,
                                        request.Marks ? std::optional(marks) : std::nullopt);
    if (tiles.PrintedSheets().size() > std::size_t(quillmere::kMostSheets)) return;
    for (int page = 0; page < tiles.PageCount(); ++page) {
        quillmere::fuzz::FiniteSurface surface;
        tiles.PaintPage(surface, 1200, page);
        FUZZ_CHECK(surface.Balanced());
    }
}

void CheckRequest(const ExportRequest& request) {
    if (request.ScaleX) FUZZ_CHECK(*request.ScaleX >= quillmere::kSmallestScale && *request.ScaleX <= quillmere::kLargestScale);
    if (request.ScaleY) FUZZ_CHECK(*request.ScaleY >= quillmere::kSmallestScale && *request.ScaleY <= quillmere::kLargestScale);
    FUZZ_CHECK(request.Pieces >= 1 && request.Pieces <= quillmere::kMostPieces);
    if (request.PaperChoice) {
        const quillmere::Size inches = quillmere::PaperInches(*request.PaperChoice);
        FUZZ_CHECK(quillmere::IsPageSide(inches.Width) && quillmere::IsPageSide(inches.Height));
        FUZZ_CHECK(quillmere::PaperHoldsSheets(inches, quillmere::SheetOptions{}));
    }
    if (request.RollInches) FUZZ_CHECK(quillmere::IsPageSide(*request.RollInches));
    if (request.TabWidth) FUZZ_CHECK(quillmere::IsNumericText(*request.TabWidth));
    if (request.Thickness) FUZZ_CHECK(quillmere::IsNumericText(*request.Thickness));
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
    DrawEverySheet(request, outline);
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

    const quillmere::ParsedArguments parsed = quillmere::ParseExportArguments(arguments);
    if (!parsed.Request) {
        FUZZ_CHECK(!parsed.Error.empty());
        // The program itself refuses it with status 2, before anything is
        // drawn, asked or written.
        std::ostringstream out, err;
        FUZZ_CHECK(quillmere::RunPatternExport(arguments, out, err) == quillmere::kExitUsage);
        FUZZ_CHECK(out.str().empty());
        FUZZ_CHECK(err.str().find(parsed.Error) != std::string::npos);
        return 0;
    }
    FUZZ_CHECK(parsed.Error.empty());
    CheckRequest(*parsed.Request);
    return 0;
}
