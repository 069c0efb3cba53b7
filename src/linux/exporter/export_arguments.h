#pragma once

// The core's reading of the command line, with the limits of the Linux
// edition's pattern and sheet layout.

#include <string>
#include <vector>

#include "core/exporter/export_arguments.h"

namespace quillmere {

// The limits of linux/sheets, for the options that shape the sheets.
const PatternLayoutLimits& LinuxLayoutLimits();

// The arguments after the program's name, as the Linux program takes them.
ParsedArguments ParseExportArguments(const std::vector<std::string>& arguments);

// The glue tab's width in inches: the one asked for, else a quarter inch.
double TabInches(const ExportRequest& request);

}  // namespace quillmere
