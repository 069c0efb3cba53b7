#include "core/exporter/pattern_export.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/documents/dxf_document.h"
#include "core/documents/pdf_document.h"
#include "core/documents/svg_document.h"
#include "core/exporter/calibration_report.h"
#include "core/exporter/exit_status.h"
#include "core/exporter/exporter_program.h"
#include "core/exporter/printer_lookup.h"
#include "core/exporter/roll_sheet.h"
#include "core/exporter/scale_commands.h"
#include "core/geometry/calculation.h"
#include "core/geometry/number_text.h"
#include "core/printing/drawing_limits.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_layout.h"
#include "core/sheets/sheet_painter.h"
#include "core/sheets/tiled_pattern.h"

namespace quillmere {
namespace {

constexpr const char* kProgram = kExporterName;

// The longest side of a cutter's canvas: 200 ft, more than any cutter takes.
constexpr double kLargestCanvasInches = 200 * 12;

// How long --wait follows a job.
constexpr auto kLongestWait = std::chrono::seconds(120);

// Where the sheets go, and on which paper: the one asked for, else the
// printer's own when a printer is named or printed on, else the locale's;
// with the margin kept clear on it.
struct Destination {
    std::optional<ExportPrinter> Printer;
    Paper PaperOnIt;
    double MarginInches = kSheetMarginInches;
};

bool IsFinite(const Rect& box) { return std::isfinite(box.Width()) && std::isfinite(box.Height()); }

// A run of the exporter: its request, services and streams, and what it
// says on them.
class ExportRun {
public:
    ExportRun(const ExportRequest& request, const ExportServices& services, std::ostream& out, std::ostream& err)
            : request_(request), services_(services), out_(out), err_(err) {}

    int Calibrate();
    int Pattern();

private:
    // "quillmere-pattern: " and the text, on err.
    void Say(const std::string& text) { err_ << kProgram << ": " << text << "\n"; }
    int Refuse(int status, const std::string& text) {
        Say(text);
        return status;
    }
    std::optional<Destination> DestinationOrReport(const char* what);
    RunScale ScaleFor(const Destination& destination);
    bool DeliverOrReport(const PagedDocument& document, const Destination& destination, const char* what,
                         PrintOutcome& outcome);
    std::string Where(const PrintOutcome& outcome) const;
    int FinishPrint(const PrintOutcome& outcome, const char* what);
    int WriteCanvas(const PatternOutline& outline, const PatternMarks& marks, const RunScale& scale,
                    const TransitionResult& result, const std::string& d1, const std::string& d2);
    void WriteValues(const std::string& d1, const std::string& d2, const TransitionResult& result);

    const ExportRequest& request_;
    const ExportServices& services_;
    std::ostream& out_;
    std::ostream& err_;
};

std::optional<Destination> ExportRun::DestinationOrReport(const char* what) {
    Destination destination;
    if (!request_.Print && request_.PrinterName.empty()) {
        destination.PaperOnIt = request_.PaperChoice.value_or(services_.LocalePaper());
        return destination;
    }
    std::string why;
    destination.Printer = services_.FindPrinter(request_.PrinterName, request_.PaperChoice, why);
    if (!destination.Printer) {
        Refuse(kExitNotWritten, NotPrintedText(request_, what) + why);
        return std::nullopt;
    }
    destination.PaperOnIt = destination.Printer->PaperOnIt;
    destination.MarginInches = std::max(destination.Printer->LargestMarginInches, kSheetMarginInches);
    return destination;
}

// "the paper, letter of 8.5 by 11 in,"
std::string PaperPhrase(const Paper& paper) {
    const Size inches = PaperSizeInches(paper);
    return "the paper, " + paper.Name + " of " + InchesText(inches.Width) + " by " + InchesText(inches.Height) + " in,";
}

// Why the paper is no page that can be drawn (a printer's own paper may be
// any size); empty when it is one.
std::string PaperBeyondLargestPage(const Paper& paper) {
    const Size inches = PaperSizeInches(paper);
    if (IsPageSide(inches.Width) && IsPageSide(inches.Height)) return {};
    return BeyondLargestPage(PaperPhrase(paper), "larger");
}

// The factors of the run: for a printer, its remembered ones where the
// command line gives none.
RunScale ExportRun::ScaleFor(const Destination& destination) {
    if (!destination.Printer) return {{request_.ScaleX.value_or(1), request_.ScaleY.value_or(1)}, {}};
    return ScaleForQueue(request_, destination.Printer->Name, *services_.Scales, err_);
}

// The end of a report line: where it went, and the remembered factors taken.
std::string WhereAndScale(const std::string& where, const RunScale& scale) {
    return where + (scale.Remembered.empty() ? std::string() : ", " + scale.Remembered);
}

// Delivers the document; false when nothing was delivered, which is then said.
bool ExportRun::DeliverOrReport(const PagedDocument& document, const Destination& destination, const char* what,
                                PrintOutcome& outcome) {
    std::string why;
    if (request_.Print)
        outcome = services_.Print(*destination.Printer, document);
    else
        outcome = services_.WriteOutput(*request_.OutputFile, PdfBytes(document), why) ? PrintOutcome{}
                                                                                       : PrintOutcome::Failed(why);
    if (!outcome) {
        Refuse(kExitNotWritten, NotPrintedText(request_, what) + outcome.Reason);
        return false;
    }
    return true;
}

std::string ExportRun::Where(const PrintOutcome& outcome) const {
    if (!request_.Print)
        return *request_.OutputFile == kStandardOutputName ? std::string("standard output") : *request_.OutputFile;
    return PrinterJobText(outcome.Queue, outcome.JobId);
}

// After the values: the note on a paused printer, and the job followed to
// its end when asked, each end in its own words and exit status.
int ExportRun::FinishPrint(const PrintOutcome& outcome, const char* what) {
    const bool wait = request_.Print && request_.Wait;
    // Followed, the job says itself where it waits.
    if (outcome.State == PrintOutcome::Result::Waiting && !wait)
        Say(outcome.Reason + ": job " + NumberToText(outcome.JobId) + " prints when it is resumed");
    if (!wait) return kExitDone;
    // The job's id is known before its end: said now, not after the wait.
    out_.flush();
    const JobEnd end = services_.WaitForJobEnd(outcome.Queue, outcome.JobId, kLongestWait);
    switch (end.Is) {
        case JobEnd::Kind::Completed:
            return kExitDone;
        case JobEnd::Kind::HandedOn:
            return Refuse(kExitDone, end.Reason);
        case JobEnd::Kind::NotPrinted:
            return Refuse(kExitNotWritten, NotPrintedText(request_, what) + end.Reason);
        case JobEnd::Kind::StillQueued:
        case JobEnd::Kind::Unanswered:
            return Refuse(kExitNotYetPrinted, end.Reason);
        case JobEnd::Kind::Cancelled:
            return Refuse(kExitCancelled, NotPrintedText(request_, what) + end.Reason);
    }
    return kExitNotWritten;
}

std::string PaperTooSmall(const Paper& paper, const SheetOptions& options) {
    return PaperPhrase(paper) + " is too small: margins of " + InchesText(options.MarginInches) + " in and bands of " +
           InchesText(kOverlapInches) + " in shared by the sheets leave less than " + InchesText(kSmallestFrameInches) +
           " in for the pattern";
}

int ExportRun::Calibrate() {
    constexpr const char* kWhat = kCalibrationSheetWhat;
    const std::optional<Destination> destination = DestinationOrReport(kWhat);
    if (!destination) return kExitNotWritten;
    const Paper& paper = destination->PaperOnIt;
    if (const std::string beyond = PaperBeyondLargestPage(paper); !beyond.empty()) return Refuse(kExitUsage, beyond);
    const Size inches = PaperSizeInches(paper);
    const RunScale scale = ScaleFor(*destination);
    const CalibrationBars bars = CalibrationBarsFor(inches, scale.Factors.X, scale.Factors.Y);
    if (bars.AcrossMm <= 0 || bars.DownMm <= 0)
        return Refuse(kExitNotWritten, PaperTooSmallForBarsText(paper.Name, inches));
    const std::string printerName = destination->Printer ? destination->Printer->Name : std::string();
    const std::string command =
        request_.Print && !services_.PrintedCommand.empty() ? services_.PrintedCommand : std::string(kProgram);
    PagedDocument document{inches, false, 1, kCalibrationSheetTitle, [&](DrawingSurface& surface, double dpi, int) {
                               PaintCalibrationSheet(surface, dpi, inches, scale.Factors.X, scale.Factors.Y,
                                                     printerName, command);
                           }};
    PrintOutcome outcome;
    if (!DeliverOrReport(document, *destination, kWhat, outcome)) return kExitNotWritten;
    out_ << CalibrationSheetLine(bars, paper.Name, Where(outcome), scale) << "\n";
    return FinishPrint(outcome, kWhat);
}

std::string SheetCapText(const std::string& sheets) {
    return "it would print " + sheets + ", and at most " + NumberToText(kMostSheets) + " are drawn";
}

// Why the sheets cannot hold the pattern, before they are laid; empty when
// they may. Only sheets that print count, and the pattern reaches into every
// row and every column of its plan: more rows or columns than the cap print
// more sheets than it, without laying them one by one.
std::string TooManyRowsOrColumns(const Rect& ink, Size paperInches, const SheetOptions& options) {
    if (!IsFinite(ink)) return SheetCapText("endless sheets");
    const SheetPlan plan = PlanSheets(ink, paperInches, options);
    if (plan.Rows <= kMostSheets && plan.Columns <= kMostSheets) return {};
    return SheetCapText("more than " + NumberToText(kMostSheets) + " sheets");
}

// Why one canvas cannot hold the pattern; empty when it can.
std::string TooLargeCanvas(const Rect& ink) {
    const double longer = IsFinite(ink) ? std::max(ink.Width(), ink.Height()) : HUGE_VAL;
    if (longer <= kLargestCanvasInches) return {};
    return "its canvas would be " +
           (std::isfinite(longer) ? NumberToText(std::ceil(longer)) + " in" : std::string("endless")) +
           " on its longer side, and at most " + NumberToText(kLargestCanvasInches) + " in are drawn";
}

PatternMarks MarksFor(const ExportRequest& request, const std::string& d1, const std::string& d2,
                      const TransitionResult& result) {
    const std::string unit = UnitName(request.Unit);
    PatternMarks marks;
    marks.Values = "D1 " + d1 + " " + unit + "   D2 " + d2 + " " + unit + "   L " + request.L + " " + unit +
                   "   \u03c6 " + result.PhiText + "\u00b0   \u03b8 " + result.ThetaText + "\u00b0   r1 " +
                   result.R1Text + " " + unit + "   r2 " + result.R2Text + " " + unit;
    marks.Unit = UnitName(request.Unit);
    marks.UnitsPerInch = 1 / InchesPerUnit(request.Unit);
    return marks;
}

// The unit after a size: 2.5" in inches, 2.5 mm otherwise. Appended piece by
// piece: GCC 12 at -O3 takes " " + std::string(...) for overlapping copies.
std::string UnitMark(LengthUnit unit) {
    if (unit == LengthUnit::Inch) return "\"";
    std::string mark = " ";
    mark += UnitName(unit);
    mark += ' ';
    return mark;
}

// Why the tab cannot be glued where it lies, with the way out; empty when it can.
std::string TabOverPattern(const TransitionResult& result, double r1, double r2, int pieces, double tab) {
    const std::optional<double> over = TabOverlap(result.Theta, r1, r2, pieces, tab);
    if (!over) return {};
    std::string text = "the glue tab would lie over the pattern: \u03b8 is " + result.ThetaText + "\u00b0";
    if (pieces > 1) text += " in " + NumberToText(pieces) + " pieces";
    text += ", and the tab reaches " +
            FormatFixed(*over * 180 / std::numbers::pi, FixedPattern::OneDecimal, ValuePrecision::Double) +
            "\u00b0 over its start";
    const int fewest = FewestClearPieces(result.Theta, r1, r2, tab);
    if (!TabOverlap(result.Theta, r1, r2, fewest, tab))
        text += "; cut it into pieces, each with its own tab: --pieces " + NumberToText(fewest);
    return text;
}

// The window's texts: the boxes after the swap, the four results, the size;
// the size's "(plus tab)" only when there is a tab.
void ExportRun::WriteValues(const std::string& d1, const std::string& d2, const TransitionResult& result) {
    out_ << "D1 " << d1 << "\nD2 " << d2 << "\nL " << request_.L << "\n";
    out_ << "\u03c6 " << result.PhiText << "\n\u03b8 " << result.ThetaText << "\nr1 " << result.R1Text << "\nr2 "
         << result.R2Text << "\n";
    std::string size = SizeSentence(result, UnitMark(request_.Unit)).substr(1);  // without its leading blank
    if (TabInches(request_) == 0) {
        constexpr std::string_view kPlusTab = " (plus tab).";
        if (size.ends_with(kPlusTab)) size.replace(size.size() - kPlusTab.size(), kPlusTab.size(), ".");
    }
    out_ << size << "\n";
    if (request_.Thickness)
        out_ << "Drawn for material " << request_.Thickness->Text << " " << UnitName(request_.Unit)
             << " thick, at its mid-thickness: D1 and D2 are the diameters it wraps plus " << request_.Thickness->Text
             << " " << UnitName(request_.Unit) << "\n";
}

int ExportRun::WriteCanvas(const PatternOutline& outline, const PatternMarks& marks, const RunScale& scale,
                           const TransitionResult& result, const std::string& d1, const std::string& d2) {
    CanvasOptions options;
    options.Unit = UnitName(request_.Unit);
    options.UnitsPerInch = 1 / InchesPerUnit(request_.Unit);
    options.ScaleX = scale.Factors.X;
    options.ScaleY = scale.Factors.Y;
    options.Marks = request_.Marks ? &marks : nullptr;
    options.Title = TiledPattern::kTitle;
    const bool dxf = request_.Format == OutputFormat::Dxf;
    if (dxf && options.ScaleX != options.ScaleY)
        return Refuse(kExitUsage,
                      "a DXF holds arcs of circles only, and the factors differ: " + NumberToText(options.ScaleX) +
                          " across and " + NumberToText(options.ScaleY) + " down; make them one, or write an SVG");
    const std::string content = dxf ? PatternDxf(outline, options) : PatternSvg(outline, options);
    std::string why;
    if (!services_.WriteOutput(*request_.OutputFile, content, why)) return Refuse(kExitNotWritten, why);
    WriteValues(d1, d2, result);
    const Size canvas = CanvasInches(outline, options);
    const auto length = [&](double inches) {
        return FormatFixed(inches * options.UnitsPerInch, FixedPattern::UpToTwoDecimals, ValuePrecision::Double);
    };
    out_ << "One canvas of " << length(canvas.Width) << " by " << length(canvas.Height) << " " << options.Unit << ", "
         << outline.PieceCount() << (outline.PieceCount() == 1 ? " piece" : " pieces") << ", to "
         << WhereAndScale(Where(PrintOutcome{}), scale) << "\n";
    return kExitDone;
}

int ExportRun::Pattern() {
    if (const std::optional<std::string> refusal = EntryRefusal(request_)) return Refuse(kExitNoPattern, *refusal);
    const auto [drawnD1, drawnD2] = MidThicknessDiameters(request_);
    const Calculation plan = PlanCalculation(drawnD1, drawnD2, request_.L);
    if (plan.failure != CalculationFailure::None) {
        std::string text = plan.message;
        if (request_.Thickness) text += " (for D1 " + drawnD1 + " and D2 " + drawnD2 + ", at mid-thickness)";
        return Refuse(kExitNoPattern, text);
    }
    // Named as typed: the thickness is added to both, and the values say so.
    if (plan.swapDiameters && request_.Thickness)
        Say("D1 " + request_.D1 + " is larger than D2 " + request_.D2 + ": taken as D1 " + request_.D2 + " and D2 " +
            NumberToText(ParseLeadingNumber(request_.D1)));
    else if (plan.swapDiameters)
        Say("D1 " + drawnD1 + " is larger than D2 " + drawnD2 + ": taken as D1 " + drawnD2 + " and D2 " +
            plan.d2TextAfterSwap);
    const TransitionResult& result = **plan.outcome;
    const std::string d1 = plan.swapDiameters ? drawnD2 : drawnD1;
    const std::string d2 = plan.swapDiameters ? plan.d2TextAfterSwap : drawnD2;

    // The exact radii: the exporter's drawing goes beyond the window's print,
    // which draws them as shown; only the printed texts round them.
    const double r1 = result.R1Exact * InchesPerUnit(request_.Unit);
    const double r2 = result.R2Exact * InchesPerUnit(request_.Unit);
    if (const std::optional<std::string> refusal = DrawnRadiiRefusal(r1, r2, result.R2Text, UnitName(request_.Unit)))
        return Refuse(kExitNoPattern, *refusal);
    if (request_.TabWidth) {
        if (const std::optional<std::string> refusal =
                TabWidthRefusal(TabInches(request_), r2, request_.TabWidth->Text, UnitName(request_.Unit),
                                1 / InchesPerUnit(request_.Unit)))
            return Refuse(kExitUsage, *refusal);
    }
    if (const std::string overlap = TabOverPattern(result, r1, r2, request_.Pieces, TabInches(request_));
        !overlap.empty())
        return Refuse(kExitNoPattern, overlap);

    constexpr const char* kWhat = "pattern";
    const std::optional<Destination> destination = DestinationOrReport(kWhat);
    if (!destination) return kExitNotWritten;
    Paper paper = destination->PaperOnIt;

    const PatternOutline outline = MakePatternOutline(result.Theta, r1, r2, request_.Pieces, TabInches(request_));
    const RunScale scale = ScaleFor(*destination);
    SheetOptions options{scale.Factors.X, scale.Factors.Y, request_.Marks, destination->MarginInches, std::nullopt};
    const Rect ink = outline.Bounds;
    const bool paged = request_.Print || request_.Format == OutputFormat::Pdf;
    std::optional<RollSheet> roll;
    if (request_.RollInches && IsFinite(ink)) {
        roll = RollSheetFor(*request_.RollInches, ink, options);
        // One sheet as long as the pattern, or none: a roll is not cut in lengths.
        if (!IsPageSide(roll->LengthInches))
            return Refuse(kExitUsage,
                          BeyondLargestPage("the sheet of the roll " + request_.RollName + " that the pattern needs, " +
                                                InchesText(roll->LengthInches) + " in long,",
                                            "longer") +
                              "; tile it on sheets of --paper instead");
        options.Landscape = roll->Turned;
        paper = Paper{"roll", *request_.RollInches * 25.4, roll->LengthInches * 25.4};
    } else if (const std::string beyond = PaperBeyondLargestPage(paper); paged && !beyond.empty()) {
        return Refuse(kExitUsage, beyond);
    }
    if (paged && !roll && !PaperHoldsSheets(PaperSizeInches(paper), options))
        return Refuse(kExitNotWritten, PaperTooSmall(paper, options));
    const std::string tooLarge =
        paged ? TooManyRowsOrColumns(ink, PaperSizeInches(paper), options) : TooLargeCanvas(ink);
    if (!tooLarge.empty()) return Refuse(kExitNoPattern, "the pattern is too large to draw: " + tooLarge);
    const PatternMarks marks = MarksFor(request_, d1, d2, result);
    if (!paged) return WriteCanvas(outline, marks, scale, result, d1, d2);
    const TiledPattern tiles(outline, PaperSizeInches(paper), options,
                             request_.Marks ? std::optional<PatternMarks>(marks) : std::nullopt);
    const SheetPlan& sheets = tiles.Plan();
    const std::vector<std::pair<int, int>>& printed = tiles.PrintedSheets();
    if (printed.size() > kMostSheets)
        return Refuse(kExitNoPattern, "the pattern is too large to draw: " +
                                          SheetCapText(NumberToText(double(printed.size())) + " sheets"));
    // Never a document of blank pages.
    if (printed.empty()) return Refuse(kExitNoPattern, "the pattern is too small to draw: no sheet holds any of it");
    const PagedDocument document{
        PaperSizeInches(paper), sheets.Landscape, tiles.PageCount(), TiledPattern::kTitle,
        [&tiles](DrawingSurface& surface, double dpi, int page) { tiles.PaintPage(surface, dpi, page); }};
    PrintOutcome outcome;
    if (!DeliverOrReport(document, *destination, kWhat, outcome)) return kExitNotWritten;
    WriteValues(d1, d2, result);
    const std::size_t blank = std::size_t(sheets.SheetCount()) - printed.size();
    out_ << printed.size() << (printed.size() == 1 ? " sheet" : " sheets") << " of "
         << (roll
                 ? "a roll " + request_.RollName + " wide cut " + InchesText(PaperSizeInches(paper).Height) + " in long"
                 : paper.Name + " paper")
         << ", " << (roll ? (sheets.Landscape ? "turned" : "upright") : (sheets.Landscape ? "landscape" : "portrait"))
         << ", " << sheets.Rows << (sheets.Rows == 1 ? " row" : " rows") << " by " << sheets.Columns
         << (sheets.Columns == 1 ? " column" : " columns");
    if (blank > 0)
        out_ << " (" << blank << (blank == 1 ? " sheet" : " sheets") << " without any of the pattern left out)";
    if (tiles.WithMap()) out_ << ", after a page with their layout";
    out_ << ", to " << WhereAndScale(Where(outcome), scale) << "\n";
    return FinishPrint(outcome, kWhat);
}

// The scale commands' printers: those the exporter prints on.
class ServicePrinters final : public PrinterLookup {
public:
    explicit ServicePrinters(const ExportServices& services) : services_(services) {}
    std::optional<std::string> FindPrinter(const std::string& name, std::string& why) const override {
        const std::optional<ExportPrinter> printer = services_.FindPrinter(name, std::nullopt, why);
        if (!printer) return std::nullopt;
        return printer->Name;
    }

private:
    const ExportServices& services_;
};

}  // namespace

int RunPatternExport(const std::vector<std::string>& arguments, ExporterEdition edition, const ExportServices& services,
                     std::ostream& out, std::ostream& err) {
    const ParsedArguments parsed = ParseExportArguments(arguments, edition);
    const ServicePrinters printers(services);
    if (const std::optional<int> status = RunUndrawnCommand(parsed, edition, *services.Scales, printers, out, err))
        return *status;
    const ExportRequest& request = *parsed.Request;
    // The document on standard output leaves standard error for the values.
    std::ostream& values = request.OutputFile == kStandardOutputName ? err : out;
    ExportRun run(request, services, values, err);
    return request.Calibrate ? run.Calibrate() : run.Pattern();
}

}  // namespace quillmere
