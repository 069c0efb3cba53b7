// quillmere-pattern: the transition's flat pattern to a PDF, SVG or DXF
// file, or to a printer, from the command line.

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "core/exporter/exit_status.h"
#include "core/exporter/exporter_program.h"
#include "core/exporter/pattern_export.h"
#include "linux/exporter/cups_export_services.h"

namespace {

// What could not be written to standard output is a failure like any other.
int WithStandardOutputChecked(int status) {
    errno = 0;
    std::cout.flush();
    if (std::cout) return status;
    std::cerr << quillmere::kExporterName << ": cannot write standard output" << (errno ? ": " : "")
              << (errno ? std::strerror(errno) : "") << "\n";
    return quillmere::kExitNotWritten;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return WithStandardOutputChecked(quillmere::RunPatternExport(arguments, quillmere::ExporterEdition::Linux,
                                                                 quillmere::linux_edition::CupsExportServices(),
                                                                 std::cout, std::cerr));
}
