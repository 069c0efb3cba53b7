/*
 * Settles the requests that draw nothing, in a fixed order: a refused command line first, then
 * --help, then --version, then any scale command. A request that draws returns nothing, leaving
 * the drawing to the edition's own code.
 */
#include "core/exporter/exporter_program.h"

#include "core/exporter/exit_status.h"
#include "core/exporter/scale_commands.h"
#include "quillmere/build_info.h"

namespace quillmere {

std::optional<int> RunUndrawnCommand(const ParsedArguments& parsed, ExporterEdition edition, ScaleStore& store,
                                     const PrinterLookup& printers, std::ostream& out, std::ostream& err) {
    if (!parsed.Request) {
        err << kExporterName << ": " << parsed.Error << "\n"
            << "Try " << kExporterName << " --help.\n";
        return kExitUsage;
    }
    const ExportRequest& request = *parsed.Request;
    // Checked before --version, so a line giving both prints the usage text alone.
    if (request.Help) {
        out << UsageText(edition);
        return kExitDone;
    }
    if (request.Version) {
        out << kExporterName << " " << build_info::kDisplayVersion << "\n";
        return kExitDone;
    }
    if (request.Scale != ExportRequest::ScaleCommand::None) return RunScaleCommand(request, store, printers, out, err);
    return std::nullopt;
}

}  // namespace quillmere
