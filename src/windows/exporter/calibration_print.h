#pragma once

// --calibrate --print on Windows: the calibration sheet on the printer (the
// one named, or the default one), stretched by the command line's factors
// or the printer's remembered ones, with the report that the core words.

#include <ostream>

#include "core/exporter/export_arguments.h"
#include "core/exporter/printer_lookup.h"
#include "core/exporter/scale_store.h"

namespace quillmere::win {

// The exit status, as the Linux program's --calibrate --print gives it.
// Until the sheet is drawn through GDI, it says that it cannot draw it and
// prints nothing.
int PrintCalibrationSheet(const ExportRequest& request, const ScaleStore& store, const PrinterLookup& printers,
                          std::ostream& out, std::ostream& err);

}  // namespace quillmere::win
