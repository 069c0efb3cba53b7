#pragma once

// The exporter's services on Linux: CUPS's queues and their papers, the
// scales remembered in the user's configuration folder, files written whole,
// and the paper that LC_PAPER names.

#include "core/exporter/export_services.h"

namespace quillmere::linux_edition {

ExportServices CupsExportServices();

}  // namespace quillmere::linux_edition
