#pragma once

// The core's printer on the default Windows printer through GDI: the job
// starts at the first drawing, in landscape when asked, for this job only
// (the printer's own settings are a copy), with lengths in inches from the
// device's dots per inch and the origin at the printable area's corner. The
// drawing is stretched by the printer's remembered scale, about the middle
// of the printable area's top, a pattern's gap below it, as on Linux.

#include <windows.h>
#include <winspool.h>

#include <optional>
#include <string>
#include <vector>

#include "core/printing/printer_scales.h"
#include "core/printing/stored_settings_printer.h"

namespace quillmere::win {

class GdiPrinter final : public StoredSettingsPrinter {
public:
    GdiPrinter() = default;
    GdiPrinter(const GdiPrinter&) = delete;
    GdiPrinter& operator=(const GdiPrinter&) = delete;
    ~GdiPrinter() override;

    float ScaleWidth() override;
    void Circle(const CircleArguments& circle) override;
    PrintOutcome EndDoc() override;

private:
    bool OpenDevice();
    bool StartDocument();
    double UnitsPerInch(bool across) const;
    void Fail(DWORD error);
    void Close();

    HDC dc_ = nullptr;
    std::wstring name_;
    PrinterScale scale_;    // on the paper as it feeds
    bool landscape_ = false;  // the orientation the device was made for
    bool started_ = false;
    int jobId_ = 0;
    std::string failure_;
};

}  // namespace quillmere::win
