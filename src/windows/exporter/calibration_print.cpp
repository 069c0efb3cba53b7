#include "windows/exporter/calibration_print.h"

#include "core/exporter/exporter_program.h"

namespace quillmere::win {

int PrintCalibrationSheet(const ExportRequest&, const ScaleStore&, const PrinterLookup&, std::ostream&,
                          std::ostream& err) {
    return RefuseUndrawnCalibration(err);
}

}  // namespace quillmere::win
