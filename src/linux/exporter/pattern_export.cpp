#include "linux/exporter/pattern_export.h"

#include <QBuffer>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

#include "linux/exporter/document_output.h"
#include "core/exporter/export_arguments.h"
#include "linux/exporter/paper.h"
#include "linux/cups/printer_scale_store.h"
#include "linux/exporter/pattern_svg.h"
#include "core/exporter/exporter_program.h"
#include "core/exporter/scale_commands.h"
#include "linux/exporter/whole_output.h"
#include "core/geometry/calculation.h"
#include "core/geometry/number_text.h"
#include "core/printing/drawing_limits.h"
#include "linux/cups/document_print.h"
#include "core/printing/pattern_print.h"
#include "core/printing/printer.h"
#include "core/exporter/calibration_report.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_layout.h"
#include "core/sheets/sheet_painter.h"
#include "core/sheets/tiled_pattern.h"
#include "linux/cups/print_queue.h"
#include "linux/sheets/tiled_document.h"
#include "quillmere/build_info.h"

namespace quillmere {
namespace {

constexpr const char* kProgram = kExporterName;

// The longest side of an SVG canvas: 200 ft, more than any cutter takes.
constexpr double kLargestCanvasInches = 200 * 12;

// How long --wait follows a job.
constexpr auto kLongestWait = std::chrono::seconds(120);

// Where the sheets go, and on which paper: the one asked for, else the
// printer's own when a printer is named or printed on, else the locale's;
// with the margin kept clear on it.
struct Destination {
    std::optional<PrintQueue> Queue;
    PrinterPaper Paper;
};


bool IsFinite(const Rect& box) { return std::isfinite(box.Width()) && std::isfinite(box.Height()); }

// The sheet cut from a roll for the pattern: the roll's width across, as
// long as the pattern needs with the margins. Upright when the pattern fits
// across the roll, else turned when that fits, else in strips of the roll's
// width, whichever way needs fewer.
struct RollSheet {
    QPageSize Paper;  // only when the length is a page's side
    bool Turned = false;
    double LengthInches = 0;
};

RollSheet RollSheetFor(double roll, const Rect& ink, const SheetOptions& options) {
    const Size borders = SheetBorders(options);
    // The printer stretches by ScaleX across the roll and by ScaleY along it,
    // whichever way the pattern lies on it.
    const double across = ink.Width() * options.ScaleX;
    const double down = ink.Height() * options.ScaleY;
    const double frameAcross = roll - borders.Width;
    // Upright the roll runs down the pattern; turned, across it.
    const bool uprightFits = across <= frameAcross;
    const bool turnedFits = ink.Height() * options.ScaleX <= roll - borders.Height;
    const bool turned =
        !uprightFits && (turnedFits || std::ceil(ink.Height() * options.ScaleX / (roll - borders.Height)) <
                                           std::ceil(across / frameAcross));
    const double along = turned ? ink.Width() * options.ScaleY : down;
    // A little over, so that the page's size in hundredths of an inch holds it.
    constexpr double kSlackInches = 0.02;
    const double length = std::ceil((along + (turned ? borders.Width : borders.Height)) * 100) / 100 + kSlackInches;
    RollSheet sheet{QPageSize(), turned, length};
    if (IsPageSide(length))
        sheet.Paper = QPageSize(QSizeF(roll * 72, length * 72), QPageSize::Point, QStringLiteral("roll"),
                                QPageSize::ExactMatch);
    return sheet;
}

std::optional<Destination> DestinationOrReport(const ExportRequest& request, const ExportServices& services,
                                               const char* what, std::ostream& err) {
    const std::optional<QPageSize> wanted =
        request.PaperChoice ? std::optional<QPageSize>(PageSizeOf(*request.PaperChoice)) : std::nullopt;
    Destination destination;
    if (!request.Print && request.PrinterName.empty()) {
        destination.Paper = PrinterPaper{wanted.value_or(PageSizeOf(LocalePaper())), kSheetMarginInches};
        return destination;
    }
    std::string why;
    destination.Queue = services.FindQueue(request.PrinterName, why);
    if (!destination.Queue) {
        err << kProgram << ": " << NotPrintedText(request, what) << why << "\n";
        return std::nullopt;
    }
    destination.Paper = PaperOfQueue(*destination.Queue, wanted);
    destination.Paper.LargestMarginInches = std::max(destination.Paper.LargestMarginInches, kSheetMarginInches);
    return destination;
}

QString PaperText(const QPageSize& paper) {
    if (const std::optional<std::string> name = PaperNameOf(paper)) return QString::fromStdString(*name);
    return paper.name();
}

// Why the paper is no page that can be drawn (a printer's own paper may be
// any size); empty when it is one.
std::string PaperBeyondLargestPage(const QPageSize& paper) {
    const QSizeF inches = paper.size(QPageSize::Inch);
    if (IsPageSide(inches.width()) && IsPageSide(inches.height())) return {};
    return BeyondLargestPage("the paper, " + PaperText(paper).toStdString() + " of " + InchesText(inches.width()) +
                                 " by " + InchesText(inches.height()) + " in,",
                             "larger");
}

// The factors of the run: for a printer, its remembered ones where the
// command line gives none.
RunScale ScaleFor(const ExportRequest& request, const ExportServices& services, const Destination& destination,
                  std::ostream& err) {
    if (!destination.Queue) return {{request.ScaleX.value_or(1), request.ScaleY.value_or(1)}, {}};
    return ScaleForQueue(request, destination.Queue->Name(), *services.Scales, err);
}

// The end of a report line: where it went, and the remembered factors taken.
std::string WhereAndScale(const std::string& where, const RunScale& scale) {
    return where + (scale.Remembered.empty() ? std::string() : ", " + scale.Remembered);
}

PrintOutcome Deliver(const ExportRequest& request, const ExportServices& services, const Destination& destination,
                     const PagedDocument& document) {
    if (request.Print) return services.Print(document, *destination.Queue);
    std::string why;
    QByteArray pdf;
    if (services.RenderPdf(document, pdf, why) &&
        services.WriteOutput(QString::fromStdString(*request.OutputFile), pdf, why))
        return PrintOutcome{};
    return PrintOutcome::Failed(why);
}

std::string Where(const ExportRequest& request, const PrintOutcome& outcome) {
    if (!request.Print)
        return *request.OutputFile == kStandardOutputName ? std::string("standard output") : *request.OutputFile;
    return PrinterJobText(outcome.Queue, outcome.JobId);
}

// Delivers the document; false when nothing was delivered, which is then said.
bool DeliverOrReport(const ExportRequest& request, const ExportServices& services, const Destination& destination,
                     const PagedDocument& document, const char* what, std::ostream& err, PrintOutcome& outcome) {
    outcome = Deliver(request, services, destination, document);
    if (!outcome) {
        err << kProgram << ": " << NotPrintedText(request, what) << outcome.Reason << "\n";
        return false;
    }
    return true;
}

// After the values: the note on a paused printer, and the job followed to
// its end when asked, each end in its own words and exit status.
int FinishPrint(const ExportRequest& request, const ExportServices& services, const PrintOutcome& outcome,
                const char* what, std::ostream& out, std::ostream& err) {
    const bool wait = request.Print && request.Wait;
    // Followed, the job says itself where it waits.
    if (outcome.State == PrintOutcome::Result::Waiting && !wait) {
        err << kProgram << ": " << outcome.Reason << ": job " << outcome.JobId << " prints when it is resumed\n";
    }
    if (!wait) return kExitDone;
    // The job's id is known before its end: said now, not after the wait.
    out.flush();
    const JobEnd end = services.WaitForJobEnd(outcome.Queue, outcome.JobId, kLongestWait);
    switch (end.Is) {
        case JobEnd::Kind::Completed: return kExitDone;
        case JobEnd::Kind::HandedOn: err << kProgram << ": " << end.Reason << "\n"; return kExitDone;
        case JobEnd::Kind::NotPrinted:
            err << kProgram << ": " << NotPrintedText(request, what) << end.Reason << "\n";
            return kExitNotWritten;
        case JobEnd::Kind::StillQueued:
        case JobEnd::Kind::Unanswered: err << kProgram << ": " << end.Reason << "\n"; return kExitNotYetPrinted;
        case JobEnd::Kind::Cancelled:
            err << kProgram << ": " << NotPrintedText(request, what) << end.Reason << "\n";
            return kExitCancelled;
    }
    return kExitNotWritten;
}

std::string PaperTooSmall(const QPageSize& paper, const SheetOptions& options) {
    const QSizeF inches = paper.size(QPageSize::Inch);
    return "the paper, " + PaperText(paper).toStdString() + " of " + InchesText(inches.width()) + " by " +
           InchesText(inches.height()) + " in, is too small: margins of " + InchesText(options.MarginInches) +
           " in and bands of " + InchesText(kOverlapInches) + " in shared by the sheets leave less than " +
           InchesText(kSmallestFrameInches) + " in for the pattern";
}

int Calibrate(const ExportRequest& request, const ExportServices& services, std::ostream& out, std::ostream& err) {
    constexpr const char* kWhat = kCalibrationSheetWhat;
    const std::optional<Destination> destination = DestinationOrReport(request, services, kWhat, err);
    if (!destination) return kExitNotWritten;
    const QPageSize* paper = &destination->Paper.Size;
    if (const std::string beyond = PaperBeyondLargestPage(*paper); !beyond.empty()) {
        err << kProgram << ": " << beyond << "\n";
        return kExitUsage;
    }
    const Size inches = InchesOf(*paper);
    PagedDocument document;
    document.PageSize = *paper;
    document.Landscape = false;
    document.Pages = 1;
    document.Title = QString::fromUtf8(kCalibrationSheetTitle);
    const RunScale scale = ScaleFor(request, services, *destination, err);
    const double scaleX = scale.Factors.X;
    const double scaleY = scale.Factors.Y;
    document.PaintPage = [&](DrawingSurface& surface, double dpi, int) {
        PaintCalibrationSheet(surface, dpi, inches, scaleX, scaleY,
                              destination->Queue ? destination->Queue->Name() : std::string(), kProgram);
    };
    const CalibrationBars bars = CalibrationBarsFor(inches, scaleX, scaleY);
    if (bars.AcrossMm <= 0 || bars.DownMm <= 0) {
        err << kProgram << ": " << PaperTooSmallForBarsText(PaperText(*paper).toStdString(), inches) << "\n";
        return kExitNotWritten;
    }
    PrintOutcome outcome;
    if (!DeliverOrReport(request, services, *destination, document, kWhat, err, outcome)) return kExitNotWritten;
    out << CalibrationSheetLine(bars, PaperText(*paper).toStdString(), Where(request, outcome), scale) << "\n";
    return FinishPrint(request, services, outcome, kWhat, out, err);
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

// The window's texts: the boxes after the swap, the four results, the size.
void WriteValues(const ExportRequest& request, const std::string& d1, const std::string& d2,
                 const TransitionResult& result, std::ostream& out) {
    const std::string unitMark = UnitMark(request.Unit);
    out << "D1 " << d1 << "\nD2 " << d2 << "\nL " << request.L << "\n";
    out << "\u03c6 " << result.PhiText << "\n\u03b8 " << result.ThetaText << "\nr1 " << result.R1Text << "\nr2 "
        << result.R2Text << "\n";
    out << std::string_view(SizeSentence(result, unitMark)).substr(1) << "\n";  // without its leading blank
    if (request.Thickness)
        out << "Drawn for material " << *request.Thickness << " " << UnitName(request.Unit)
            << " thick, at its mid-thickness: D1 and D2 are the diameters it wraps plus " << *request.Thickness << " "
            << UnitName(request.Unit) << "\n";
}

int ExportSvg(const ExportRequest& request, const ExportServices& services, const PatternOutline& outline, const PatternMarks& marks,
              const RunScale& scale, const TransitionResult& result, const std::string& d1, const std::string& d2,
              std::ostream& out, std::ostream& err) {
    SvgOptions options;
    options.Unit = UnitName(request.Unit);
    options.UnitsPerInch = 1 / InchesPerUnit(request.Unit);
    options.ScaleX = scale.Factors.X;
    options.ScaleY = scale.Factors.Y;
    options.Marks = request.Marks ? &marks : nullptr;
    options.Title = QString::fromUtf8(TiledPattern::kTitle);
    std::string why;
    if (!services.WriteOutput(QString::fromStdString(*request.OutputFile), PatternSvg(outline, options), why)) {
        err << kProgram << ": " << why << "\n";
        return kExitNotWritten;
    }
    WriteValues(request, d1, d2, result, out);
    const Size canvas = SvgCanvasInches(outline, options);
    out << "One canvas of "
        << FormatFixed(canvas.Width * options.UnitsPerInch, FixedPattern::UpToTwoDecimals, ValuePrecision::Double)
        << " by "
        << FormatFixed(canvas.Height * options.UnitsPerInch, FixedPattern::UpToTwoDecimals, ValuePrecision::Double)
        << " "
        << options.Unit << ", " << outline.PieceCount() << (outline.PieceCount() == 1 ? " piece" : " pieces")
        << ", to " << WhereAndScale(Where(request, PrintOutcome{}), scale) << "\n";
    return kExitDone;
}

int ExportPattern(const ExportRequest& request, const ExportServices& services, std::ostream& out,
                  std::ostream& err) {
    if (const std::optional<std::string> refusal = EntryRefusal(request)) {
        err << kProgram << ": " << *refusal << "\n";
        return kExitNoPattern;
    }
    const auto [drawnD1, drawnD2] = MidThicknessDiameters(request);
    const Calculation plan = PlanCalculation(drawnD1, drawnD2, request.L);
    if (plan.failure != CalculationFailure::None) {
        err << kProgram << ": " << plan.message;
        if (request.Thickness) err << " (for D1 " << drawnD1 << " and D2 " << drawnD2 << ", at mid-thickness)";
        err << "\n";
        return kExitNoPattern;
    }
    // Named as typed: the thickness is added to both, and the values say so.
    if (plan.swapDiameters && request.Thickness)
        err << kProgram << ": D1 " << request.D1 << " is larger than D2 " << request.D2 << ": taken as D1 "
            << request.D2 << " and D2 " << NumberToText(ParseLeadingNumber(request.D1)) << "\n";
    else if (plan.swapDiameters)
        err << kProgram << ": D1 " << drawnD1 << " is larger than D2 " << drawnD2 << ": taken as D1 " << drawnD2
            << " and D2 " << plan.d2TextAfterSwap << "\n";
    const TransitionResult& result = **plan.outcome;
    const std::string d1 = plan.swapDiameters ? drawnD2 : drawnD1;
    const std::string d2 = plan.swapDiameters ? plan.d2TextAfterSwap : drawnD2;

    // The exact radii: the exporter's drawing goes beyond the window's print,
    // which draws them as shown; only the printed texts round them.
    const double r1 = result.R1Exact * InchesPerUnit(request.Unit);
    const double r2 = result.R2Exact * InchesPerUnit(request.Unit);
    if (const std::optional<std::string> refusal = DrawnRadiiRefusal(r1, r2, result.R2Text, UnitName(request.Unit))) {
        err << kProgram << ": " << *refusal << "\n";
        return kExitNoPattern;
    }
    if (request.TabWidth) {
        if (const std::optional<std::string> refusal = TabWidthRefusal(
                TabInches(request), r2, *request.TabWidth, UnitName(request.Unit), 1 / InchesPerUnit(request.Unit))) {
            err << kProgram << ": " << *refusal << "\n";
            return kExitUsage;
        }
    }
    if (const std::string overlap = TabOverPattern(result, r1, r2, request.Pieces, TabInches(request)); !overlap.empty()) {
        err << kProgram << ": " << overlap << "\n";
        return kExitNoPattern;
    }

    constexpr const char* kWhat = "pattern";
    const std::optional<Destination> destination = DestinationOrReport(request, services, kWhat, err);
    if (!destination) return kExitNotWritten;
    const QPageSize* paper = &destination->Paper.Size;

    const PatternOutline outline = MakePatternOutline(result.Theta, r1, r2, request.Pieces, TabInches(request));
    const RunScale scale = ScaleFor(request, services, *destination, err);
    SheetOptions options{scale.Factors.X, scale.Factors.Y, request.Marks, destination->Paper.LargestMarginInches,
                         std::nullopt};
    const Rect ink = outline.Bounds;
    const bool paged = request.Print || request.Format == OutputFormat::Pdf;
    std::optional<RollSheet> roll;
    if (request.RollInches && IsFinite(ink)) {
        roll = RollSheetFor(*request.RollInches, ink, options);
        // One sheet as long as the pattern, or none: a roll is not cut in lengths.
        if (!IsPageSide(roll->LengthInches)) {
            err << kProgram << ": "
                << BeyondLargestPage("the sheet of the roll " + request.RollName + " that the pattern needs, " +
                                         InchesText(roll->LengthInches) + " in long,",
                                     "longer")
                << "; tile it on sheets of --paper instead\n";
            return kExitUsage;
        }
        options.Landscape = roll->Turned;
        paper = &roll->Paper;
    } else if (const std::string beyond = PaperBeyondLargestPage(*paper); paged && !beyond.empty()) {
        err << kProgram << ": " << beyond << "\n";
        return kExitUsage;
    }
    if (paged && !roll && !PaperHoldsSheets(InchesOf(*paper), options)) {
        err << kProgram << ": " << PaperTooSmall(*paper, options) << "\n";
        return kExitNotWritten;
    }
    const std::string tooLarge = paged ? TooManyRowsOrColumns(ink, InchesOf(*paper), options)
                                       : TooLargeCanvas(ink);
    if (!tooLarge.empty()) {
        err << kProgram << ": the pattern is too large to draw: " << tooLarge << "\n";
        return kExitNoPattern;
    }
    const PatternMarks marks = MarksFor(request, d1, d2, result);
    if (!paged) return ExportSvg(request, services, outline, marks, scale, result, d1, d2, out, err);
    const TiledPattern tiles(outline, InchesOf(*paper), options,
                             request.Marks ? std::optional<PatternMarks>(marks) : std::nullopt);
    const SheetPlan& sheets = tiles.Plan();
    const std::vector<std::pair<int, int>>& printed = tiles.PrintedSheets();
    if (printed.size() > kMostSheets) {
        err << kProgram << ": the pattern is too large to draw: "
            << SheetCapText(NumberToText(double(printed.size())) + " sheets") << "\n";
        return kExitNoPattern;
    }
    // Never a document of blank pages.
    if (printed.empty()) {
        err << kProgram << ": the pattern is too small to draw: no sheet holds any of it\n";
        return kExitNoPattern;
    }
    const bool withMap = tiles.WithMap();
    const PagedDocument document = TiledDocument(tiles, *paper);
    PrintOutcome outcome;
    if (!DeliverOrReport(request, services, *destination, document, kWhat, err, outcome)) return kExitNotWritten;
    WriteValues(request, d1, d2, result, out);
    {
        const std::size_t blank = std::size_t(sheets.SheetCount()) - printed.size();
        out << printed.size() << (printed.size() == 1 ? " sheet" : " sheets") << " of "
            << (roll ? "a roll " + request.RollName + " wide cut " +
                           InchesText(paper->size(QPageSize::Inch).height()) + " in long"
                     : PaperText(*paper).toStdString() + " paper")
            << ", " << (roll ? (sheets.Landscape ? "turned" : "upright") : (sheets.Landscape ? "landscape" : "portrait"))
            << ", "
            << sheets.Rows << (sheets.Rows == 1 ? " row" : " rows") << " by " << sheets.Columns
            << (sheets.Columns == 1 ? " column" : " columns");
        if (blank > 0)
            out << " (" << blank << (blank == 1 ? " sheet" : " sheets") << " without any of the pattern left out)";
        if (withMap) out << ", after a page with their layout";
        out << ", to " << WhereAndScale(Where(request, outcome), scale) << "\n";
    }
    return FinishPrint(request, services, outcome, kWhat, out, err);
}

// The scale commands' printers: the CUPS queues the exporter prints on.
class QueueLookup final : public PrinterLookup {
public:
    explicit QueueLookup(const ExportServices& services) : services_(services) {}
    std::optional<std::string> FindPrinter(const std::string& name, std::string& why) const override {
        const std::optional<PrintQueue> queue = services_.FindQueue(name, why);
        if (!queue) return std::nullopt;
        return queue->Name();
    }

private:
    const ExportServices& services_;
};

}  // namespace

bool RenderPdfBytes(const PagedDocument& document, QByteArray& pdf, std::string& why) {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    return WritePdf(buffer, document, why);
}

ExportServices RealExportServices() {
    static ConfigFolderScaleStore store;
    ExportServices services;
    services.FindQueue = FindPrintQueue;
    services.Scales = &store;
    services.Print = [](const PagedDocument& document, const PrintQueue& queue) {
        return PrintDocument(document, queue);
    };
    services.WriteOutput = WriteWholeOutput;
    services.WaitForJobEnd = WaitForJobEnd;
    return services;
}

int RunPatternExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    return RunPatternExport(arguments, RealExportServices(), out, err);
}

int RunPatternExport(const std::vector<std::string>& arguments, const ExportServices& services, std::ostream& out,
                     std::ostream& err) {
    const ParsedArguments parsed = ParseExportArguments(arguments, ExporterEdition::Linux);
    const QueueLookup printers(services);
    if (const std::optional<int> status =
            RunUndrawnCommand(parsed, ExporterEdition::Linux, *services.Scales, printers, out, err))
        return *status;
    const ExportRequest& request = *parsed.Request;
    // The document on standard output leaves standard error for the values.
    std::ostream& values = request.OutputFile == kStandardOutputName ? err : out;
    if (request.Calibrate) return Calibrate(request, services, values, err);
    return ExportPattern(request, services, values, err);
}

}  // namespace quillmere
