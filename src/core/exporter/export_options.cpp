/*
 * Holds the table of command-line options and looks an option up by spelling for an edition. Each
 * row has its labels, spellings, help texts and a reader function. A reader takes the request, the
 * spelling used and the value text, sets fields, and returns nothing or a refusal sentence that
 * the parser shows as its error. Checks that need only the value live here: paper and roll sizes
 * against the largest page and the sheet margins, factor and piece ranges, and units. Checks
 * across the whole command line are left to ParseExportArguments.
 */
#include "core/exporter/export_options.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/number_text.h"
#include "core/geometry/numeric_check.h"
#include "core/printing/drawing_limits.h"
#include "core/printing/printer_scale.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_layout.h"

namespace quillmere {
namespace {

using Refusal = std::optional<std::string>;

// Only A to Z are lowered; every other byte is kept as it is.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

std::string Named(std::string_view name) { return std::string(name); }

// A value as typed and as read, or nothing when it is no number of at least 0.
std::optional<TypedNumber> NonNegative(const std::string& text) {
    if (!IsNumericText(text)) return std::nullopt;
    return TypedNumber{text, ParseLeadingNumber(text)};
}

// The flag readers ignore the spelling and the value, because the parser refuses "=value" on
// options that take none. They only set their flag, so repeating a flag changes nothing.
Refusal ReadHelp(ExportRequest& request, std::string_view, const std::string&) {
    request.Help = true;
    return std::nullopt;
}

Refusal ReadVersion(ExportRequest& request, std::string_view, const std::string&) {
    request.Version = true;
    return std::nullopt;
}

Refusal ReadPrint(ExportRequest& request, std::string_view, const std::string&) {
    request.Print = true;
    return std::nullopt;
}

Refusal ReadWait(ExportRequest& request, std::string_view, const std::string&) {
    request.Wait = true;
    return std::nullopt;
}

Refusal ReadMarks(ExportRequest& request, std::string_view, const std::string&) {
    request.Marks = true;
    return std::nullopt;
}

Refusal ReadCalibrate(ExportRequest& request, std::string_view, const std::string&) {
    request.Calibrate = true;
    return std::nullopt;
}

// An empty name, as from --printer= or from --printer at the end of the line, is refused.
Refusal ReadPrinter(ExportRequest& request, std::string_view name, const std::string& printer) {
    if (printer.empty()) return Named(name) + " needs the name of a print queue";
    request.PrinterName = printer;
    return std::nullopt;
}

// The three scale commands share this reader and tell each other apart by spelling; any spelling
// other than the two named ones is Show. Repeating one command is allowed, but mixing two is
// refused.
Refusal ReadScaleCommand(ExportRequest& request, std::string_view name, const std::string&) {
    using Command = ExportRequest::ScaleCommand;
    const Command command = name == "--remember-scale" ? Command::Remember
                            : name == "--forget-scale" ? Command::Forget
                                                       : Command::Show;
    if (request.Scale != Command::None && request.Scale != command)
        return "choose one of --remember-scale, --forget-scale and --show-scale";
    request.Scale = command;
    return std::nullopt;
}

// A second output is refused rather than replacing the first, and the message names both files.
Refusal ReadOutput(ExportRequest& request, std::string_view name, const std::string& file) {
    if (file.empty()) return Named(name) + " needs a file name";
    if (request.OutputFile) return "one output only: -o " + *request.OutputFile + " and -o " + file + " both given";
    request.OutputFile = file;
    return std::nullopt;
}

// The paper passes three checks: a known name or size, sides within the largest page, and room
// left for the pattern once the default margins and overlap bands are taken off. The choice is
// stored before the checks, so a refused paper stays in the request, which the parser then
// discards.
Refusal ReadPaper(ExportRequest& request, std::string_view, const std::string& name) {
    request.PaperChoice = PaperFromName(name);
    if (!request.PaperChoice) return std::string("--paper needs ") + kPaperNames + ", not \"" + name + "\"";
    const Size inches = PaperSizeInches(*request.PaperChoice);
    if (!IsPageSide(inches.Width) || !IsPageSide(inches.Height)) return BeyondLargestPage("--paper " + name, "larger");
    if (!PaperHoldsSheets(inches, SheetOptions{}))
        return "--paper " + name + " is too small: margins of " + NumberToText(kSheetMarginInches) +
               " in and bands of " + NumberToText(kOverlapInches) + " in leave less than " +
               NumberToText(kSmallestFrameInches) + " in for the pattern; take one of " + kPaperNames;
    return std::nullopt;
}

// The unit is matched whatever its case, so MM and Cm are taken. A refusal quotes the lowered
// text.
Refusal ReadUnit(ExportRequest& request, std::string_view, const std::string& value) {
    const std::string unit = Lower(value);
    if (unit == "in")
        request.Unit = LengthUnit::Inch;
    else if (unit == "mm")
        request.Unit = LengthUnit::Millimetre;
    else if (unit == "cm")
        request.Unit = LengthUnit::Centimetre;
    else
        return "--unit needs in, mm or cm, not \"" + unit + "\"";
    return std::nullopt;
}

Refusal ReadScaleFactor(ExportRequest& request, std::string_view name, const std::string& text) {
    // Text that is no number becomes NaN, which fails both comparisons below. It gets the same
    // refusal as a factor out of range, because the test is written as a negation.
    const double value = IsNumericText(text) ? ParseLeadingNumber(text) : NAN;
    if (!(value >= kSmallestScale && value <= kLargestScale))
        return Named(name) + " needs a factor from 0.5 to 2, such as 1.012, not \"" + text + "\"";
    (name == "--scale-x" ? request.ScaleX : request.ScaleY) = value;
    return std::nullopt;
}

Refusal ReadPieces(ExportRequest& request, std::string_view, const std::string& text) {
    // A non-number is read as 0 and fails the lower bound, and a fraction such as 2.5 fails the
    // whole-number test. The conversion to int happens only after the value is a whole number
    // within range.
    const double pieces = IsNumericText(text) ? ParseLeadingNumber(text) : 0;
    if (!(pieces >= 1 && pieces <= kMostPieces && pieces == std::floor(pieces)))
        return "--pieces needs a whole number from 1 to " + std::to_string(kMostPieces) + ", not \"" + text + "\"";
    request.Pieces = int(pieces);
    return std::nullopt;
}

// The last two characters are the unit and the rest is the number: "914mm" splits into "914" and
// "mm", giving 914 / 25.4, about 35.98 in. Text of two characters or fewer has no unit and is
// refused, as is a number not above 0.
Refusal ReadRoll(ExportRequest& request, std::string_view, const std::string& value) {
    const std::string text = Lower(value);
    const std::string unit = text.size() > 2 ? text.substr(text.size() - 2) : std::string();
    const double inchesPerUnit = unit == "in" ? 1 : unit == "mm" ? 1 / 25.4 : unit == "cm" ? 1 / 2.54 : 0;
    const std::string number = text.substr(0, text.size() - unit.size());
    if (inchesPerUnit == 0 || !IsNumericText(number) || !(ParseLeadingNumber(number) > 0))
        return "--roll needs the roll's width with in, mm or cm, such as 24in or 914mm, not \"" + text + "\"";
    const double width = ParseLeadingNumber(number) * inchesPerUnit;
    if (!IsPageSide(width)) return BeyondLargestPage("--roll " + text, "wider");
    // The roll must leave at least kSmallestFrameInches across once the width of the default sheet
    // borders is taken off.
    if (!(width - SheetBorders(SheetOptions{}).Width >= kSmallestFrameInches))
        return "--roll " + text + " is too narrow: margins of " + NumberToText(kSheetMarginInches) +
               " in leave less than " + NumberToText(kSmallestFrameInches) + " in for the pattern";
    request.RollInches = width;
    // The lowered text is kept, so "24IN" is stored as "24in".
    request.RollName = text;
    return std::nullopt;
}

Refusal ReadThickness(ExportRequest& request, std::string_view, const std::string& text) {
    // The thickness is kept as typed and as read, in the request's unit, which is applied later,
    // so --unit may come before or after it.
    request.Thickness = NonNegative(text);
    if (!request.Thickness) return "--thickness needs the material's thickness, not \"" + text + "\"";
    if (request.Thickness->Value < 0) return "--thickness must not be negative: \"" + text + "\"";
    return std::nullopt;
}

Refusal ReadTab(ExportRequest& request, std::string_view, const std::string& text) {
    // A width of 0 is taken and means no tab. The width stays in the typed unit until TabInches
    // converts it.
    request.TabWidth = NonNegative(text);
    if (!request.TabWidth) return "--tab needs the glue tab's width, 0 for none, not \"" + text + "\"";
    if (request.TabWidth->Value < 0) return "--tab must not be negative: \"" + text + "\"";
    return std::nullopt;
}

// The rows appear in --help in this order. Each row gives the label, the spellings accepted,
// whether a value follows, and the help text with a line break wherever the usage text wraps it.
// It also gives a second help text, filled only for --printer, and the reader; --wait is also
// marked Linux-only.
constexpr ExportOption kOptions[] = {
    {"-o FILE",
     {"-o", "--output"},
     true,
     "write FILE: .pdf on sheets of paper, tiled when the pattern\n"
     "needs more than one, for any printer or copy shop; .svg on\n"
     "one canvas of the pattern's size, for cutting machines and\n"
     "drawing programs (Cricut, Silhouette, LightBurn, Inkscape);\n"
     ".dxf the same canvas as DXF R12 with true arcs, for laser and\n"
     "CNC software and CAD; - writes the PDF to standard output,\n"
     "and the values to standard error",
     {},
     ReadOutput},
    {"--print", {"--print"}, false, "print the sheets on the default printer", {}, ReadPrint},
    {"--printer NAME",
     {"--printer"},
     true,
     "print on the queue NAME instead; with -o FILE, take its paper",
     "print on the printer NAME instead; with -o FILE, take its\n"
     "paper; with the scale commands, the printer whose factors\n"
     "they change",
     ReadPrinter},
    {"--wait",
     {"--wait"},
     false,
     "with --print: wait until the job has ended, at most 120 s",
     {},
     ReadWait,
     /*LinuxOnly=*/true},
    {"--paper P",
     {"--paper"},
     true,
     "letter, legal, tabloid (ansi-b, ledger), ansi-c, ansi-d,\n"
     "ansi-e, a0 to a6, b0 to b6, or a size WxH with in, mm or cm\n"
     "such as 24x36in or 610x914mm (default: the locale's paper;\n"
     "with --print, the printer's)",
     {},
     ReadPaper},
    {"--roll WIDTH",
     {"--roll"},
     true,
     "one sheet of a roll of the width (24in, 914mm, 61cm), as long\n"
     "as the pattern needs; turned to fit across the roll, and\n"
     "tiled across strips of its width when too wide either way",
     {},
     ReadRoll},
    {"--unit U", {"--unit"}, true, "in, mm or cm: the unit of D1, D2 and L (default in)", {}, ReadUnit},
    {"--pieces N",
     {"--pieces"},
     true,
     "cut the pattern into N equal pieces (1 to 12), each with its\n"
     "own glue tab, laid side by side",
     {},
     ReadPieces},
    {"--thickness T",
     {"--thickness"},
     true,
     "the material's thickness in the unit of --unit: D1 and D2\n"
     "are the diameters it wraps, and the pattern and its values\n"
     "those of D1 + T and D2 + T, its mid-thickness",
     {},
     ReadThickness},
    {"--tab W",
     {"--tab"},
     true,
     "the glue tab's width in the unit of --unit (default 1/4 in),\n"
     "at most half of r2; 0: no tab, that edge is cut like the other",
     {},
     ReadTab},
    {"--marks", {"--marks"}, false, "scale bars, centre mark, values and chord lengths on every sheet", {}, ReadMarks},
    {"--calibrate",
     {"--calibrate"},
     false,
     "a sheet with two long bars to measure the printer's scale",
     {},
     ReadCalibrate},
    {"--scale-x F",
     {"--scale-x"},
     true,
     "stretch across the paper as it feeds (a sheet's short side,\n"
     "a roll's width) by F, 0.5 to 2: the bar across over what it\n"
     "measured; a landscape sheet takes it down the page",
     {},
     ReadScaleFactor},
    {"--scale-y F",
     {"--scale-y"},
     true,
     "stretch along it (a sheet's long side, a roll's length) by F,\n"
     "as the bar down; without them, --print and --printer take\n"
     "the printer's remembered factors",
     {},
     ReadScaleFactor},
    {"--remember-scale",
     {"--remember-scale"},
     false,
     "remember --scale-x and --scale-y for the printer (--printer\n"
     "NAME, or the default one), for every later print on it",
     {},
     ReadScaleCommand},
    {"--forget-scale", {"--forget-scale"}, false, "forget the printer's remembered factors", {}, ReadScaleCommand},
    {"--show-scale", {"--show-scale"}, false, "list every printer's remembered factors", {}, ReadScaleCommand},
    {"-h, --help", {"-h", "--help"}, false, "this text", {}, ReadHelp},
    {"--version", {"--version"}, false, "the program's version", {}, ReadVersion},
};

}  // namespace

// The whole table in its declared order, the order in which BuildUsageText lists the options.
std::span<const ExportOption> ExportOptions() { return kOptions; }

// Matches the exact spelling against each row's names. On Windows a match on a Linux-only row
// gives null, the same as an unknown name, and an empty name matches nothing.
const ExportOption* FindExportOption(std::string_view name, ExporterEdition edition) {
    const bool windows = edition == ExporterEdition::Windows;
    if (name.empty()) return nullptr;
    for (const ExportOption& option : kOptions)
        if (std::find(option.Names.begin(), option.Names.end(), name) != option.Names.end())
            return windows && !option.IsOnWindows() ? nullptr : &option;
    return nullptr;
}

}  // namespace quillmere
