#include "core/exporter/export_arguments.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/geometry/number_text.h"
#include "core/geometry/numeric_check.h"
#include "core/printing/drawing_limits.h"
#include "core/printing/printer_scales.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_layout.h"

namespace quillmere {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

std::optional<double> ScaleFactor(const std::string& text) {
    if (!IsNumericText(text)) return std::nullopt;
    const double value = ParseLeadingNumber(text);
    if (!(value >= kSmallestScale && value <= kLargestScale)) return std::nullopt;
    return value;
}

// The options of the Windows program: the calibration and the scale commands.
bool IsWindowsOption(std::string_view name) {
    constexpr std::string_view kNames[] = {"--calibrate", "--print",     "--printer",      "--remember-scale",
                                           "--scale-x",   "--scale-y",   "--forget-scale", "--show-scale",
                                           "--help",      "--version"};
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

}  // namespace

const char* const kWindowsUsageText =
    "Usage: quillmere-pattern --calibrate --print [--printer NAME]\n"
    "       quillmere-pattern --remember-scale --scale-x F --scale-y F [--printer NAME]\n"
    "       quillmere-pattern --forget-scale [--printer NAME] | --show-scale\n"
    "\n"
    "Measures and remembers a printer's scale, for every later print of Quillmere\n"
    "on it.\n"
    "\n"
    "  --calibrate        a sheet with two long bars to measure the printer's scale\n"
    "  --print            print it on the default printer\n"
    "  --printer NAME     print on the printer NAME instead; with the scale\n"
    "                     commands, the printer whose factors they change\n"
    "  --remember-scale   remember --scale-x and --scale-y for the printer (--printer\n"
    "                     NAME, or the default one), for every later print on it\n"
    "  --scale-x F        stretch across the paper as it feeds (a sheet's short side)\n"
    "                     by F, 0.5 to 2: the bar across over what it measured\n"
    "  --scale-y F        stretch along it (a sheet's long side) by F, as the bar down\n"
    "  --forget-scale     forget the printer's remembered factors\n"
    "  --show-scale       list every printer's remembered factors\n"
    "  --help             this text\n"
    "  --version          the program's version\n"
    "\n"
    "Exit status: 0 done; 2 a wrong command line; 3 the sheet was not printed, or\n"
    "the remembered factors could not be read or written.\n";

const char* UsageText(ExporterEdition edition) {
    return edition == ExporterEdition::Windows ? kWindowsUsageText : kUsageText;
}

const char* const kUsageText =
    "Usage: quillmere-pattern D1 D2 L (-o FILE | --print) [options]\n"
    "       quillmere-pattern --calibrate (-o FILE | --print) [--paper P] [--scale-x F] [--scale-y F]\n"
    "       quillmere-pattern --remember-scale --scale-x F --scale-y F [--printer NAME]\n"
    "       quillmere-pattern --forget-scale [--printer NAME] | --show-scale\n"
    "\n"
    "Draws the flat pattern of a conical transition with small diameter D1, large\n"
    "diameter D2 and length L at full scale, and prints its values.\n"
    "\n"
    "  -o FILE            write FILE: .pdf on sheets of paper, tiled when the pattern\n"
    "                     needs more than one, for any printer or copy shop; .svg on\n"
    "                     one canvas of the pattern's size, for cutting machines and\n"
    "                     drawing programs (Cricut, Silhouette, LightBurn, Inkscape);\n"
    "                     .dxf the same canvas as DXF R12 with true arcs, for laser and\n"
    "                     CNC software and CAD; - writes the PDF to standard output,\n"
    "                     and the values to standard error\n"
    "  --print            print the sheets on the default printer\n"
    "  --printer NAME     print on the queue NAME instead; with -o FILE, take its paper\n"
    "  --wait             with --print: wait until the job has ended, at most 120 s\n"
    "  --paper P          letter, legal, tabloid (ansi-b, ledger), ansi-c, ansi-d,\n"
    "                     ansi-e, a0 to a6, b0 to b6, or a size WxH with in, mm or cm\n"
    "                     such as 24x36in or 610x914mm (default: the locale's paper;\n"
    "                     with --print, the printer's)\n"
    "  --roll WIDTH       one sheet of a roll of the width (24in, 914mm, 61cm), as long\n"
    "                     as the pattern needs; turned to fit across the roll, and\n"
    "                     tiled across strips of its width when too wide either way\n"
    "  --unit U           in, mm or cm: the unit of D1, D2 and L (default in)\n"
    "  --pieces N         cut the pattern into N equal pieces (1 to 12), each with its\n"
    "                     own glue tab, laid side by side\n"
    "  --thickness T      the material's thickness in the unit of --unit: D1 and D2\n"
    "                     are the diameters it wraps, and the pattern and its values\n"
    "                     those of D1 + T and D2 + T, its mid-thickness\n"
    "  --tab W            the glue tab's width in the unit of --unit (default 1/4 in),\n"
    "                     at most half of r2; 0: no tab, that edge is cut like the other\n"
    "  --marks            scale bars, centre mark, values and chord lengths on every sheet\n"
    "  --calibrate        a sheet with two long bars to measure the printer's scale\n"
    "  --scale-x F        stretch across the paper as it feeds (a sheet's short side,\n"
    "                     a roll's width) by F, 0.5 to 2: the bar across over what it\n"
    "                     measured; a landscape sheet takes it down the page\n"
    "  --scale-y F        stretch along it (a sheet's long side, a roll's length) by F,\n"
    "                     as the bar down; without them, --print and --printer take\n"
    "                     the printer's remembered factors\n"
    "  --remember-scale   remember --scale-x and --scale-y for the printer (--printer\n"
    "                     NAME, or the default one), for every later print on it\n"
    "  --forget-scale     forget the printer's remembered factors\n"
    "  --show-scale       list every printer's remembered factors\n"
    "  -h, --help         this text\n"
    "  --version          the program's version\n"
    "\n"
    "D1, D2 and L are numbers of at least 0, with a period as the decimal point;\n"
    "the smaller diameter is taken as D1 whichever comes first. A page is at most\n"
    "200 in on a side, and a roll's sheet is not cut in lengths.\n"
    "\n"
    "Exit status: 0 done (with --wait: printed, or handed on to a print server\n"
    "that keeps no job history, as said); 1 the entries give no pattern; 2 a wrong\n"
    "command line, a page beyond 200 in or a tab too wide; 3 the file could not be\n"
    "written, or the pattern was not printed; 4 with --wait: the job still waits\n"
    "or prints when the wait ends, or the server stopped answering, its id said;\n"
    "5 with --wait: someone else cancelled the job.\n";

const char* UnitName(LengthUnit unit) {
    switch (unit) {
        case LengthUnit::Millimetre:
            return "mm";
        case LengthUnit::Centimetre:
            return "cm";
        case LengthUnit::Inch:
            break;
    }
    return "in";
}

double InchesPerUnit(LengthUnit unit) {
    switch (unit) {
        case LengthUnit::Millimetre:
            return 1 / 25.4;
        case LengthUnit::Centimetre:
            return 1 / 2.54;
        case LengthUnit::Inch:
            break;
    }
    return 1;
}

std::pair<std::string, std::string> MidThicknessDiameters(const ExportRequest& request) {
    if (!request.Thickness) return {request.D1, request.D2};
    const double thickness = ParseLeadingNumber(*request.Thickness);
    return {NumberToText(ParseLeadingNumber(request.D1) + thickness),
            NumberToText(ParseLeadingNumber(request.D2) + thickness)};
}

std::optional<std::string> EntryRefusal(const ExportRequest& request) {
    const std::pair<const char*, const std::string*> entries[] = {
        {"D1", &request.D1}, {"D2", &request.D2}, {"L", &request.L}};
    for (const auto& [name, text] : entries)
        if (!IsNumericText(*text)) return std::string(name) + " is not a number: '" + *text + "'";
    for (const auto& [name, text] : entries)
        if (ParseLeadingNumber(*text) < 0) return std::string(name) + " must not be negative: '" + *text + "'";
    if (ParseLeadingNumber(request.D1) == ParseLeadingNumber(request.D2))
        return "D1 and D2 must differ: '" + request.D1 + "' and '" + request.D2 + "' are the same diameter";
    return std::nullopt;
}

ParsedArguments ParseExportArguments(const std::vector<std::string>& arguments, ExporterEdition edition) {
    const bool windows = edition == ExporterEdition::Windows;
    ExportRequest request;
    std::vector<std::string> entries;
    bool optionsEnded = false;
    auto fail = [](std::string why) { return ParsedArguments{std::nullopt, std::move(why)}; };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-' &&
                              (argument[1] == '-' || argument == "-o" || argument == "-h");
        if (!isOption) {
            entries.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // --name=value and --name value are both taken.
        std::string name = argument;
        std::optional<std::string> inlineValue;
        if (const auto equals = argument.find('='); equals != std::string::npos) {
            name = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < arguments.size()) return arguments[++i];
            return std::nullopt;
        };
        auto flag = [&](bool& target) {
            if (inlineValue) return false;
            target = true;
            return true;
        };

        if (windows && !IsWindowsOption(name)) return fail("unknown option " + name);
        if (name == "--help" || name == "-h") {
            if (!flag(request.Help)) return fail(name + " takes no value");
        } else if (name == "--version") {
            if (!flag(request.Version)) return fail(name + " takes no value");
        } else if (name == "--print") {
            if (!flag(request.Print)) return fail(name + " takes no value");
        } else if (name == "--wait") {
            if (!flag(request.Wait)) return fail(name + " takes no value");
        } else if (name == "--printer") {
            const auto printer = value();
            if (!printer || printer->empty()) return fail(name + " needs the name of a print queue");
            request.PrinterName = *printer;
        } else if (name == "--remember-scale" || name == "--forget-scale" || name == "--show-scale") {
            if (inlineValue) return fail(name + " takes no value");
            using Command = ExportRequest::ScaleCommand;
            const Command command = name == "--remember-scale" ? Command::Remember
                                    : name == "--forget-scale" ? Command::Forget
                                                               : Command::Show;
            if (request.Scale != Command::None && request.Scale != command)
                return fail("choose one of --remember-scale, --forget-scale and --show-scale");
            request.Scale = command;
        } else if (name == "--marks") {
            if (!flag(request.Marks)) return fail(name + " takes no value");
        } else if (name == "--calibrate") {
            if (!flag(request.Calibrate)) return fail(name + " takes no value");
        } else if (name == "-o" || name == "--output") {
            const auto file = value();
            if (!file || file->empty()) return fail(name + " needs a file name");
            if (request.OutputFile)
                return fail("one output only: -o " + *request.OutputFile + " and -o " + *file + " both given");
            request.OutputFile = *file;
        } else if (name == "--paper") {
            const auto paper = value();
            request.PaperChoice = paper ? PaperFromName(*paper) : std::nullopt;
            if (!request.PaperChoice)
                return fail(std::string("--paper needs ") + kPaperNames + ", not \"" + paper.value_or("") + "\"");
            const PaperSize inches = PaperSizeInches(*request.PaperChoice);
            if (!IsPageSide(inches.Width) || !IsPageSide(inches.Height))
                return fail(BeyondLargestPage("--paper " + *paper, "larger"));
            if (!PaperHoldsSheets(Size{inches.Width, inches.Height}, SheetOptions{}))
                return fail("--paper " + *paper + " is too small: margins of " +
                            NumberToText(kSheetMarginInches) + " in and bands of " +
                            NumberToText(kOverlapInches) + " in leave less than " +
                            NumberToText(kSmallestFrameInches) + " in for the pattern; take one of " +
                            kPaperNames);
        } else if (name == "--unit") {
            const std::string unit = Lower(value().value_or(""));
            if (unit == "in")
                request.Unit = LengthUnit::Inch;
            else if (unit == "mm")
                request.Unit = LengthUnit::Millimetre;
            else if (unit == "cm")
                request.Unit = LengthUnit::Centimetre;
            else
                return fail("--unit needs in, mm or cm, not \"" + unit + "\"");
        } else if (name == "--scale-x" || name == "--scale-y") {
            const std::string text = value().value_or("");
            const auto factor = ScaleFactor(text);
            if (!factor) return fail(name + " needs a factor from 0.5 to 2, such as 1.012, not \"" + text + "\"");
            (name == "--scale-x" ? request.ScaleX : request.ScaleY) = *factor;
        } else if (name == "--pieces") {
            const std::string text = value().value_or("");
            const double pieces = IsNumericText(text) ? ParseLeadingNumber(text) : 0;
            if (!(pieces >= 1 && pieces <= kMostPieces && pieces == std::floor(pieces)))
                return fail("--pieces needs a whole number from 1 to " + std::to_string(kMostPieces) +
                            ", not \"" +
                            text + "\"");
            request.Pieces = int(pieces);
        } else if (name == "--roll") {
            const std::string text = Lower(value().value_or(""));
            const std::string unit = text.size() > 2 ? text.substr(text.size() - 2) : std::string();
            const double inchesPerUnit = unit == "in" ? 1 : unit == "mm" ? 1 / 25.4 : unit == "cm" ? 1 / 2.54 : 0;
            const std::string number = text.substr(0, text.size() - unit.size());
            if (inchesPerUnit == 0 || !IsNumericText(number) || !(ParseLeadingNumber(number) > 0))
                return fail("--roll needs the roll's width with in, mm or cm, such as 24in or 914mm, not \"" + text +
                            "\"");
            const double width = ParseLeadingNumber(number) * inchesPerUnit;
            if (!IsPageSide(width)) return fail(BeyondLargestPage("--roll " + text, "wider"));
            if (!(width - SheetBorders(SheetOptions{}).Width >= kSmallestFrameInches))
                return fail("--roll " + text + " is too narrow: margins of " +
                            NumberToText(kSheetMarginInches) + " in leave less than " +
                            NumberToText(kSmallestFrameInches) + " in for the pattern");
            request.RollInches = width;
            request.RollName = text;
        } else if (name == "--thickness") {
            const std::string text = value().value_or("");
            if (!IsNumericText(text))
                return fail("--thickness needs the material's thickness, not \"" + text + "\"");
            if (ParseLeadingNumber(text) < 0) return fail("--thickness must not be negative: \"" + text + "\"");
            request.Thickness = text;
        } else if (name == "--tab") {
            const std::string text = value().value_or("");
            if (!IsNumericText(text)) return fail("--tab needs the glue tab's width, 0 for none, not \"" + text + "\"");
            if (ParseLeadingNumber(text) < 0) return fail("--tab must not be negative: \"" + text + "\"");
            request.TabWidth = text;
        } else {
            return fail("unknown option " + name);
        }
    }

    if (request.Help || request.Version) return {request, {}};
    if (request.Scale != ExportRequest::ScaleCommand::None) {
        if (!entries.empty() || request.Print || request.OutputFile || request.Calibrate || request.Marks)
            return fail("--remember-scale, --forget-scale and --show-scale draw nothing: they take only "
                        "--printer and the factors");
        const bool remember = request.Scale == ExportRequest::ScaleCommand::Remember;
        if (remember && (!request.ScaleX || !request.ScaleY))
            return fail("--remember-scale needs both --scale-x and --scale-y");
        if (!remember && (request.ScaleX || request.ScaleY))
            return fail("the factors go with --remember-scale only");
        if (request.Scale == ExportRequest::ScaleCommand::Show && !request.PrinterName.empty())
            return fail("--show-scale lists every printer: it takes no --printer");
        return {request, {}};
    }
    if (windows) {
        if (!request.Calibrate)
            return fail("say what to do: --calibrate --print, --remember-scale, --forget-scale or --show-scale");
        if (!entries.empty()) return fail("--calibrate draws its own sheet and takes no D1, D2 and L");
        if (!request.Print) return fail("say where the calibration sheet goes: --print");
        request.D1 = request.D2 = request.L = std::string();
        return {request, {}};
    }
    if (request.Calibrate) {
        if (!entries.empty()) return fail("--calibrate draws its own sheet and takes no D1, D2 and L");
        if (request.Marks) return fail("--calibrate and --marks do not go together");
        if (request.RollInches) return fail("--calibrate takes a sheet of --paper, not a --roll");
        if (request.TabWidth || request.Thickness)
            return fail("--calibrate draws no pattern: it takes no --tab and no --thickness");
    } else if (entries.size() > 3) {
        return fail("too many entries: D1, D2 and L are three, \"" + entries[3] + "\" is one more");
    } else if (entries.size() < 3) {
        static const char* const kNames[] = {"D1", "D2", "L"};
        return fail(std::string("D1, D2 and L are needed: ") + kNames[entries.size()] + " is missing");
    }
    if (request.RollInches && request.PaperChoice) return fail("choose one: --paper or --roll");
    if (request.Print && request.OutputFile) return fail("choose one: -o FILE or --print");
    if (!request.Print && !request.OutputFile) return fail("say where the pattern goes: -o FILE or --print");
    if (request.Wait && !request.Print) return fail("--wait follows a printed job: it needs --print");
    if (request.OutputFile && *request.OutputFile == kStandardOutputName) {
        request.Format = OutputFormat::Pdf;
    } else if (request.OutputFile) {
        const std::string lower = Lower(*request.OutputFile);
        if (EndsWith(lower, ".pdf"))
            request.Format = OutputFormat::Pdf;
        else if (EndsWith(lower, ".svg"))
            request.Format = OutputFormat::Svg;
        else if (EndsWith(lower, ".dxf"))
            request.Format = OutputFormat::Dxf;
        else
            return fail("cannot tell the format of " + *request.OutputFile + ": name it .pdf, .svg or .dxf");
    }
    if (request.RollInches && !request.Print && request.Format == OutputFormat::Svg)
        return fail("--roll lays a sheet of the roll: it needs a PDF or --print, and an SVG is one canvas already");
    if (request.RollInches && !request.Print && request.Format == OutputFormat::Dxf)
        return fail("--roll lays a sheet of the roll: it needs a PDF or --print, and a DXF is one canvas already");
    if (request.Calibrate) entries.resize(3);
    request.D1 = entries[0];
    request.D2 = entries[1];
    request.L = entries[2];
    return {request, {}};
}

double TabInches(const ExportRequest& request) {
    if (!request.TabWidth) return kGlueTabInches;
    return ParseLeadingNumber(*request.TabWidth) * InchesPerUnit(request.Unit);
}

}  // namespace quillmere
