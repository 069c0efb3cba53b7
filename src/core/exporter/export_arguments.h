#pragma once

// The command line of quillmere-pattern, in both editions: the request it
// makes, the refusals of a wrong one and the usage texts, over the table of
// options (export_options.h). Read by hand, so that a negative entry such
// as -1 stays an entry. The Windows program takes every option but --wait,
// and /? for --help.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/exporter/paper_sizes.h"

namespace quillmere {

enum class LengthUnit { Inch, Millimetre, Centimetre };
enum class OutputFormat { Pdf, Svg, Dxf };

// A number as typed, for the texts that repeat it, and as read, once.
struct TypedNumber {
    std::string Text;
    double Value = 0;
    bool operator==(const TypedNumber&) const = default;
};

struct ExportRequest {
    // D1, D2 and L as typed; all three are given unless calibrating.
    std::string D1, D2, L;
    std::optional<std::string> OutputFile;
    OutputFormat Format = OutputFormat::Pdf;
    bool Print = false;
    // The queue to print on, or whose paper a file takes; empty for the default printer.
    std::string PrinterName;
    bool Wait = false;  // with Print: until the job has ended
    std::optional<Paper> PaperChoice;
    LengthUnit Unit = LengthUnit::Inch;
    bool Marks = false;
    bool Calibrate = false;
    // Given on the command line; else the printer's remembered ones, else 1.
    std::optional<double> ScaleX;
    std::optional<double> ScaleY;
    // What to do with the remembered scale of the printer instead of drawing.
    enum class ScaleCommand { None, Remember, Forget, Show };
    ScaleCommand Scale = ScaleCommand::None;
    int Pieces = 1;  // equal gores, each with its own tab
    // The glue tab's width in the unit of Unit; the default when not given.
    std::optional<TypedNumber> TabWidth;
    // A roll's width in inches, for one sheet as long as the pattern needs.
    std::optional<double> RollInches;
    std::string RollName;  // as typed
    // The material's thickness in the unit of Unit: D1 and D2 are then the
    // diameters it wraps, and the pattern that of its mid-thickness.
    std::optional<TypedNumber> Thickness;
    bool Help = false;
    bool Version = false;
};

enum class ExporterEdition { Linux, Windows };

// The file name that is standard output.
inline constexpr const char* kStandardOutputName = "-";

struct ParsedArguments {
    std::optional<ExportRequest> Request;
    std::string Error;  // what is wrong with the command line, when no request
};

// The arguments after the program's name, as the edition's program takes them.
ParsedArguments ParseExportArguments(const std::vector<std::string>& arguments, ExporterEdition edition);

// What is wrong with the entries, naming the one at fault, before any
// geometry: "D1 is not a number: 'abc'", "L must not be negative: '-1'".
std::optional<std::string> EntryRefusal(const ExportRequest& request);

// The diameters the pattern is drawn for: D1 + T and D2 + T for a material
// T thick, as texts; D1 and D2 as typed without one.
std::pair<std::string, std::string> MidThicknessDiameters(const ExportRequest& request);

const char* UnitName(LengthUnit unit);  // "in", "mm", "cm"
double InchesPerUnit(LengthUnit unit);

// The glue tab's width in inches: the one asked for, else a quarter inch.
double TabInches(const ExportRequest& request);

// What --help prints in each edition: the uses, then each option of the
// edition's with its text, then the notes and exit statuses.
const std::string& UsageText(ExporterEdition edition);

}  // namespace quillmere
