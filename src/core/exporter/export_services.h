#pragma once

// What quillmere-pattern asks of the world outside, in either edition: its
// printers, their remembered scales, the jobs handed to them and the files
// it writes. A test or a fuzzer puts a fixture in their place.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/documents/paged_document.h"
#include "core/exporter/paper_sizes.h"
#include "core/scales/scale_store.h"
#include "core/printing/job_end.h"
#include "core/printing/printer.h"

namespace quillmere {

// A printer as the sheets are laid for it: its paper (its own, or the one
// asked for) and the widest margin it cannot print on there.
struct ExportPrinter {
    std::string Name;
    Paper PaperOnIt;
    double LargestMarginInches = 0;
};

// Why a file was not written, the system's words after the name:
// "cannot write p.pdf: Access denied".
inline std::string CannotWriteText(std::string_view name, std::string_view reason) {
    std::string text = "cannot write ";
    text += name;
    text += ": ";
    text += reason;
    return text;
}

struct ExportServices {
    // The printer named, or the default one for an empty name, with the
    // paper wanted or else its own; nothing, with why, when there is none.
    std::function<std::optional<ExportPrinter>(const std::string& name, const std::optional<Paper>& wanted,
                                               std::string& why)>
        FindPrinter;
    ScaleStore* Scales = nullptr;
    // The document handed to the printer as one job: the core's PDF to a
    // print server that takes PDF, its pages drawn on a printer that draws.
    std::function<PrintOutcome(const ExportPrinter& printer, const PagedDocument& document)> Print;
    // A finished file to the name given, or "-" for standard output, written whole.
    std::function<bool(const std::string& target, std::string_view content, std::string& why)> WriteOutput;
    std::function<JobEnd(const std::string& printer, int jobId, std::chrono::milliseconds limit)> WaitForJobEnd;
    // The paper of the user's locale, for a file with no printer named.
    std::function<Paper()> LocalePaper;
    // How a printed calibration sheet names this program in the command that
    // remembers its factors: the program's name when empty. A file keeps the
    // name, so that its bytes are alike wherever it is written.
    std::string PrintedCommand;
};

}  // namespace quillmere
