#pragma once

// quillmere-pattern's options, each written once: the spellings it takes,
// what --help shows of it in each edition, and how its value is read into
// the request. The reader of the command line and --help both walk this
// table, so that neither can drift from the other.
//
//   FindExportOption("--paper", Linux)   -> the option whose label is "--paper P"
//   FindExportOption("--paper", Windows) -> the same option
//   FindExportOption("--wait", Windows)  -> nullptr: not an option there

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/exporter/export_arguments.h"

namespace quillmere {

struct ExportOption {
    std::string_view Label;                 // as --help shows it: "-o FILE"
    std::array<std::string_view, 2> Names;  // every spelling taken: {"-o", "--output"}
    bool TakesValue = false;
    // What --help says after the label, its lines apart by '\n'.
    std::string_view Help;
    // What the Windows program's --help says where it says more than Help;
    // empty where Help says it.
    std::string_view WindowsHelp;
    // Reads the option, spelt as name, with its value ("" for a flag, or a
    // value that is missing) into the request: the refusal, or nothing.
    std::optional<std::string> (*Read)(ExportRequest& request, std::string_view name, const std::string& value);
    // Taken by the Linux program alone: --wait follows a job through CUPS.
    bool LinuxOnly = false;

    bool IsOnWindows() const { return !LinuxOnly; }
    std::string_view HelpIn(ExporterEdition edition) const {
        return edition == ExporterEdition::Windows && !WindowsHelp.empty() ? WindowsHelp : Help;
    }
};

// Every option, in the order --help lists them.
std::span<const ExportOption> ExportOptions();

// The option spelt so in the edition, or nullptr.
const ExportOption* FindExportOption(std::string_view name, ExporterEdition edition);

}  // namespace quillmere
