// The window's tiled print through GDI, per sheet: the sheets of a pattern
// of twelve (D1 1, D2 20, L 16 on the default printer's paper) and of a
// pattern of one (1, 2, 2), each printed as one job on the default printer,
// timed until the job is handed on. The cost should grow with the sheets
// and nothing else, so the twelve-sheet job's time per sheet over the
// one-sheet job's is the figure (target <= 1.1x), as bench/pattern holds
// for the exporter on Linux.

#include <windows.h>

#include <cstdio>

#include "core/geometry/transition.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_painter.h"
#include "core/sheets/tiled_pattern.h"
#include "self_timed.h"
#include "windows/printing/gdi_device.h"
#include "windows/printing/gdi_document.h"

namespace {

using namespace quillmere;

// The pattern's sheets, without the map, as one job; seconds per sheet, or
// -1 when the job was not taken or has not the sheets expected.
double PrintSheets(const windows_edition::PrinterPaper& paper, double d1, double d2, double length,
                   std::size_t expectedSheets) {
    const double start = bench::SecondsNow();
    const TransitionOutcome outcome = ComputeTransition(d1, d2, length);
    const TiledPattern tiles(MakePatternOutline(outcome->Theta, outcome->R1Shown, outcome->R2Shown, 1),
                             {paper.Width, paper.Height}, SheetOptions{}, std::nullopt);
    if (tiles.PrintedSheets().size() != expectedSheets) return -1;
    const SheetDrawing drawing{tiles.Plan(), tiles.Outline(), nullptr, true};
    windows_edition::GdiPages document;
    document.Landscape = tiles.Plan().Landscape;
    document.Pages = static_cast<int>(expectedSheets);
    document.Title = L"Benchmark pattern";
    document.PaintPage = [&](windows_edition::GdiSurface& surface, int page) {
        const auto [row, column] = tiles.PrintedSheets()[static_cast<std::size_t>(page)];
        PaintSheet(surface, surface.DotsPerInchX(), drawing, row, column);
    };
    if (!windows_edition::PrintPages(L"", document)) return -1;
    return (bench::SecondsNow() - start) / static_cast<double>(expectedSheets);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = bench::SmokeOnly(argc, argv) ? 1 : 7;
    const std::optional<windows_edition::PrinterPaper> paper =
        windows_edition::PaperOfPrinter(windows_edition::DefaultPrinterName(), false);
    if (!paper) {
        std::printf("no default printer\n");
        return 1;
    }
    const bench::FastestPair fastest = bench::FastestInTurn(
        rounds, [&] { return PrintSheets(*paper, 1, 20, 16, 12); }, [&] { return PrintSheets(*paper, 1, 2, 2, 1); });
    return bench::ReportRatio("twelve sheets, per sheet", fastest.First, "one sheet", fastest.Second, 1.1);
}
