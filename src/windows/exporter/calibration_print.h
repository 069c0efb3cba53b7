#pragma once

// --calibrate --print on Windows: the calibration sheet on the printer (the
// one named, or the default one) through GDI, one page of its paper,
// stretched by the command line's factors or the printer's remembered ones,
// its instruction naming this program by its full path, quoted, as a
// Windows command line needs it; with the report that the core words.

#include <ostream>

#include "core/exporter/export_arguments.h"
#include "core/exporter/printer_lookup.h"
#include "core/exporter/scale_store.h"

namespace quillmere::win {

// The exit status, as the Linux program's --calibrate --print gives it.
int PrintCalibrationSheet(const ExportRequest& request, const ScaleStore& store, const PrinterLookup& printers,
                          std::ostream& out, std::ostream& err);

}  // namespace quillmere::win
