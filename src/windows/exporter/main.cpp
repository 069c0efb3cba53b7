// quillmere-pattern.exe: the printer's scale measured on a calibration sheet
// and remembered for the window's Print, from the command line.

#include <windows.h>
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "core/exporter/exit_status.h"
#include "core/exporter/exporter_program.h"
#include "windows/exporter/calibration_print.h"
#include "windows/printing/local_scale_store.h"
#include "windows/printing/winspool_printers.h"
#include "windows/toolkit/wide_text.h"

namespace {

// The arguments after the program's name, as UTF-8: the wide command line
// keeps every printer name whatever the code page.
std::vector<std::string> Arguments() {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i) arguments.push_back(quillmere::win::Narrow(wide[i]));
    LocalFree(wide);
    return arguments;
}

// What could not be written to standard output is a failure like any other.
int WithStandardOutputChecked(int status) {
    std::cout.flush();
    if (std::cout) return status;
    std::cerr << quillmere::kExporterName << ": cannot write standard output\n";
    return quillmere::kExitNotWritten;
}

}  // namespace

int main() {
    // The core's texts are UTF-8, and its lines end in a line feed: written
    // as they are, byte for byte, to a console in UTF-8 or to a file.
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);

    const quillmere::ParsedArguments parsed =
        quillmere::ParseExportArguments(Arguments(), quillmere::ExporterEdition::Windows);
    quillmere::win::LocalScaleStore store;
    const quillmere::win::WinspoolPrinters printers;
    if (const std::optional<int> status = quillmere::RunUndrawnCommand(
            parsed, quillmere::ExporterEdition::Windows, store, printers, std::cout, std::cerr))
        return WithStandardOutputChecked(*status);
    return WithStandardOutputChecked(
        quillmere::win::PrintCalibrationSheet(*parsed.Request, store, printers, std::cout, std::cerr));
}
