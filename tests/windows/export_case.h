#pragma once

// The patterns that quillmere-pattern.exe prints in the tests, and the
// sheets the core lays them on for the capturing queue: its A4 (the paper
// Wine's PostScript driver gives a queue without a PPD) with the sheets'
// own margin, wider than the driver's quarter inch. D1 1, D2 2, L 2 takes
// one sheet; D1 1, D2 10, L 2 two rows and two columns, after their map.

#include <memory>
#include <string>
#include <vector>

#include "core/sheets/tiled_pattern.h"

namespace quillmere::testing {

struct PrintedExportCase {
    std::string name;
    std::vector<std::string> entries;  // D1, D2 and L
    std::string job;                   // the kept job's name, without its extension
};

inline const std::vector<PrintedExportCase>& PrintedExportCases() {
    static const std::vector<PrintedExportCase> cases = {
        {"one page", {"1", "2", "2"}, "windows-export-page"},
        {"tiled", {"1", "10", "2"}, "windows-export-tiled"},
    };
    return cases;
}

// The sheets as the exporter lays them for the case on the capturing queue.
std::shared_ptr<const TiledPattern> ExpectedExportTiles(const PrintedExportCase& printed);

}  // namespace quillmere::testing
