#include "printing/default_printer.h"

#include "printing/painter_printer.h"
#include "printing/printer_page_device.h"

namespace quillmere {

Printer& DefaultPrinter() {
    static DefaultPrinterDevice device;
    static PainterPrinter printer(device);
    return printer;
}

}  // namespace quillmere
