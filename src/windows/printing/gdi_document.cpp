/*
 * Prints the pages as one spooler job: picks the printer, checks its driver, copies its settings
 * in the job's orientation and optional paper, makes a device context, then runs StartDoc,
 * StartPage, painting and EndPage for each page, and EndDoc. Once the job has started, a failure
 * aborts it and deletes the context before reporting the printer's refusal.
 */
#include "windows/printing/gdi_document.h"

#include <vector>

#include "core/forms/form1_texts.h"
#include "windows/printing/gdi_device.h"
#include "windows/toolkit/system_text.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::windows_edition {

PrintOutcome PrintPages(const std::wstring& printer, const GdiPages& document) {
    const std::wstring name = printer.empty() ? DefaultPrinterName() : printer;
    if (name.empty()) return PrintOutcome::Failed(std::string(kNoDefaultPrinterReason));
    if (!HasUsableDriver(name)) return PrintOutcome::Failed(RefusalOfPrinter(name));
    std::vector<std::byte> settings = PrinterSettings(name, document.Landscape);
    if (document.PaperMillimetres) PutOnPaper(name, settings, *document.PaperMillimetres);
    // An empty settings copy gives a null mode, so the driver's own defaults apply.
    HDC dc = CreateDCW(L"WINSPOOL", name.c_str(), nullptr, SettingsMode(settings));
    if (!dc) return PrintOutcome::Failed(SystemText(GetLastError()));
    DOCINFOW job{};
    job.cbSize = sizeof job;
    job.lpszDocName = document.Title.c_str();
    const int jobId = StartDocW(dc, &job);
    if (jobId <= 0) {
        DeleteDC(dc);
        return PrintOutcome::Failed(RefusalOfPrinter(name));
    }
    for (int page = 0; page < document.Pages; ++page) {
        if (StartPage(dc) <= 0) {
            AbortDoc(dc);
            DeleteDC(dc);
            return PrintOutcome::Failed(RefusalOfPrinter(name));
        }
        {
            GdiSurface surface(dc);
            document.PaintPage(surface, page);
        }
        if (EndPage(dc) <= 0) {
            AbortDoc(dc);
            DeleteDC(dc);
            return PrintOutcome::Failed(RefusalOfPrinter(name));
        }
    }
    // The result is kept so the context is deleted whether or not EndDoc succeeded.
    const bool ended = ::EndDoc(dc) > 0;
    DeleteDC(dc);
    if (!ended) return PrintOutcome::Failed(RefusalOfPrinter(name));
    PrintOutcome outcome{PrintOutcome::Result::Printed, Narrow(name), SpoolerJobNumber(name, jobId), {}};
    // Taken, but held until the printer is resumed: the core says so.
    if (IsPaused(name)) outcome.State = PrintOutcome::Result::Waiting;
    return outcome;
}

}  // namespace quillmere::windows_edition
