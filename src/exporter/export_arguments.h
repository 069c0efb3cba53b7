#pragma once

// The command line of quillmere-pattern, read without Qt's option parser so
// that a negative entry such as -1 stays an entry.

#include <optional>
#include <string>
#include <vector>

#include "exporter/paper.h"

namespace quillmere {

enum class LengthUnit { Inch, Millimetre, Centimetre };
enum class OutputFormat { Pdf, Svg };

struct ExportRequest {
    // D1, D2 and L as typed; an entry not given is the empty text, which the
    // number check refuses as the window does for an empty box.
    std::string D1, D2, L;
    std::optional<std::string> OutputFile;
    OutputFormat Format = OutputFormat::Pdf;
    bool Print = false;
    std::optional<Paper> PaperChoice;
    LengthUnit Unit = LengthUnit::Inch;
    bool Marks = false;
    bool Calibrate = false;
    double ScaleX = 1;
    double ScaleY = 1;
    bool Help = false;
    bool Version = false;
};

// A factor that corrects a printer 1-3 % off scale lies well inside this.
inline constexpr double kSmallestScale = 0.5;
inline constexpr double kLargestScale = 2.0;

struct ParsedArguments {
    std::optional<ExportRequest> Request;
    std::string Error;  // what is wrong with the command line, when no request
};

// The arguments after the program's name.
ParsedArguments ParseExportArguments(const std::vector<std::string>& arguments);

const char* UnitName(LengthUnit unit);  // "in", "mm", "cm"
double InchesPerUnit(LengthUnit unit);

extern const char* const kUsageText;

}  // namespace quillmere
