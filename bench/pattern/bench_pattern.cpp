// The exporter's cost per sheet: a pattern of one sheet, one of twelve and
// one of a hundred, each written whole to the core's PDF in memory, timed per
// sheet. The cost should grow with the sheets and nothing else, so the
// twelve- and the hundred-sheet patterns' times per sheet over the one-sheet
// pattern's are the figures (target <= 1.1x).
// So is that of a pattern 2,000 in long on sheets of 200 in, whose fold
// crosses every sheet: a dashed line is one stroke, whatever its length.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <string>

#include "core/documents/pdf_document.h"
#include "core/exporter/paper_sizes.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_layout.h"
#include "core/sheets/sheet_painter.h"
#include "core/geometry/transition.h"
#include "ratio_reporter.h"

namespace {

using namespace quillmere;

// 1 2 2000 on sheets of 200 in: one column of them.
constexpr int kLongFoldSheets = 11;
// 1 5 342 on letter: a strip 50 rows by 2 columns long, every sheet holding
// some of it, so that the exporter prints all of them.
constexpr int kHundredSheets = 100;

// The sheets that the exporter prints of the pattern: those that hold some
// of it.
std::size_t PrintedSheets(double d1, double d2, double length, const Paper& paper) {
    const TransitionOutcome outcome = ComputeTransition(d1, d2, length);
    const PatternOutline outline = MakePatternOutline(outcome->Theta, outcome->R1Shown, outcome->R2Shown, 1);
    SheetPlan plan = PlanSheets(outline.Bounds, PaperSizeInches(paper), {});
    SkipBlankSheets(plan, outline.Pieces.front().Cut());
    return plan.PrintedSheets().size();
}

// Writes the pattern of D1, D2, L on letter sheets; the sheets per run are
// reported as the items, so that the time per item is the time per sheet.
// Every sheet written is one that the exporter prints, none left blank.
void WritePatternPdf(benchmark::State& state, double d1, double d2, double length, int expectedSheets,
                     const Paper& paper = Paper::Letter()) {
    if (PrintedSheets(d1, d2, length, paper) != std::size_t(expectedSheets)) {
        state.SkipWithError("the pattern does not print on as many sheets as planned");
        return;
    }
    for (auto _ : state) {
        const TransitionOutcome outcome = ComputeTransition(d1, d2, length);
        const PatternOutline outline = MakePatternOutline(outcome->Theta, outcome->R1Shown, outcome->R2Shown, 1);
        const Size inches = PaperSizeInches(paper);
        const SheetPlan plan = PlanSheets(outline.Bounds, inches, {});
        const SheetDrawing drawing{plan, outline, nullptr, true};
        PagedDocument document;
        document.PaperInches = inches;
        document.Landscape = plan.Landscape;
        document.Pages = plan.SheetCount();
        document.PaintPage = [&](DrawingSurface& surface, double dpi, int page) {
            PaintSheet(surface, dpi, drawing, page / plan.Columns, page % plan.Columns);
        };
        const std::string pdf = PdfBytes(document);
        if (pdf.empty() || plan.SheetCount() != expectedSheets) {
            state.SkipWithError("the pattern was not written as planned");
            return;
        }
        benchmark::DoNotOptimize(pdf.size());
    }
    state.SetItemsProcessed(state.iterations() * expectedSheets);
}

void BM_OneSheetPattern(benchmark::State& state) { WritePatternPdf(state, 1, 2, 2, 1); }
void BM_TwelveSheetPattern(benchmark::State& state) { WritePatternPdf(state, 1, 20, 16, 12); }
void BM_HundredSheetPattern(benchmark::State& state) { WritePatternPdf(state, 1, 5, 342, kHundredSheets); }
void BM_LongFoldPattern(benchmark::State& state) {
    WritePatternPdf(state, 1, 2, 2000, kLongFoldSheets, Paper{"200x200in", 200 * 25.4, 200 * 25.4});
}

}  // namespace

BENCHMARK(BM_OneSheetPattern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwelveSheetPattern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HundredSheetPattern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongFoldPattern)->Unit(benchmark::kMillisecond);

// The ratio is of times per sheet: a run of several sheets has its time
// divided by their number before it is set against the one-sheet run's.
class PerSheetReporter : public quillmere::bench::RatioReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> perSheet = runs;
        for (Run& run : perSheet) {
            const std::string& name = run.run_name.function_name;
            const int sheets = name == "BM_TwelveSheetPattern"    ? 12
                               : name == "BM_HundredSheetPattern" ? kHundredSheets
                               : name == "BM_LongFoldPattern"     ? kLongFoldSheets
                                                                  : 1;
            run.real_accumulated_time /= sheets;
            run.cpu_accumulated_time /= sheets;
        }
        quillmere::bench::RatioReporter::ReportRuns(perSheet);
    }
};

int main(int argc, char** argv) {
    std::vector<char*> args = quillmere::bench::RatioReporter::WithDefaultRepetitions(argc, argv);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    PerSheetReporter reporter;
    std::printf("Times of the twelve-sheet, the hundred-sheet and the long-fold patterns below are per sheet.\n");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios({{"BM_TwelveSheetPattern", "BM_OneSheetPattern"},
                          {"BM_HundredSheetPattern", "BM_OneSheetPattern"},
                          {"BM_LongFoldPattern", "BM_OneSheetPattern"}},
                         1.1);
    benchmark::Shutdown();
    return 0;
}
