#pragma once

// The scale factors measured on a printer's calibration sheet, remembered per
// CUPS queue in one file of the user's configuration folder:
//
//   # queue scale-x scale-y
//   Office 1.012 0.994
//
// A line that cannot be read, or a factor outside 0.5 to 2, is ignored with
// the reason: such a value never changes a print.

#include <QString>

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
    std::map<std::string, PrinterScale> Scales;  // by queue name
    std::vector<std::string> Problems;           // each ignored value, and why
};

// "Office 1.012 0.994" lines as above.
RememberedScales ParsePrinterScales(std::string_view text);
std::string PrinterScalesText(const std::map<std::string, PrinterScale>& scales);

// The file in the user's configuration folder ($XDG_CONFIG_HOME, by default
// ~/.config).
QString PrinterScaleFile();

// A missing file remembers nothing and is no problem; an unreadable one is.
RememberedScales ReadPrinterScales(const QString& file);
// Written whole under a temporary name, then put in place.
bool WritePrinterScales(const QString& file, const std::map<std::string, PrinterScale>& scales, std::string& why);

// The factors for a queue: the remembered ones, else 1 and 1.
PrinterScale ScaleOfQueue(const RememberedScales& remembered, const std::string& queue);

}  // namespace quillmere
