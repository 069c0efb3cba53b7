#pragma once

// What quillmere-pattern does alike in both editions before it draws
// anything: a wrong command line, --help, --version and the scale commands.

#include <optional>
#include <ostream>

#include "core/exporter/export_arguments.h"
#include "core/exporter/printer_lookup.h"
#include "core/scales/scale_store.h"

namespace quillmere {

inline constexpr const char* kExporterName = "quillmere-pattern";

// The exit status of a command that draws nothing; nothing when the request
// draws a pattern or a calibration sheet, which is the edition's to do.
std::optional<int> RunUndrawnCommand(const ParsedArguments& parsed, ExporterEdition edition, ScaleStore& store,
                                     const PrinterLookup& printers, std::ostream& out, std::ostream& err);

}  // namespace quillmere
