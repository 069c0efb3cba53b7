/*
 * Turns the program's arguments into an ExportRequest, checks the combinations no single option
 * can judge alone, and builds the --help text from the shared option table. Each option-looking
 * argument is found with FindExportOption and handed to that option's reader, which fills the
 * request or returns a refusal. Plain arguments collect as the entries. After the loop, help and
 * version end all checks, and scale commands are checked on their own. A drawing request needs
 * exactly three entries, or none when calibrating, and one destination; a file's format comes from
 * its name.
 */
#include "core/exporter/export_arguments.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/exporter/export_options.h"
#include "core/geometry/number_text.h"
#include "core/geometry/numeric_check.h"
#include "core/sheets/pattern_outline.h"

namespace quillmere {
namespace {

// Only A to Z are changed; every other byte, including those of non-ASCII names, passes through as
// it is.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

// The size test comes first so that text.size() - ending.size() cannot wrap around for a name
// shorter than its ending, such as "a.p" against ".pdf".
bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// Alike in both editions.
constexpr const char* kUses =
    "Usage: quillmere-pattern D1 D2 L (-o FILE | --print) [options]\n"
    "       quillmere-pattern --calibrate (-o FILE | --print) [--paper P] [--scale-x F] [--scale-y F]\n"
    "       quillmere-pattern --remember-scale --scale-x F --scale-y F [--printer NAME]\n"
    "       quillmere-pattern --forget-scale [--printer NAME] | --show-scale\n"
    "\n"
    "Draws the flat pattern of a conical transition with small diameter D1, large\n"
    "diameter D2 and length L at full scale, and prints its values.\n"
    "\n";

constexpr const char* kEntryNotes =
    "D1, D2 and L are numbers of at least 0, with a period as the decimal point;\n"
    "the smaller diameter is taken as D1 whichever comes first. A page is at most\n"
    "200 in on a side, and a roll's sheet is not cut in lengths.\n"
    "\n";

constexpr const char* kWindowsNotes =
    "--wait, which follows a printed job to its end, is the Linux program's alone.\n"
    "/? is --help, as cmd.exe's commands take it.\n"
    "\n"
    "Exit status: 0 done; 1 the entries give no pattern; 2 a wrong command line, a\n"
    "page beyond 200 in or a tab too wide; 3 the file could not be written, or the\n"
    "pattern was not printed, or the remembered factors could not be read or\n"
    "written.\n";

constexpr const char* kLinuxNotes =
    "Exit status: 0 done (with --wait: printed, or handed on to a print server\n"
    "that keeps no job history, as said); 1 the entries give no pattern; 2 a wrong\n"
    "command line, a page beyond 200 in or a tab too wide; 3 the file could not be\n"
    "written, or the pattern was not printed; 4 with --wait: the job still waits\n"
    "or prints when the wait ends, or the server stopped answering, its id said;\n"
    "5 with --wait: someone else cancelled the job.\n";

// The label in a column of its own, the text beside it, each further line
// of it under the first.
constexpr std::size_t kHelpColumn = 21;

// Each option gives one or more lines: two spaces, the label, padding to the help column, then the
// help text. Each further line of a multi-line help starts with blanks, so it sits under the first
// line. Options the Windows edition lacks are left out of its text.
std::string BuildUsageText(ExporterEdition edition) {
    const bool windows = edition == ExporterEdition::Windows;
    std::string text = kUses;
    for (const ExportOption& option : ExportOptions()) {
        if (windows && !option.IsOnWindows()) continue;
        std::string line = "  ";
        line += option.Label;
        // For "  --print" (9 characters) the line is padded to 21. A label of 21 characters or
        // more still gets one space before its text.
        line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
        std::string_view help = option.HelpIn(edition);
        // Each pass writes the part before a newline, then drops that part and its newline from
        // help. The last part, which has no newline, is written after the loop. From the second
        // line on, the label is replaced by blanks.
        for (std::size_t end; (end = help.find('\n')) != std::string_view::npos; help.remove_prefix(end + 1)) {
            text += line;
            text += help.substr(0, end);
            text += '\n';
            line.assign(kHelpColumn, ' ');
        }
        text += line;
        text += help;
        text += '\n';
    }
    text += "\n";
    text += kEntryNotes;
    text += windows ? kWindowsNotes : kLinuxNotes;
    return text;
}

}  // namespace

// Both texts are built on the first call, whichever edition is asked for, and kept for the
// program's life, so the returned reference stays valid.
const std::string& UsageText(ExporterEdition edition) {
    static const std::string linuxText = BuildUsageText(ExporterEdition::Linux);
    static const std::string windowsText = BuildUsageText(ExporterEdition::Windows);
    return edition == ExporterEdition::Windows ? windowsText : linuxText;
}

// Inch shares the fall-through with any value outside the enum, so every LengthUnit yields a name.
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

// The factor that turns a length in the unit into inches: 10 mm times 1 / 25.4 is about 0.394 in.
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

// Each diameter is read from its typed text, the thickness is added in the same unit, and the sum
// is turned back into text. Callers therefore keep working with text in both cases. For example,
// D1 "4" with a thickness of 0.5 becomes NumberToText(4.5).
std::pair<std::string, std::string> MidThicknessDiameters(const ExportRequest& request) {
    if (!request.Thickness) return {request.D1, request.D2};
    const double thickness = request.Thickness->Value;
    return {NumberToText(ParseLeadingNumber(request.D1) + thickness),
            NumberToText(ParseLeadingNumber(request.D2) + thickness)};
}

std::optional<std::string> EntryRefusal(const ExportRequest& request) {
    // The checks run as separate passes, so the first rule broken is the one reported. Any
    // non-number among D1, D2 and L is named before any negative entry, and equality is tested
    // only once all three have passed both checks.
    const std::pair<const char*, const std::string*> entries[] = {
        {"D1", &request.D1}, {"D2", &request.D2}, {"L", &request.L}};
    for (const auto& [name, text] : entries)
        if (!IsNumericEntry(*text)) return std::string(name) + " is not a number: '" + *text + "'";
    for (const auto& [name, text] : entries)
        if (ParseLeadingNumber(*text) < 0) return std::string(name) + " must not be negative: '" + *text + "'";
    // The diameters are compared as read numbers, not as the texts typed.
    if (ParseLeadingNumber(request.D1) == ParseLeadingNumber(request.D2))
        return "D1 and D2 must differ: '" + request.D1 + "' and '" + request.D2 + "' are the same diameter";
    return std::nullopt;
}

// Walks the arguments once, then checks the request as a whole. The first refusal ends parsing,
// with no Request and the reason in Error.
ParsedArguments ParseExportArguments(const std::vector<std::string>& arguments, ExporterEdition edition) {
    const bool windows = edition == ExporterEdition::Windows;
    ExportRequest request;
    std::vector<std::string> entries;
    bool optionsEnded = false;
    auto fail = [](std::string why) { return ParsedArguments{std::nullopt, std::move(why)}; };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A Windows program's help, as cmd.exe's own commands take it.
        if (windows && !optionsEnded && argument == "/?") {
            request.Help = true;
            continue;
        }
        // Only arguments beginning with "--", or exactly "-o" or "-h", are options. Other text
        // beginning with '-', such as "-1" or "-5.5", stays an entry, as does a lone "-", and
        // after "--" every argument is an entry.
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
        // The split is at the first '=': --paper=24x36in has the name --paper and the value
        // 24x36in, and a value may itself hold '='.
        if (const auto equals = argument.find('='); equals != std::string::npos) {
            name = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }
        const ExportOption* option = FindExportOption(name, edition);
        // On Windows an option of the Linux program alone is also reported as unknown, because the
        // lookup returns null for it.
        if (!option) return fail("unknown option " + name);
        std::string value;
        if (option->TakesValue) {
            // A value option at the end of the line gets an empty value, and its reader decides
            // whether to refuse it, as ReadOutput and ReadPrinter do.
            if (inlineValue)
                value = *inlineValue;
            else if (i + 1 < arguments.size())
                value = arguments[++i];
        } else if (inlineValue) {
            return fail(name + " takes no value");
        }
        // Each reader writes its own fields. Options given twice, such as --unit, keep the last
        // value, while a second -o is refused.
        if (std::optional<std::string> refusal = option->Read(request, name, value)) return fail(*refusal);
    }

    // Unless an option was refused in the loop, help and version succeed whatever else is given,
    // even with entries missing or options in conflict.
    if (request.Help || request.Version) return {request, {}};
    // The scale commands draw nothing, so any drawing input is refused. Only --remember-scale
    // takes the factors and needs both of them, and --show-scale takes no printer.
    if (request.Scale != ExportRequest::ScaleCommand::None) {
        if (!entries.empty() || request.Print || request.OutputFile || request.Calibrate || request.Marks)
            return fail(
                "--remember-scale, --forget-scale and --show-scale draw nothing: they take only "
                "--printer and the factors");
        const bool remember = request.Scale == ExportRequest::ScaleCommand::Remember;
        if (remember && (!request.ScaleX || !request.ScaleY))
            return fail("--remember-scale needs both --scale-x and --scale-y");
        if (!remember && (request.ScaleX || request.ScaleY)) return fail("the factors go with --remember-scale only");
        if (request.Scale == ExportRequest::ScaleCommand::Show && !request.PrinterName.empty())
            return fail("--show-scale lists every printer: it takes no --printer");
        return {request, {}};
    }
    // Calibration needs no entries and refuses every option that shapes a pattern or a roll.
    // Otherwise exactly three entries are required.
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
        // kNames[entries.size()] names the first entry missing: with two entries given, that is L.
        return fail(std::string("D1, D2 and L are needed: ") + kNames[entries.size()] + " is missing");
    }
    if (request.RollInches && request.PaperChoice) return fail("choose one: --paper or --roll");
    if (request.Print && request.OutputFile) return fail("choose one: -o FILE or --print");
    if (!request.Print && !request.OutputFile) return fail("say where the pattern goes: -o FILE or --print");
    if (request.Wait && !request.Print) return fail("--wait follows a printed job: it needs --print");
    // Standard output is always written as PDF. A file takes its format from its extension,
    // whatever its case, so "Pattern.PDF" is a PDF.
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
    // A roll needs a PDF or a printer; SVG and DXF files get their own refusals.
    if (request.RollInches && !request.Print && request.Format == OutputFormat::Svg)
        return fail("--roll lays a sheet of the roll: it needs a PDF or --print, and an SVG is one canvas already");
    if (request.RollInches && !request.Print && request.Format == OutputFormat::Dxf)
        return fail("--roll lays a sheet of the roll: it needs a PDF or --print, and a DXF is one canvas already");
    // When calibrating, the entries are empty; resizing them to three keeps the three reads below
    // in range, and D1, D2 and L are left empty.
    if (request.Calibrate) entries.resize(3);
    request.D1 = entries[0];
    request.D2 = entries[1];
    request.L = entries[2];
    return {request, {}};
}

// The typed width is converted here, not when --tab is read, so a --unit given after --tab still
// applies. For example, --tab 6 with --unit mm gives 6 / 25.4, about 0.236 in.
double TabInches(const ExportRequest& request) {
    if (!request.TabWidth) return kGlueTabInches;
    return request.TabWidth->Value * InchesPerUnit(request.Unit);
}

}  // namespace quillmere
