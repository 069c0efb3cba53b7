#include "windows/printing/gdi_printer.h"

#include <vector>

#include "core/scales/scale_store.h"
#include "core/forms/form1_texts.h"
#include "core/printing/pattern_print.h"
#include "core/scales/printer_scales.h"
#include "windows/printing/gdi_device.h"
#include "windows/printing/local_scale_store.h"
#include "windows/toolkit/system_text.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::windows_edition {

GdiPrintTarget::~GdiPrintTarget() { Close(); }

void GdiPrintTarget::Close() {
    surface_.reset();
    if (dc_) {
        if (started_) AbortDoc(dc_);
        DeleteDC(dc_);
    }
    dc_ = nullptr;
    started_ = false;
    jobId_ = 0;
}

std::optional<TargetPage> GdiPrintTarget::PreparePage(bool landscape, std::string& why) {
    // A page asked for again, in the other orientation, is a new device.
    Close();
    name_ = DefaultPrinterName();
    if (name_.empty()) {
        why = std::string(kNoDefaultPrinterReason);
        return std::nullopt;
    }
    if (!HasUsableDriver(name_)) {
        why = RefusalOfPrinter(name_);
        return std::nullopt;
    }
    std::vector<std::byte> settings = PrinterSettings(name_, landscape);
    dc_ = CreateDCW(L"WINSPOOL", name_.c_str(), nullptr, SettingsMode(settings));
    if (!dc_) {
        // The system's own words: the core puts them in its sentence.
        why = SystemText(GetLastError());
        return std::nullopt;
    }
    // The surface's dots are the device's across, and as long down (see
    // GdiSurface): rows are counted in them.
    const double dotsX = GetDeviceCaps(dc_, LOGPIXELSX);
    const double down = dotsX / GetDeviceCaps(dc_, LOGPIXELSY);
    TargetPage page;
    page.DotsPerInchX = dotsX;
    page.DotsPerInchY = dotsX;
    page.PrintableDots = {{double(GetDeviceCaps(dc_, PHYSICALOFFSETX)), GetDeviceCaps(dc_, PHYSICALOFFSETY) * down},
                          {double(GetDeviceCaps(dc_, HORZRES)), GetDeviceCaps(dc_, VERTRES) * down}};
    // The factors belong to the paper, on which a landscape page lies
    // turned; a file that cannot be read changes no print.
    const PrinterScale scale = ScaleOnPage(LocalScaleStore().ScaleOf(Narrow(name_)), landscape);
    page.Stretch = StretchAbout(page.PrintableDots, page.DotsPerInchY, kPatternGapAboveInches, scale);
    return page;
}

DrawingSurface* GdiPrintTarget::Begin(std::string& why) {
    if (!dc_) {
        why = std::string(kNoDefaultPrinterReason);
        return nullptr;
    }
    DOCINFOW document{};
    document.cbSize = sizeof document;
    const std::wstring title = Widen(kPatternJobTitle);
    document.lpszDocName = title.c_str();
    jobId_ = StartDocW(dc_, &document);
    if (jobId_ <= 0) {
        why = RefusalOfPrinter(name_);
        Close();
        return nullptr;
    }
    started_ = true;
    if (StartPage(dc_) <= 0) {
        why = RefusalOfPrinter(name_);
        Close();
        return nullptr;
    }
    surface_ = std::make_unique<GdiSurface>(dc_);
    return surface_.get();
}

PrintOutcome GdiPrintTarget::End() {
    // The surface gives the context back its own objects first.
    surface_.reset();
    PrintOutcome outcome;
    if (!started_) {
        outcome = PrintOutcome::Failed(std::string(kNoDefaultPrinterReason));
    } else if (EndPage(dc_) <= 0) {
        outcome = PrintOutcome::Failed(RefusalOfPrinter(name_));
    } else if (::EndDoc(dc_) <= 0) {
        started_ = false;  // ended, if badly: nothing to abort
        outcome = PrintOutcome::Failed(RefusalOfPrinter(name_));
    } else {
        started_ = false;
        outcome = PrintOutcome{PrintOutcome::Result::Printed, Narrow(name_), SpoolerJobNumber(name_, jobId_), {}};
        // Taken, but held until the printer is resumed: the core says so.
        if (IsPaused(name_)) outcome.State = PrintOutcome::Result::Waiting;
    }
    Close();
    return outcome;
}

}  // namespace quillmere::windows_edition
