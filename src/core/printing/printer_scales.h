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
// Names are compared as CUPS compares queue names, without regard to case.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

// A factor that corrects a printer 1-3 % off scale lies well inside this.
inline constexpr double kSmallestScale = 0.5;
inline constexpr double kLargestScale = 2.0;

// A file of a few dozen printers is well under these; a larger one is not
// ours, and is refused whole rather than read or reported line by line.
inline constexpr std::size_t kLargestScaleText = 64 * 1024;
inline constexpr std::size_t kLongestScaleLine = 1024;

// A printer's error belongs to the paper as it passes through the printer:
// X is the stretch across the feed (a sheet's short side, as the
// calibration sheet's bar across lies; a roll's width), Y the stretch along
// it (a sheet's long side; a roll's length).
struct PrinterScale {
    double X = 1;  // across the paper's feed
    double Y = 1;  // along it
    bool operator==(const PrinterScale&) const = default;
};

// The factors as they lie on a page drawn on that paper: across the page and
// down it. A page turned on its paper (landscape on a portrait sheet, or
// across a roll) takes the stretch along the feed across itself:
//   ({1.05, 0.95}, upright) -> {1.05, 0.95}
//   ({1.05, 0.95}, turned)  -> {0.95, 1.05}
constexpr PrinterScale ScaleOnPage(const PrinterScale& paper, bool turned) {
    return turned ? PrinterScale{paper.Y, paper.X} : paper;
}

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
// The remembered factors for a printer, when there are some.
std::optional<PrinterScale> RememberedScaleOf(const RememberedScales& remembered, const std::string& queue);

// The words that name the remembered factors a print was drawn at, only
// those it took (the others were given):
//   ("Office", 1.0101, 0.99415) -> "at the remembered scale of Office: 1.0101 across the paper, 0.99415 along it"
//   ("Office", nullopt, 0.99415) -> "at the remembered scale of Office: 0.99415 along the paper"
std::string RememberedScaleText(std::string_view queue, std::optional<double> across, std::optional<double> down);

// Whether two names are the same queue: equal but for the case of ASCII letters.
bool SameQueueName(std::string_view a, std::string_view b);

// Why the text is refused whole (too large, or a line too long); empty when
// it is not.
std::string ScaleTextProblem(std::string_view text);

// The text with the queue's lines changed: every line that names the queue
// (however its factors read) is dropped, and with a scale one line for it
// takes the first one's place, or is added at the end. Every other line
// stays as it stood, comments, unreadable lines and line ends included.
std::string ChangePrinterScaleText(std::string_view text, const std::string& queue,
                                   const std::optional<PrinterScale>& scale);
// Whether some line of the text names the queue.
bool NamesQueue(std::string_view text, const std::string& queue);

// Bytes of the file as they may be shown on a terminal: control characters,
// bytes that are not UTF-8 and the backslash as \xNN escapes.
std::string ShownText(std::string_view bytes);

}  // namespace quillmere
