#include "windows/printing/gdi_device.h"

#include <algorithm>
#include <cstdlib>

#include "windows/toolkit/wide_text.h"

namespace quillmere::win {
namespace {

// The paper's name from the settings' form, or else from the driver's list
// of its papers.
std::string PaperName(const std::wstring& name, const DEVMODEW* mode) {
    if (!mode) return {};
    if ((mode->dmFields & DM_FORMNAME) && mode->dmFormName[0]) return Narrow(mode->dmFormName);
    if (!(mode->dmFields & DM_PAPERSIZE)) return {};
    const int count = DeviceCapabilitiesW(name.c_str(), nullptr, DC_PAPERS, nullptr, nullptr);
    if (count <= 0) return {};
    std::vector<WORD> papers(static_cast<std::size_t>(count));
    std::vector<wchar_t> names(static_cast<std::size_t>(count) * 64);
    DeviceCapabilitiesW(name.c_str(), nullptr, DC_PAPERS, reinterpret_cast<LPWSTR>(papers.data()), nullptr);
    DeviceCapabilitiesW(name.c_str(), nullptr, DC_PAPERNAMES, names.data(), nullptr);
    for (std::size_t k = 0; k < papers.size(); ++k)
        if (papers[k] == static_cast<WORD>(mode->dmPaperSize)) {
            const wchar_t* at = names.data() + k * 64;
            return Narrow(std::wstring(at, std::find(at, at + 64, L'\0')));
        }
    return {};
}

}  // namespace

std::wstring DefaultPrinterName() {
    DWORD size = 0;
    GetDefaultPrinterW(nullptr, &size);
    if (size == 0) return {};
    std::wstring name(size, L'\0');
    if (!GetDefaultPrinterW(name.data(), &size)) return {};
    name.resize(wcslen(name.c_str()));
    return name;
}

std::vector<std::byte> PrinterSettings(const std::wstring& name, bool landscape) {
    HANDLE printer = nullptr;
    std::vector<std::byte> settings;
    std::wstring writable = name;
    if (!OpenPrinterW(writable.data(), &printer, nullptr)) return settings;
    const LONG size = DocumentPropertiesW(nullptr, printer, writable.data(), nullptr, nullptr, 0);
    if (size > 0) {
        settings.resize(static_cast<std::size_t>(size));
        auto* mode = reinterpret_cast<DEVMODEW*>(settings.data());
        if (DocumentPropertiesW(nullptr, printer, writable.data(), mode, nullptr, DM_OUT_BUFFER) == IDOK) {
            mode->dmFields |= DM_ORIENTATION;
            mode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
            DocumentPropertiesW(nullptr, printer, writable.data(), mode, mode, DM_IN_BUFFER | DM_OUT_BUFFER);
        } else {
            settings.clear();
        }
    }
    ClosePrinter(printer);
    return settings;
}

void PutOnPaper(const std::wstring& name, std::vector<std::byte>& settings, const PaperMillimetres& paper) {
    DEVMODEW* mode = SettingsMode(settings);
    if (!mode) return;
    // In tenths of a millimetre, as the driver gives its papers' sizes.
    const auto width = static_cast<short>(paper.Width * 10 + 0.5);
    const auto length = static_cast<short>(paper.Height * 10 + 0.5);
    short number = DMPAPER_USER;
    const int count = DeviceCapabilitiesW(name.c_str(), nullptr, DC_PAPERS, nullptr, nullptr);
    if (count > 0) {
        std::vector<WORD> papers(static_cast<std::size_t>(count));
        std::vector<POINT> sizes(static_cast<std::size_t>(count));
        DeviceCapabilitiesW(name.c_str(), nullptr, DC_PAPERS, reinterpret_cast<LPWSTR>(papers.data()), nullptr);
        DeviceCapabilitiesW(name.c_str(), nullptr, DC_PAPERSIZE, reinterpret_cast<LPWSTR>(sizes.data()), nullptr);
        for (std::size_t k = 0; k < papers.size(); ++k)
            if (std::abs(sizes[k].x - width) <= 10 && std::abs(sizes[k].y - length) <= 10) {
                number = static_cast<short>(papers[k]);
                break;
            }
    }
    mode->dmFields &= ~static_cast<DWORD>(DM_FORMNAME);
    mode->dmFields |= DM_PAPERSIZE;
    mode->dmPaperSize = number;
    if (number == DMPAPER_USER) {
        mode->dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
        mode->dmPaperWidth = width;
        mode->dmPaperLength = length;
    }
}

std::optional<PrinterPaper> PaperOfPrinter(const std::wstring& name, bool landscape,
                                           const std::optional<PaperMillimetres>& wanted) {
    if (name.empty()) return std::nullopt;
    std::vector<std::byte> settings = PrinterSettings(name, landscape);
    if (wanted) PutOnPaper(name, settings, *wanted);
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
    paper.Width = width / dpiX;
    paper.Height = height / dpiY;
    paper.PrintableWidth = across / dpiX;
    paper.PrintableHeight = down / dpiY;
    paper.WidestMargin = std::max({left / dpiX, top / dpiY, (width - left - across) / dpiX, (height - top - down) / dpiY});
    paper.Name = PaperName(name, SettingsMode(settings));
    return paper;
}

bool IsPaused(const std::wstring& name) {
    HANDLE printer = nullptr;
    std::wstring writable = name;
    if (!OpenPrinterW(writable.data(), &printer, nullptr)) return false;
    DWORD size = 0;
    GetPrinterW(printer, 2, nullptr, 0, &size);
    std::vector<std::byte> information(size);
    bool paused = false;
    if (size > 0 && GetPrinterW(printer, 2, reinterpret_cast<BYTE*>(information.data()), size, &size))
        paused = (reinterpret_cast<const PRINTER_INFO_2W*>(information.data())->Status & PRINTER_STATUS_PAUSED) != 0;
    ClosePrinter(printer);
    return paused;
}

}  // namespace quillmere::win
