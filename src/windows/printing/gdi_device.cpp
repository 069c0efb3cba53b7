/*
 * Asks the spooler, through the SpoolerCalls that Spooler() gives, about printers. It finds the
 * default name, whether the driver is usable, the settings as a DEVMODEW with an orientation and a
 * paper, the paper's size and margins in inches, the printer's state, whether a job is listed, and
 * the words for a refusal. Each function that opens a printer closes it again, and gives empty,
 * zero, false or nullopt when Spooler() gives nothing or a call fails. PaperOfPrinter uses the
 * others in turn: it checks the driver, builds the settings, puts them on the wanted paper and
 * measures an information context made from those settings.
 */
#include "windows/printing/gdi_device.h"

#include <algorithm>
#include <cstdlib>

#include "core/printing/print_server_texts.h"
#include "windows/printing/spooler.h"
#include "windows/toolkit/wide_text.h"

namespace quillmere::windows_edition {
namespace {

// The paper's name from the settings' form, or else from the driver's list
// of its papers.
std::string PaperName(const std::wstring& name, const DEVMODEW* mode) {
    // Without settings there is no paper, and the name is empty.
    if (!mode) return {};
    // A form name in the settings takes precedence over the paper number.
    if ((mode->dmFields & DM_FORMNAME) && mode->dmFormName[0]) return Narrow(mode->dmFormName);
    const SpoolerCalls* spooler = Spooler();
    if (!(mode->dmFields & DM_PAPERSIZE) || !spooler) return {};
    // This first call, with no buffer, only gives the count.
    const int count = spooler->DeviceCapabilities(name.c_str(), nullptr, DC_PAPERS, nullptr, nullptr);
    if (count <= 0) return {};
    std::vector<WORD> papers(static_cast<std::size_t>(count));
    // DC_PAPERNAMES puts each name in a 64-character slot that need not end in a null, so the name
    // is cut at the first null or at 64 characters.
    std::vector<wchar_t> names(static_cast<std::size_t>(count) * 64);
    spooler->DeviceCapabilities(name.c_str(), nullptr, DC_PAPERS, reinterpret_cast<LPWSTR>(papers.data()), nullptr);
    spooler->DeviceCapabilities(name.c_str(), nullptr, DC_PAPERNAMES, names.data(), nullptr);
    // The k-th number and the k-th name belong to the same paper. For example, a match at index 2
    // reads the name from slots 128 to 191.
    for (std::size_t k = 0; k < papers.size(); ++k)
        if (papers[k] == static_cast<WORD>(mode->dmPaperSize)) {
            const wchar_t* at = names.data() + k * 64;
            return Narrow(std::wstring(at, std::find(at, at + 64, L'\0')));
        }
    return {};
}

}  // namespace

std::wstring DefaultPrinterName() {
    const SpoolerCalls* spooler = Spooler();
    if (!spooler) return {};
    // Asked until the name fits: Wine's answer of the size needed is too
    // small for a long name (it reads the entry into a buffer no larger
    // than the one given, and then finds no end of the name in it).
    DWORD size = 256;
    // The size doubles from 256 up to 32768 wide characters, or jumps to the needed size the
    // spooler reports when that is larger. A name longer than that gives an empty result once the
    // size passes 32768.
    while (size <= 32768) {
        std::wstring name(size, L'\0');
        DWORD needed = size;
        if (spooler->GetDefaultPrinter(name.data(), &needed)) {
            // The name is cut at its first null, because the buffer is larger than the name.
            name.resize(wcslen(name.c_str()));
            return name;
        }
        const DWORD error = GetLastError();
        // ERROR_INSUFFICIENT_BUFFER and ERROR_INVALID_NAME both lead to a larger try; any other
        // error ends with an empty name.
        if (error != ERROR_INSUFFICIENT_BUFFER && error != ERROR_INVALID_NAME) return {};
        size = std::max(needed, size * 2);
    }
    return {};
}

bool HasUsableDriver(const std::wstring& name) {
    HANDLE printer = nullptr;
    // OpenPrinter takes a non-const name, so a copy is passed.
    std::wstring writable = name;
    const SpoolerCalls* spooler = Spooler();
    if (!spooler || !spooler->OpenPrinter(writable.data(), &printer, nullptr)) return false;
    DWORD size = 0;
    // This first call only sets size to the bytes needed.
    spooler->GetPrinterDriver(printer, nullptr, 2, nullptr, 0, &size);
    std::vector<std::byte> information(size);
    // A size below DRIVER_INFO_2W, a failed call or a missing data file all mean there is no
    // usable driver.
    const bool usable =
        size >= sizeof(DRIVER_INFO_2W) &&
        spooler->GetPrinterDriver(printer, nullptr, 2, reinterpret_cast<BYTE*>(information.data()), size, &size) &&
        reinterpret_cast<const DRIVER_INFO_2W*>(information.data())->pDataFile != nullptr;
    spooler->ClosePrinter(printer);
    return usable;
}

std::vector<std::byte> PrinterSettings(const std::wstring& name, bool landscape) {
    HANDLE printer = nullptr;
    std::vector<std::byte> settings;
    std::wstring writable = name;
    const SpoolerCalls* spooler = Spooler();
    if (!spooler || !spooler->OpenPrinter(writable.data(), &printer, nullptr)) return settings;
    // Called with no buffers and mode 0, DocumentProperties gives the settings' size in bytes.
    const LONG size = spooler->DocumentProperties(nullptr, printer, writable.data(), nullptr, nullptr, 0);
    if (size > 0) {
        settings.resize(static_cast<std::size_t>(size));
        auto* mode = reinterpret_cast<DEVMODEW*>(settings.data());
        if (spooler->DocumentProperties(nullptr, printer, writable.data(), mode, nullptr, DM_OUT_BUFFER) == IDOK) {
            // The orientation is set and the settings are passed back in, so the driver adjusts
            // its other fields to match.
            mode->dmFields |= DM_ORIENTATION;
            mode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
            spooler->DocumentProperties(nullptr, printer, writable.data(), mode, mode, DM_IN_BUFFER | DM_OUT_BUFFER);
        } else {
            // When the read fails, the result is no settings rather than unfilled bytes.
            settings.clear();
        }
    }
    spooler->ClosePrinter(printer);
    return settings;
}

void PutOnPaper(const std::wstring& name, std::vector<std::byte>& settings, const Size& paperMillimetres) {
    // Empty settings give a null mode, and nothing is changed.
    DEVMODEW* mode = SettingsMode(settings);
    if (!mode) return;
    // In tenths of a millimetre, as the driver gives its papers' sizes.
    const auto width = static_cast<short>(paperMillimetres.Width * 10 + 0.5);
    const auto length = static_cast<short>(paperMillimetres.Height * 10 + 0.5);
    // DMPAPER_USER stays unless one of the driver's papers is within a millimetre on both sides.
    short number = DMPAPER_USER;
    const SpoolerCalls* spooler = Spooler();
    const int count = !spooler ? 0 : spooler->DeviceCapabilities(name.c_str(), nullptr, DC_PAPERS, nullptr, nullptr);
    if (count > 0) {
        std::vector<WORD> papers(static_cast<std::size_t>(count));
        std::vector<POINT> sizes(static_cast<std::size_t>(count));
        spooler->DeviceCapabilities(name.c_str(), nullptr, DC_PAPERS, reinterpret_cast<LPWSTR>(papers.data()), nullptr);
        spooler->DeviceCapabilities(name.c_str(), nullptr, DC_PAPERSIZE, reinterpret_cast<LPWSTR>(sizes.data()),
                                    nullptr);
        for (std::size_t k = 0; k < papers.size(); ++k)
            if (std::abs(sizes[k].x - width) <= 10 && std::abs(sizes[k].y - length) <= 10) {
                number = static_cast<short>(papers[k]);
                break;
            }
    }
    // The form name is dropped, so the driver takes the paper by its number and not by an earlier
    // form.
    mode->dmFields &= ~static_cast<DWORD>(DM_FORMNAME);
    mode->dmFields |= DM_PAPERSIZE;
    mode->dmPaperSize = number;
    // Only a paper the driver does not list carries its own width and length.
    if (number == DMPAPER_USER) {
        mode->dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
        mode->dmPaperWidth = width;
        mode->dmPaperLength = length;
    }
}

std::optional<PrinterPaper> PaperOfPrinter(const std::wstring& name, bool landscape,
                                           const std::optional<Size>& wanted) {
    // An empty name or a printer without a usable driver gives no paper, as does an information
    // context that cannot be made.
    if (name.empty() || !HasUsableDriver(name)) return std::nullopt;
    std::vector<std::byte> settings = PrinterSettings(name, landscape);
    if (wanted) PutOnPaper(name, settings, *wanted);
    // The context is made from the adjusted settings, so its measures are those of that
    // orientation and paper; empty settings give a null mode and the driver's defaults.
    HDC information = CreateICW(L"WINSPOOL", name.c_str(), nullptr, SettingsMode(settings));
    if (!information) return std::nullopt;
    const double dpiX = GetDeviceCaps(information, LOGPIXELSX);
    const double dpiY = GetDeviceCaps(information, LOGPIXELSY);
    const double width = GetDeviceCaps(information, PHYSICALWIDTH);
    const double height = GetDeviceCaps(information, PHYSICALHEIGHT);
    const double left = GetDeviceCaps(information, PHYSICALOFFSETX);
    const double top = GetDeviceCaps(information, PHYSICALOFFSETY);
    const double across = GetDeviceCaps(information, HORZRES);
    const double down = GetDeviceCaps(information, VERTRES);
    DeleteDC(information);
    PrinterPaper paper;
    // Dots divided by dots per inch give inches: 4960 dots at 600 dpi are about 8.27 inches.
    paper.Width = width / dpiX;
    paper.Height = height / dpiY;
    paper.PrintableWidth = across / dpiX;
    paper.PrintableHeight = down / dpiY;
    // This is the largest of the four margins, each being an offset or what remains past the
    // printable area. With a width of 4960, a left offset of 100 and 4760 dots across, the right
    // margin is 100 dots.
    paper.WidestMargin =
        std::max({left / dpiX, top / dpiY, (width - left - across) / dpiX, (height - top - down) / dpiY});
    paper.Name = PaperName(name, SettingsMode(settings));
    return paper;
}

std::optional<PrinterState> StateOfPrinter(const std::wstring& name) {
    HANDLE printer = nullptr;
    std::wstring writable = name;
    const SpoolerCalls* spooler = Spooler();
    if (!spooler || !spooler->OpenPrinter(writable.data(), &printer, nullptr)) return std::nullopt;
    DWORD size = 0;
    // The first call only gives the size; a size of zero or a failed second call leaves no state.
    spooler->GetPrinter(printer, 2, nullptr, 0, &size);
    std::vector<std::byte> information(size);
    std::optional<PrinterState> state;
    if (size > 0 && spooler->GetPrinter(printer, 2, reinterpret_cast<BYTE*>(information.data()), size, &size)) {
        const auto* level2 = reinterpret_cast<const PRINTER_INFO_2W*>(information.data());
        state = PrinterState{level2->Status, level2->Attributes};
    }
    spooler->ClosePrinter(printer);
    return state;
}

bool IsPaused(const std::wstring& name) {
    const std::optional<PrinterState> state = StateOfPrinter(name);
    return state && (state->Status & PRINTER_STATUS_PAUSED) != 0;
}

// Gives the job's number back only when the spooler still lists a job under it; it gives zero for
// no job, no spooler, or a job the spooler no longer has.
int SpoolerJobNumber(const std::wstring& name, int startedJob) {
    HANDLE printer = nullptr;
    std::wstring writable = name;
    const SpoolerCalls* spooler = Spooler();
    if (startedJob <= 0 || !spooler || !spooler->OpenPrinter(writable.data(), &printer, nullptr)) return 0;
    DWORD size = 0;
    spooler->GetJob(printer, static_cast<DWORD>(startedJob), 1, nullptr, 0, &size);
    std::vector<std::byte> information(size);
    const bool listed =
        size >= sizeof(JOB_INFO_1W) &&
        spooler->GetJob(printer, static_cast<DWORD>(startedJob), 1, reinterpret_cast<BYTE*>(information.data()), size,
                        &size) &&
        reinterpret_cast<const JOB_INFO_1W*>(information.data())->JobId == static_cast<DWORD>(startedJob);
    spooler->ClosePrinter(printer);
    return listed ? startedJob : 0;
}

std::string RefusalOfPrinter(const std::wstring& name) {
    const std::optional<PrinterState> state = StateOfPrinter(name);
    // With no state, or with none of the bits below set, the refusal stays Other.
    QueueRefusal refusal = QueueRefusal::Other;
    // Pending deletion is checked first, so a printer that is being removed reads as gone even
    // when it is also offline.
    if (state && (state->Status & PRINTER_STATUS_PENDING_DELETION)) {
        refusal = QueueRefusal::Gone;
    } else if (state && ((state->Status & (PRINTER_STATUS_OFFLINE | PRINTER_STATUS_NOT_AVAILABLE |
                                           PRINTER_STATUS_ERROR | PRINTER_STATUS_USER_INTERVENTION)) ||
                         (state->Attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE))) {
        refusal = QueueRefusal::NotAcceptingJobs;
    } else if (state && (state->Status & PRINTER_STATUS_BUSY)) {
        refusal = QueueRefusal::TooBusy;
    }
    return QueueRefusalReason(refusal, Narrow(name), {});
}

}  // namespace quillmere::windows_edition
