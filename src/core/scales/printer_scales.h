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
// Two names are one printer when the edition's print system says so
// (QueueNameComparison): CUPS and the spooler each ignore case their own way.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/printing/printer_scale.h"
#include "core/scales/queue_name_comparison.h"

namespace quillmere {

// A file of a few dozen printers is well under these; a larger one is not
// ours, and is refused whole rather than read or reported line by line.
inline constexpr std::size_t kLargestScaleText = 64 * 1024;
inline constexpr std::size_t kLongestScaleLine = 1024;

struct RememberedScales {
    std::map<std::string, PrinterScale> Scales;  // by printer name
    std::vector<std::string> Problems;           // each ignored value, and why
};

// Lines as above.
RememberedScales ParsePrinterScales(std::string_view text, QueueNameComparison same);
// The lines that ParsePrinterScales reads back as the same scales, for every
// name that PrinterNameProblem accepts.
std::string PrinterScalesText(const std::map<std::string, PrinterScale>& scales);

// Why the name would not read back as itself from PrinterScalesText; empty
// when it would. A name is one line without blanks at its ends, not a comment.
std::string PrinterNameProblem(std::string_view name);

// The factors for a printer: the remembered ones, else 1 and 1.
PrinterScale ScaleOfQueue(const RememberedScales& remembered, const std::string& queue, QueueNameComparison same);
// The remembered factors for a printer, when there are some.
std::optional<PrinterScale> RememberedScaleOf(const RememberedScales& remembered, const std::string& queue,
                                              QueueNameComparison same);

// The words that name the remembered factors a print was drawn at, only
// those it took (the others were given):
//   ("Office", 1.0101, 0.99415) -> "at the remembered scale of Office: 1.0101 across the paper, 0.99415 along it"
//   ("Office", nullopt, 0.99415) -> "at the remembered scale of Office: 0.99415 along the paper"
std::string RememberedScaleText(std::string_view queue, std::optional<double> across, std::optional<double> down);

// Why the text is refused whole (too large, or a line too long); empty when
// it is not.
std::string ScaleTextProblem(std::string_view text);
// Why the text is refused for a line too long alone; empty when it is not.
std::string LongLineProblem(std::string_view text);

// The text with the queue's lines changed: every line that names the queue
// (however its factors read) is dropped, and with a scale one line for it
// takes the first one's place, or is added at the end. Every other line
// stays as it stood, comments, unreadable lines and line ends included.
std::string ChangePrinterScaleText(std::string_view text, const std::string& queue,
                                   const std::optional<PrinterScale>& scale, QueueNameComparison same);
// Whether some line of the text names the queue.
bool NamesQueue(std::string_view text, const std::string& queue, QueueNameComparison same);

// Bytes of the file as they may be shown on a terminal: control characters,
// bytes that are not UTF-8 and the backslash as \xNN escapes.
std::string ShownText(std::string_view bytes);

}  // namespace quillmere
