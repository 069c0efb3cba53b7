/*
 * Builds the reasons a printer lookup gives when the default printer, or a named one, cannot be
 * found.
 */
#include "core/exporter/printer_lookup.h"

#include "core/forms/form1_texts.h"

namespace quillmere {

std::string NoDefaultPrinterText() { return std::string(kNoDefaultPrinterReason); }

std::string NoSuchPrinterText(const std::string& name) { return "there is no printer " + name; }

}  // namespace quillmere
