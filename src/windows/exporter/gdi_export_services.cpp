#include "windows/exporter/gdi_export_services.h"

#include <windows.h>

#include <cmath>
#include <string>

#include "core/exporter/calibration_report.h"

#include "windows/exporter/locale_paper.h"
#include "windows/exporter/whole_output.h"
#include "windows/printing/gdi_device.h"
#include "windows/printing/gdi_document.h"
#include "windows/printing/local_scale_store.h"
#include "windows/printing/winspool_printers.h"
#include "windows/toolkit/system_text.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::windows_edition {
namespace {

Size MillimetresOf(const Paper& paper) { return {paper.WidthMm, paper.HeightMm}; }

std::optional<ExportPrinter> FindPrinter(const std::string& name, const std::optional<Paper>& wanted,
                                         std::string& why) {
    const std::optional<std::string> found = WinspoolPrinters().FindPrinter(name, why);
    if (!found) return std::nullopt;
    const std::wstring wide = Widen(*found);
    const std::optional<PrinterPaper> paper =
        PaperOfPrinter(wide, /*landscape=*/false, wanted ? std::optional<Size>(MillimetresOf(*wanted)) : std::nullopt);
    if (!paper) {
        why = SystemText(GetLastError());
        return std::nullopt;
    }
    // Named by its size, as the Linux program names a queue's paper.
    return ExportPrinter{*found, wanted.value_or(PaperForPoints(paper->Width * 72, paper->Height * 72)),
                         paper->WidestMargin};
}

// The pages as GDI draws them, on the paper the sheets were laid on (a
// roll's sheet among them); a driver without that paper would clip them or
// give its own, and is refused.
PrintOutcome Print(const ExportPrinter& printer, const PagedDocument& document) {
    const Size paperMillimetres{document.PaperInches.Width * 25.4, document.PaperInches.Height * 25.4};
    const std::wstring name = Widen(printer.Name);
    const std::optional<PrinterPaper> given = PaperOfPrinter(name, /*landscape=*/false, paperMillimetres);
    if (!given) return PrintOutcome::Failed(SystemText(GetLastError()));
    // Within a millimetre, as papers' sizes are given.
    constexpr double kMillimetre = 1 / 25.4;
    if (std::fabs(given->Width - document.PaperInches.Width) > kMillimetre ||
        std::fabs(given->Height - document.PaperInches.Height) > kMillimetre)
        return PrintOutcome::Failed(PaperNotOnPrinterText(printer.Name, document.PaperInches));
    GdiPages pages;
    pages.Landscape = document.Landscape;
    pages.Pages = document.Pages;
    pages.Title = Widen(document.Title);
    pages.PaintPage = [&document](GdiSurface& surface, int page) {
        document.PaintPage(surface, surface.DotsPerInchX(), page);
    };
    pages.PaperMillimetres = paperMillimetres;
    return PrintPages(name, pages);
}

// The running program's full path, as the system started it.
std::wstring ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

ExportServices GdiExportServices() {
    static LocalScaleStore store;
    ExportServices services;
    services.FindPrinter = FindPrinter;
    services.Scales = &store;
    services.Print = Print;
    services.WriteOutput = WriteWholeOutput;
    services.LocalePaper = LocalePaper;
    // Quoted: the path may hold blanks, as Program Files does; the printed
    // sheet's command then runs from any folder.
    if (const std::wstring path = ProgramPath(); !path.empty()) services.PrintedCommand = "\"" + Narrow(path) + "\"";
    return services;
}

}  // namespace quillmere::windows_edition
