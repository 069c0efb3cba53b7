#pragma once

// --remember-scale, --forget-scale and --show-scale: the factors measured on a
// printer's calibration sheet, kept for that printer; and the factors of a
// run, from the command line or the printer's remembered ones. The same in
// both editions, over each one's store and printers.

#include <ostream>
#include <string>

#include "core/exporter/export_arguments.h"
#include "core/exporter/printer_lookup.h"
#include "core/scales/scale_store.h"

namespace quillmere {

int RunScaleCommand(const ExportRequest& request, ScaleStore& store, const PrinterLookup& printers, std::ostream& out,
                    std::ostream& err);

// The factors of a run, and the words that name the remembered ones it took
// ("at the remembered scale of Office: 1.0101 across, 0.99415 down"; empty
// when it took none).
struct RunScale {
    PrinterScale Factors;
    std::string Remembered;
};

// The command line's factors, each one not given taken from those
// remembered for the printer (none: 1); a value of the file that was ignored
// is said on err, with the reason.
RunScale ScaleForQueue(const ExportRequest& request, const std::string& queue, const ScaleStore& store,
                       std::ostream& err);

}  // namespace quillmere
