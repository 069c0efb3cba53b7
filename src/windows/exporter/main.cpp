// quillmere-pattern.exe: the transition's flat pattern to a PDF, SVG or DXF
// file, or to a printer, from a command prompt; the calibration sheet and
// the printers' remembered scales. The core runs it whole, over Windows'
// services.

#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "core/exporter/exit_status.h"
#include "core/exporter/exporter_program.h"
#include "core/exporter/pattern_export.h"
#include "windows/exporter/console_stream.h"
#include "windows/exporter/gdi_export_services.h"
#include "windows/toolkit/wide_text.h"

namespace {

// The arguments after the program's name, as UTF-8: the wide command line
// keeps every file and printer name whatever the code page.
std::vector<std::string> Arguments() {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i) arguments.push_back(quillmere::windows_edition::Narrow(wide[i]));
    LocalFree(wide);
    return arguments;
}

}  // namespace

int main() {
    // Nothing the C library writes may turn a line feed into CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    quillmere::windows_edition::HandleTextBuffer outBuffer(GetStdHandle(STD_OUTPUT_HANDLE));
    quillmere::windows_edition::HandleTextBuffer errBuffer(GetStdHandle(STD_ERROR_HANDLE));
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);

    int status = quillmere::RunPatternExport(Arguments(), quillmere::ExporterEdition::Windows,
                                             quillmere::windows_edition::GdiExportServices(), out, err);
    // What could not be written to standard output is a failure like any other.
    out.flush();
    if (!out) {
        err << quillmere::kExporterName << ": cannot write standard output\n";
        status = quillmere::kExitNotWritten;
    }
    err.flush();
    return status;
}
