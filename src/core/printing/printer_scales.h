#pragma once

// The scale factors measured on a printer's calibration sheet, remembered per
// printer as lines of text, one printer a line:
//
//   # printer scale-x scale-y
//   Office 1.012 0.994
//   Office Laser 2 1.01 0.99
//
// The last two words of a line are the factors; everything before them is
// the printer's name, its inner blanks kept as they stand, so that names with
// spaces are remembered too. A line that cannot be read, or a factor outside
// 0.5 to 2, is ignored with the reason: such a value never changes a print.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

// A factor that corrects a printer 1-3 % off scale lies well inside this.
inline constexpr double kSmallestScale = 0.5;
inline constexpr double kLargestScale = 2.0;

struct PrinterScale {
    double X = 1;  // across the page
    double Y = 1;  // down the page
    bool operator==(const PrinterScale&) const = default;
};

struct RememberedScales {
    std::map<std::string, PrinterScale> Scales;  // by printer name
    std::vector<std::string> Problems;           // each ignored value, and why
};

// Lines as above.
RememberedScales ParsePrinterScales(std::string_view text);
// The lines that ParsePrinterScales reads back as the same scales, for every
// name that PrinterNameProblem accepts.
std::string PrinterScalesText(const std::map<std::string, PrinterScale>& scales);

// Why the name would not read back as itself from PrinterScalesText; empty
// when it would. A name is one line without blanks at its ends, not a comment.
std::string PrinterNameProblem(std::string_view name);

// The factors for a printer: the remembered ones, else 1 and 1.
PrinterScale ScaleOfQueue(const RememberedScales& remembered, const std::string& queue);

}  // namespace quillmere
