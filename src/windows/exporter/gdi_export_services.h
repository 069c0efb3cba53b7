#pragma once

// The exporter's services on Windows: the printers through winspool and
// their papers, the pages printed through GDI (tiled and stretched as the
// core lays them, as the window's Print prints its tiles), the scales
// remembered in %LOCALAPPDATA%, files written whole, and the locale's paper.
// There is no --wait on Windows, and so no following of a job.

#include "core/exporter/export_services.h"

namespace quillmere::windows_edition {

ExportServices GdiExportServices();

}  // namespace quillmere::windows_edition
