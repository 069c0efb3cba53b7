/*
 * Runs the pattern exporter once for a command line and returns its exit code. RunPatternExport
 * handles a bad command line, --help and --version, then hands over to the calibration sheet or to
 * the pattern export. Both paths choose the paper first, then build a PagedDocument whose
 * PaintPage callback draws each page, then pass it to Deliver, which prints it or writes a PDF or
 * SVG file. The pattern path first computes the transition from the typed texts, records its
 * drawing in inches, refuses sizes too large to draw, and lays it out on sheets or on one canvas.
 * A summary is written to the output stream only after delivery has succeeded.
 */
#include "exporter/pattern_export.h"

#include <QString>

#include <cmath>

#include "exporter/document_output.h"
#include "exporter/export_arguments.h"
#include "exporter/recorded_pattern.h"
#include "exporter/sheet_layout.h"
#include "exporter/sheet_painter.h"
#include "geometry/calculation.h"
#include "geometry/number_text.h"
#include "printing/pattern_print.h"
#include "quillmere/build_info.h"

namespace quillmere {
namespace {

constexpr const char* kProgram = "quillmere-pattern";

// The longest side of an SVG canvas: 200 ft, more than any cutter takes.
constexpr double kLargestCanvasInches = 200 * 12;

// The paper of the sheets: the one asked for, else the printer's own when
// printing, else the locale's; with the margin kept clear on it.
std::optional<PrinterPaper> PaperFor(const ExportRequest& request, std::string& why) {
    // A chosen paper becomes the wanted Qt size; without one, the printer or the locale decides
    // below.
    const std::optional<QPageSize> wanted =
        request.PaperChoice ? std::optional<QPageSize>(PageSizeOf(*request.PaperChoice)) : std::nullopt;
    if (request.Print) {
        std::optional<PrinterPaper> paper = DefaultPrinterPaper(wanted, why);
        // The layout keeps at least kSheetMarginInches clear even when the printer can print
        // closer to the edge, and a wider unprintable margin wins.
        if (paper) paper->LargestMarginInches = std::max(paper->LargestMarginInches, kSheetMarginInches);
        return paper;
    }
    // No printer is asked when writing a file, so this branch cannot fail; the locale's paper is
    // used only when none was chosen.
    return PrinterPaper{wanted.value_or(PageSizeOf(LocalePaper())), kSheetMarginInches};
}

// The paper, or, when there is none to be had, the reason on standard error.
std::optional<PrinterPaper> PaperOrReport(const ExportRequest& request, std::ostream& err) {
    std::string why;
    std::optional<PrinterPaper> paper = PaperFor(request, why);
    if (!paper) err << kProgram << ": " << why << "\n";
    return paper;
}

// Uses this program's own word for the paper when it is equivalent to one of the five known sizes,
// so the summary says "a4"; any other printer paper keeps Qt's name.
QString PaperText(const QPageSize& paper) {
    for (Paper kind : {Paper::Letter, Paper::A4, Paper::Legal, Paper::Tabloid, Paper::A3})
        if (paper.isEquivalentTo(PageSizeOf(kind))) return QString::fromLatin1(PaperName(kind));
    return paper.name();
}

// Printing takes precedence over the output format. The file name is read only when not printing,
// so in that case the request must carry OutputFile.
bool Deliver(const ExportRequest& request, const PagedDocument& document, QSizeF canvasInches, std::string& why) {
    if (request.Print) return PrintOnDefaultPrinter(document, why);
    const QString file = QString::fromStdString(*request.OutputFile);
    if (request.Format == OutputFormat::Svg) return WriteSvgFile(file, canvasInches, document, why);
    return WritePdfFile(file, document, why);
}

std::string Where(const ExportRequest& request) {
    return request.Print ? std::string("the default printer") : *request.OutputFile;
}

// Draws a single portrait page covering the whole paper, with its bars corrected by the requested
// scale factors.
int Calibrate(const ExportRequest& request, std::ostream& out, std::ostream& err) {
    const std::optional<PrinterPaper> printerPaper = PaperOrReport(request, err);
    if (!printerPaper) return kExitNotWritten;
    const QPageSize* paper = &printerPaper->Size;
    const QSizeF inches = paper->size(QPageSize::Inch);
    PagedDocument document;
    document.PageSize = *paper;
    document.Landscape = false;
    document.Pages = 1;
    document.Title = QStringLiteral("Calibration sheet");
    const double scaleX = request.ScaleX;
    const double scaleY = request.ScaleY;
    // The callback captures these locals by reference, so the document can be used only while
    // Calibrate is running.
    document.PaintPage = [&](QPainter& painter, double dpi, int) {
        PaintCalibrationSheet(painter, dpi, inches, scaleX, scaleY);
    };
    std::string why;
    if (!Deliver(request, document, inches, why)) {
        err << kProgram << ": " << why << "\n";
        return kExitNotWritten;
    }
    // The bars are computed by the same function the painter uses, so the message states the
    // lengths that were drawn.
    const CalibrationBars bars = CalibrationBarsFor(inches, scaleX, scaleY);
    out << "Calibration sheet with a bar of " << bars.AcrossMm << " mm across and one of " << bars.DownMm
        << " mm down, on " << PaperText(*paper).toStdString() << " paper, to " << Where(request) << "\n";
    return kExitDone;
}

// A box counts as finite only when both its width and its height are finite, which excludes
// infinity and NaN.
bool IsFinite(const QRectF& box) { return std::isfinite(box.width()) && std::isfinite(box.height()); }

// Why the sheets cannot hold the pattern; empty when they can.
std::string TooManySheets(const QRectF& ink, QSizeF paperInches, const SheetOptions& options) {
    // A box with a non-finite side skips the count and is refused as needing endless sheets.
    // Otherwise the count is rounded up for the message, so 12.3 sheets is reported as 13.
    const double needed = IsFinite(ink) ? SheetsNeeded(ink, paperInches, options) : HUGE_VAL;
    if (needed <= kMostSheets) return {};
    return "it would need " +
           (std::isfinite(needed) ? NumberToText(std::ceil(needed)) + " sheets" : std::string("endless sheets")) +
           ", and at most " + NumberToText(kMostSheets) + " are drawn";
}

// Why one canvas cannot hold the pattern; empty when it can.
std::string TooLargeCanvas(const QRectF& ink) {
    // The limit is 2400 in, so a longer side of 2400.2 in is refused and reported as 2401 in.
    const double longer = IsFinite(ink) ? std::max(ink.width(), ink.height()) : HUGE_VAL;
    if (longer <= kLargestCanvasInches) return {};
    return "its canvas would be " +
           (std::isfinite(longer) ? NumberToText(std::ceil(longer)) + " in" : std::string("endless")) +
           " on its longer side, and at most " + NumberToText(kLargestCanvasInches) + " in are drawn";
}

// The shown radius in inches, as the text that the Print code reads.
std::string InchText(const std::string& shownText, double shownValue, LengthUnit unit) {
    // Inch results are passed on exactly as typed, keeping their digits; other units are converted
    // from the shown value through InchesPerUnit.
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
    // Each chord spans the sector angle theta, centred on kPrintQuarterTurn. Its length is 2 r
    // sin(theta / 2) in the shown unit: r 10 and theta 1 rad give 20 x 0.479, about 9.59.
    const double half = static_cast<double>(result.Theta) / 2;
    auto chord = [&](double radiusInches, double radiusShown) {
        auto at = [&](double angle) {
            // y is subtracted because the recorded figures have y growing downward, while the
            // angle turns upward.
            return QPointF(centre.x() + radiusInches * std::cos(angle), centre.y() - radiusInches * std::sin(angle));
        };
        const double length = 2 * radiusShown * std::sin(half);
        marks.Chords.push_back(
            {QLineF(at(kPrintQuarterTurn - half), at(kPrintQuarterTurn + half)),
             QString::fromStdString("this line measures " +
                                    FormatFixed(length, FixedPattern::UpToTwoDecimals, ValuePrecision::Double) + " " +
                                    unit)});
    };
    // The outer chord is always marked; the inner one only when the inner radius read back is
    // above zero.
    chord(r2Inches, result.R2Shown);
    if (r1Inches > 0) chord(r1Inches, result.R1Shown);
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

int ExportPattern(const ExportRequest& request, std::ostream& out, std::ostream& err) {
    // The typed texts are checked and computed as the window does. Any failure is reported under
    // kErrorTitle with kExitNoPattern, before any paper or printer is looked at.
    const Calculation plan = PlanCalculation(request.D1, request.D2, request.L);
    if (plan.failure != CalculationFailure::None) {
        err << kErrorTitle << ": " << plan.message << "\n";
        return kExitNoPattern;
    }
    const TransitionResult& result = **plan.outcome;
    // When the calculation swapped the diameters, the summary and marks show them in their swapped
    // places, with D2 taken from the text the plan gives after the swap.
    const std::string d1 = plan.swapDiameters ? request.D2 : request.D1;
    const std::string d2 = plan.swapDiameters ? plan.d2TextAfterSwap : request.D2;

    const std::optional<PrinterPaper> printerPaper = PaperOrReport(request, err);
    if (!printerPaper) return kExitNotWritten;
    const QPageSize* paper = &printerPaper->Size;

    // RecordPattern reads its radii in inches, so millimetre and centimetre results are converted
    // first.
    const std::string r1Text = InchText(result.R1Text, result.R1Shown, request.Unit);
    const std::string r2Text = InchText(result.R2Text, result.R2Shown, request.Unit);
    const RecordedPattern pattern = RecordPattern(result.Theta, r1Text, r2Text);
    const SheetOptions options{request.ScaleX, request.ScaleY, request.Marks, printerPaper->LargestMarginInches};
    const QRectF ink = pattern.InkBounds;
    // PDF and printer output take pages of paper; SVG takes one canvas sized to the ink.
    const bool paged = request.Print || request.Format == OutputFormat::Pdf;
    // The size is checked before planning, so a huge or non-finite pattern is refused instead of
    // being laid out.
    const std::string tooLarge = paged ? TooManySheets(ink, paper->size(QPageSize::Inch), options)
                                       : TooLargeCanvas(ink);
    if (!tooLarge.empty()) {
        err << kProgram << ": the pattern is too large to draw: " << tooLarge << "\n";
        return kExitNoPattern;
    }
    const SheetPlan sheets = paged ? PlanSheets(ink, paper->size(QPageSize::Inch), options) : PlanCanvas(ink, options);

    // The chords are placed on radii read back from the same inch texts the recorder drew, so the
    // marks sit on the arcs.
    const PatternMarks marks =
        MarksFor(request, d1, d2, result, ParseLeadingNumber(r1Text), ParseLeadingNumber(r2Text), pattern.Centre);
    PagedDocument document;
    // An SVG page is exactly the canvas size in inches; paged output uses the paper.
    document.PageSize = paged ? *paper : QPageSize(sheets.Paper, QPageSize::Inch, QString(), QPageSize::ExactMatch);
    document.Landscape = paged && sheets.Landscape;
    document.Pages = sheets.SheetCount();
    document.Title = QStringLiteral("Transition pattern");
    const SheetDrawing drawing{sheets, pattern, request.Marks ? &marks : nullptr, paged};
    // Pages run row by row: with 3 columns, page 4 is row 1, column 1, both counted from zero. The
    // lambda captures locals by reference and is valid only inside ExportPattern.
    document.PaintPage = [&](QPainter& painter, double dpi, int page) {
        PaintSheet(painter, dpi, drawing, page / sheets.Columns, page % sheets.Columns);
    };
    std::string why;
    if (!Deliver(request, document, sheets.Paper, why)) {
        err << kProgram << ": " << why << "\n";
        return kExitNotWritten;
    }
    // The window's texts: the boxes after the swap, the four results, the size.
    const std::string unitMark = UnitMark(request.Unit);
    out << "D1 " << d1 << "\nD2 " << d2 << "\nL " << request.L << "\n";
    out << "\u03c6 " << result.PhiText << "\n\u03b8 " << result.ThetaText << "\nr1 " << result.R1Text << "\nr2 "
        << result.R2Text << "\n";
    out << std::string_view(SizeSentence(result, unitMark)).substr(1) << "\n";  // without its leading blank

    // For example: "4 sheets of letter paper, portrait, 2 rows by 2 columns, to out.pdf".
    if (paged) {
        out << sheets.SheetCount() << (sheets.SheetCount() == 1 ? " sheet" : " sheets") << " of "
            << PaperText(*paper).toStdString() << " paper, " << (sheets.Landscape ? "landscape" : "portrait") << ", "
            << sheets.Rows << (sheets.Rows == 1 ? " row" : " rows") << " by " << sheets.Columns
            << (sheets.Columns == 1 ? " column" : " columns") << ", to " << Where(request) << "\n";
    } else {
        out << "One canvas of "
            << FormatFixed(sheets.Paper.width(), FixedPattern::UpToTwoDecimals, ValuePrecision::Double) << " by "
            << FormatFixed(sheets.Paper.height(), FixedPattern::UpToTwoDecimals, ValuePrecision::Double) << " in, to "
            << Where(request) << "\n";
    }
    return kExitDone;
}

}  // namespace

// Returns kExitUsage for a bad command line, kExitNoPattern when the inputs give no drawable
// pattern, kExitNotWritten when the paper or the output fails, and kExitDone otherwise.
int RunPatternExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const ParsedArguments parsed = ParseExportArguments(arguments);
    // The parser's error is printed together with a pointer to --help.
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
    if (request.Version) {
        out << kProgram << " " << build_info::kDisplayVersion << "\n";
        return kExitDone;
    }
    if (request.Calibrate) return Calibrate(request, out, err);
    return ExportPattern(request, out, err);
}

}  // namespace quillmere
