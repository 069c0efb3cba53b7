// The exporter's cost per sheet: a pattern of one sheet and one of twelve,
// each written whole to the core's PDF in memory, timed per sheet. The cost should
// grow with the sheets and nothing else, so the twelve-sheet pattern's time
// per sheet over the one-sheet pattern's is the figure (target <= 1.1x).
// So is that of a pattern 2,000 in long on sheets of 200 in, whose fold
// crosses every sheet: a dashed line is one stroke, whatever its length.

#include <benchmark/benchmark.h>

#include <cstdlib>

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

// Writes the pattern of D1, D2, L on letter sheets; the sheets per run are
// reported as the items, so that the time per item is the time per sheet.
void WritePatternPdf(benchmark::State& state, double d1, double d2, double length, int expectedSheets,
                     const Paper& paper = Paper::Letter()) {
    for (auto _ : state) {
        const TransitionOutcome outcome = ComputeTransition(d1, d2, length);
        const PatternOutline outline = MakePatternOutline(outcome->Theta, outcome->R1Shown, outcome->R2Shown, 1);
        const PaperSize inches = PaperSizeInches(paper);
        const SheetPlan plan = PlanSheets(outline.Bounds, {inches.Width, inches.Height}, {});
        const SheetDrawing drawing{plan, outline, nullptr, true};
        PagedDocument document;
        document.PaperInches = {inches.Width, inches.Height};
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
void BM_LongFoldPattern(benchmark::State& state) {
    WritePatternPdf(state, 1, 2, 2000, kLongFoldSheets, Paper{"200x200in", 200 * 25.4, 200 * 25.4});
}

}  // namespace

BENCHMARK(BM_OneSheetPattern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwelveSheetPattern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongFoldPattern)->Unit(benchmark::kMillisecond);

// The ratio is of times per sheet: a run of several sheets has its time
// divided by their number before it is set against the one-sheet run's.
class PerSheetReporter : public quillmere::bench::RatioReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> perSheet = runs;
        for (Run& run : perSheet) {
            const int sheets = run.run_name.function_name == "BM_TwelveSheetPattern" ? 12
                               : run.run_name.function_name == "BM_LongFoldPattern" ? kLongFoldSheets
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
    std::printf("Times of the twelve-sheet and the long-fold patterns below are per sheet.\n");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios({{"BM_TwelveSheetPattern", "BM_OneSheetPattern"}, {"BM_LongFoldPattern", "BM_OneSheetPattern"}},
                         1.1);
    benchmark::Shutdown();
    return 0;
}
