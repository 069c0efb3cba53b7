#include "exporter/pattern_export.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "exporter/document_output.h"
#include "exporter/export_arguments.h"
#include "exporter/recorded_pattern.h"
#include "exporter/sheet_layout.h"
#include "exporter/sheet_painter.h"
#include "geometry/calculation.h"
#include "geometry/number_text.h"
#include "printing/document_print.h"
#include "printing/pattern_print.h"
#include "printing/print_queue.h"

namespace quillmere {
namespace {

constexpr const char* kProgram = "quillmere-pattern";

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

// What the program says before the reason when the printer takes nothing.
std::string NotPrinted(const ExportRequest& request, const char* what) {
    return request.Print ? std::string("the ") + what + " was not printed: " : std::string();
}

std::optional<Destination> DestinationOrReport(const ExportRequest& request, const char* what, std::ostream& err) {
    const std::optional<QPageSize> wanted =
        request.PaperChoice ? std::optional<QPageSize>(PageSizeOf(*request.PaperChoice)) : std::nullopt;
    Destination destination;
    if (!request.Print && request.PrinterName.empty()) {
        destination.Paper = PrinterPaper{wanted.value_or(PageSizeOf(LocalePaper())), kSheetMarginInches};
        return destination;
    }
    std::string why;
    destination.Queue = FindPrintQueue(request.PrinterName, why);
    if (!destination.Queue) {
        err << kProgram << ": " << NotPrinted(request, what) << why << "\n";
        return std::nullopt;
    }
    destination.Paper = PaperOfQueue(*destination.Queue, wanted);
    destination.Paper.LargestMarginInches = std::max(destination.Paper.LargestMarginInches, kSheetMarginInches);
    return destination;
}

QString PaperText(const QPageSize& paper) {
    for (Paper kind : {Paper::Letter, Paper::A4, Paper::Legal, Paper::Tabloid, Paper::A3})
        if (paper.isEquivalentTo(PageSizeOf(kind))) return QString::fromLatin1(PaperName(kind));
    return paper.name();
}

PrintOutcome Deliver(const ExportRequest& request, const Destination& destination, const PagedDocument& document,
                     QSizeF canvasInches) {
    if (request.Print) return PrintDocument(document, *destination.Queue);
    const QString file = QString::fromStdString(*request.OutputFile);
    std::string why;
    const bool written = request.Format == OutputFormat::Svg ? WriteSvgFile(file, canvasInches, document, why)
                                                             : WritePdfFile(file, document, why);
    return written ? PrintOutcome{} : PrintOutcome::Failed(why);
}

std::string Where(const ExportRequest& request, const PrintOutcome& outcome) {
    if (!request.Print) return *request.OutputFile;
    return "printer " + outcome.Queue + " as job " + std::to_string(outcome.JobId);
}

// Delivers the document; false when nothing was delivered, which is then said.
bool DeliverOrReport(const ExportRequest& request, const Destination& destination, const PagedDocument& document,
                     QSizeF canvasInches, const char* what, std::ostream& err, PrintOutcome& outcome) {
    outcome = Deliver(request, destination, document, canvasInches);
    if (!outcome) {
        err << kProgram << ": " << NotPrinted(request, what) << outcome.Reason << "\n";
        return false;
    }
    return true;
}

// After the values: the note on a paused printer, and the job followed to
// its end when asked.
int FinishPrint(const ExportRequest& request, const PrintOutcome& outcome, const char* what, std::ostream& err) {
    if (outcome.State == PrintOutcome::Result::Waiting) {
        err << kProgram << ": " << outcome.Reason << ": job " << outcome.JobId << " prints when it is resumed\n";
    }
    if (!request.Print || !request.Wait) return kExitDone;
    const JobEnd end = WaitForJobEnd(outcome.Queue, outcome.JobId, kLongestWait);
    if (end.Completed) return kExitDone;
    err << kProgram << ": " << NotPrinted(request, what) << end.Reason << "\n";
    return kExitNotWritten;
}

int Calibrate(const ExportRequest& request, std::ostream& out, std::ostream& err) {
    constexpr const char* kWhat = "calibration sheet";
    const std::optional<Destination> destination = DestinationOrReport(request, kWhat, err);
    if (!destination) return kExitNotWritten;
    const QPageSize* paper = &destination->Paper.Size;
    const QSizeF inches = paper->size(QPageSize::Inch);
    PagedDocument document;
    document.PageSize = *paper;
    document.Landscape = false;
    document.Pages = 1;
    document.Title = QStringLiteral("Calibration sheet");
    const double scaleX = request.ScaleX;
    const double scaleY = request.ScaleY;
    document.PaintPage = [&](QPainter& painter, double dpi, int) {
        PaintCalibrationSheet(painter, dpi, inches, scaleX, scaleY);
    };
    PrintOutcome outcome;
    if (!DeliverOrReport(request, *destination, document, inches, kWhat, err, outcome)) return kExitNotWritten;
    const CalibrationBars bars = CalibrationBarsFor(inches, scaleX, scaleY);
    out << "Calibration sheet with a bar of " << bars.AcrossMm << " mm across and one of " << bars.DownMm
        << " mm down, on " << PaperText(*paper).toStdString() << " paper, to " << Where(request, outcome) << "\n";
    return FinishPrint(request, outcome, kWhat, err);
}

bool IsFinite(const QRectF& box) { return std::isfinite(box.width()) && std::isfinite(box.height()); }

// Why the sheets cannot hold the pattern; empty when they can.
std::string TooManySheets(const QRectF& ink, QSizeF paperInches, const SheetOptions& options) {
    const double needed = IsFinite(ink) ? SheetsNeeded(ink, paperInches, options) : HUGE_VAL;
    if (needed <= kMostSheets) return {};
    return "it would need " +
           (std::isfinite(needed) ? NumberToText(std::ceil(needed)) + " sheets" : std::string("endless sheets")) +
           ", and at most " + NumberToText(kMostSheets) + " are drawn";
}

// Why one canvas cannot hold the pattern; empty when it can.
std::string TooLargeCanvas(const QRectF& ink) {
    const double longer = IsFinite(ink) ? std::max(ink.width(), ink.height()) : HUGE_VAL;
    if (longer <= kLargestCanvasInches) return {};
    return "its canvas would be " +
           (std::isfinite(longer) ? NumberToText(std::ceil(longer)) + " in" : std::string("endless")) +
           " on its longer side, and at most " + NumberToText(kLargestCanvasInches) + " in are drawn";
}

// The shown radius in inches, as the text that the Print code reads.
std::string InchText(const std::string& shownText, double shownValue, LengthUnit unit) {
    if (unit == LengthUnit::Inch) return shownText;
    return NumberToText(shownValue * InchesPerUnit(unit));
}

PatternMarks MarksFor(const ExportRequest& request, const std::string& d1, const std::string& d2,
                      const TransitionResult& result, double r1Inches, double r2Inches, QPointF centre) {
    const std::string unit = UnitName(request.Unit);
    PatternMarks marks;
    marks.Values =
        QString::fromStdString("D1 " + d1 + " " + unit + "   D2 " + d2 + " " + unit + "   L " + request.L + " " + unit +
                               "   \u03c6 " + result.PhiText + "\u00b0   \u03b8 " + result.ThetaText + "\u00b0   r1 " +
                               result.R1Text + " " + unit + "   r2 " + result.R2Text + " " + unit);
    const double half = static_cast<double>(result.Theta) / 2;
    auto chord = [&](double radiusInches, double radiusShown) {
        auto at = [&](double angle) {
            return QPointF(centre.x() + radiusInches * std::cos(angle), centre.y() - radiusInches * std::sin(angle));
        };
        const double length = 2 * radiusShown * std::sin(half);
        marks.Chords.push_back(
            {QLineF(at(kPrintQuarterTurn - half), at(kPrintQuarterTurn + half)),
             QString::fromStdString("this line measures " +
                                    FormatFixed(length, FixedPattern::UpToTwoDecimals, ValuePrecision::Double) + " " +
                                    unit)});
    };
    chord(r2Inches, result.R2Shown);
    if (r1Inches > 0) chord(r1Inches, result.R1Shown);
    return marks;
}

int ExportPattern(const ExportRequest& request, std::ostream& out, std::ostream& err) {
    const Calculation plan = PlanCalculation(request.D1, request.D2, request.L);
    if (plan.failure != CalculationFailure::None) {
        err << kErrorTitle << ": " << plan.message << "\n";
        return kExitNoPattern;
    }
    const TransitionResult& result = **plan.outcome;
    const std::string d1 = plan.swapDiameters ? request.D2 : request.D1;
    const std::string d2 = plan.swapDiameters ? plan.d2TextAfterSwap : request.D2;

    constexpr const char* kWhat = "pattern";
    const std::optional<Destination> destination = DestinationOrReport(request, kWhat, err);
    if (!destination) return kExitNotWritten;
    const QPageSize* paper = &destination->Paper.Size;

    const std::string r1Text = InchText(result.R1Text, result.R1Shown, request.Unit);
    const std::string r2Text = InchText(result.R2Text, result.R2Shown, request.Unit);
    const RecordedPattern pattern = RecordPattern(result.Theta, r1Text, r2Text);
    const SheetOptions options{request.ScaleX, request.ScaleY, request.Marks, destination->Paper.LargestMarginInches};
    const QRectF ink = pattern.InkBounds;
    const bool paged = request.Print || request.Format == OutputFormat::Pdf;
    const std::string tooLarge = paged ? TooManySheets(ink, paper->size(QPageSize::Inch), options)
                                       : TooLargeCanvas(ink);
    if (!tooLarge.empty()) {
        err << kProgram << ": the pattern is too large to draw: " << tooLarge << "\n";
        return kExitNoPattern;
    }
    const SheetPlan sheets = paged ? PlanSheets(ink, paper->size(QPageSize::Inch), options) : PlanCanvas(ink, options);

    const PatternMarks marks =
        MarksFor(request, d1, d2, result, ParseLeadingNumber(r1Text), ParseLeadingNumber(r2Text), pattern.Centre);
    PagedDocument document;
    document.PageSize = paged ? *paper : QPageSize(sheets.Paper, QPageSize::Inch, QString(), QPageSize::ExactMatch);
    document.Landscape = paged && sheets.Landscape;
    document.Pages = sheets.SheetCount();
    document.Title = QStringLiteral("Transition pattern");
    const SheetDrawing drawing{sheets, pattern, request.Marks ? &marks : nullptr, paged};
    document.PaintPage = [&](QPainter& painter, double dpi, int page) {
        PaintSheet(painter, dpi, drawing, page / sheets.Columns, page % sheets.Columns);
    };
    PrintOutcome outcome;
    if (!DeliverOrReport(request, *destination, document, sheets.Paper, kWhat, err, outcome)) return kExitNotWritten;
    // The window's texts: the boxes after the swap, the four results, the size.
    const std::string unitMark =
        request.Unit == LengthUnit::Inch ? std::string("\"") : " " + std::string(UnitName(request.Unit)) + " ";
    out << "D1 " << d1 << "\nD2 " << d2 << "\nL " << request.L << "\n";
    out << "\u03c6 " << result.PhiText << "\n\u03b8 " << result.ThetaText << "\nr1 " << result.R1Text << "\nr2 "
        << result.R2Text << "\n";
    out << std::string_view(SizeSentence(result, unitMark)).substr(1) << "\n";  // without its leading blank

    if (paged) {
        out << sheets.SheetCount() << (sheets.SheetCount() == 1 ? " sheet" : " sheets") << " of "
            << PaperText(*paper).toStdString() << " paper, " << (sheets.Landscape ? "landscape" : "portrait") << ", "
            << sheets.Rows << (sheets.Rows == 1 ? " row" : " rows") << " by " << sheets.Columns
            << (sheets.Columns == 1 ? " column" : " columns") << ", to " << Where(request, outcome) << "\n";
    } else {
        out << "One canvas of "
            << FormatFixed(sheets.Paper.width(), FixedPattern::UpToTwoDecimals, ValuePrecision::Double) << " by "
            << FormatFixed(sheets.Paper.height(), FixedPattern::UpToTwoDecimals, ValuePrecision::Double) << " in, to "
            << Where(request, outcome) << "\n";
    }
    return FinishPrint(request, outcome, kWhat, err);
}

}  // namespace

int RunPatternExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const ParsedArguments parsed = ParseExportArguments(arguments);
    if (!parsed.Request) {
        err << kProgram << ": " << parsed.Error << "\n"
            << "Try " << kProgram << " --help.\n";
        return kExitUsage;
    }
    const ExportRequest& request = *parsed.Request;
    if (request.Help) {
        out << kUsageText;
        return kExitDone;
    }
    if (request.Calibrate) return Calibrate(request, out, err);
    return ExportPattern(request, out, err);
}

}  // namespace quillmere
