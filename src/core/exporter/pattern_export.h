#pragma once

// The whole of quillmere-pattern behind its command line: the window's
// Calculate on the three entries, the pattern laid over sheets and written
// as PDF, SVG or DXF to a file, or printed; the calibration sheet; the
// scale commands. Each run plans, checks, delivers and reports, and says
// every failure in its own words and exit status.

#include <ostream>
#include <string>
#include <vector>

#include "core/exporter/export_arguments.h"
#include "core/exporter/export_services.h"

namespace quillmere {

// The arguments after the program's name; the shown values and what was
// written go to out (to err when the document goes to standard output),
// every failure to err.
int RunPatternExport(const std::vector<std::string>& arguments, ExporterEdition edition, const ExportServices& services,
                     std::ostream& out, std::ostream& err);

}  // namespace quillmere
