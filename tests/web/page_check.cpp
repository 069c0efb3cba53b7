// The printed pages of the web edition measured with the desktop's checks:
// the page rendered by poppler as PPM, the pattern expected from the core's
// own numbers. Built by whichever compiler builds the core, so that the web
// build runs it under node and reuses the shared assembly check of tiled
// sheets as it stands.
//
//   page_check pattern PAGE.ppm DPI D1 D2 L MARGIN
//       r1, r2, the tab and the outer arc's top of a one-sheet pattern
//   page_check tiles DPI D1 D2 L PAPER MARGIN MAP.ppm SHEET.ppm...
//       the sheets laid by their crosses, the cut line unbroken over them
//   page_check inkbox PAGE.ppm          the ink's box: x y width height
//   page_check bars PAPER               the calibration bars: across down (mm)
//   page_check print D1 D2 L PAPER MARGIN OUT.pdf
//       the desktop's one-page print of the entries, as the core's printer
//       draws it inside the margin of the landscape paper: the page that
//       shows the checks right before they judge the browser's

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/documents/pdf_document.h"
#include "core/exporter/paper_sizes.h"
#include "core/geometry/transition.h"
#include "core/printing/pattern_print.h"
#include "core/printing/surface_printer.h"
#include "core/sheets/pattern_outline.h"
#include "core/sheets/sheet_painter.h"
#include "core/sheets/tiled_pattern.h"
#include "sheet_check/colour_page.h"
#include "sheet_check/sheet_assembly.h"

using namespace quillmere;
using namespace quillmere::testing;

namespace {

constexpr double kQuarterTurn = 3.14159265358979 / 2;

int failures = 0;

void Fail(const std::string& what) {
    std::cout << "FAIL: " << what << "\n";
    ++failures;
}

bool IsInk(const ColourPage& page, int x, int y) { return page.Valid(x, y) && page.At(x, y).Grey() < 128; }

struct Dot {
    double X = 0, Y = 0;
};

Dot PointAt(Dot centre, double angle, double distance) {
    return {centre.X + distance * std::cos(angle), centre.Y - distance * std::sin(angle)};
}

// The middles of the runs of ink going out from the centre at the angle.
std::vector<double> InkAlongRay(const ColourPage& page, Dot centre, double angle, double from, double to) {
    std::vector<double> middles;
    double runStart = -1;
    constexpr double kStep = 0.25;
    for (double d = from; d <= to; d += kStep) {
        const Dot p = PointAt(centre, angle, d);
        const bool ink = IsInk(page, int(std::floor(p.X)), int(std::floor(p.Y)));
        if (ink && runStart < 0) runStart = d;
        if (!ink && runStart >= 0) {
            middles.push_back((runStart + d - kStep) / 2);
            runStart = -1;
        }
    }
    if (runStart >= 0) middles.push_back((runStart + to) / 2);
    return middles;
}

std::string Describe(const std::vector<double>& values) {
    std::ostringstream text;
    text << "[";
    for (std::size_t i = 0; i < values.size(); ++i) text << (i ? ", " : "") << values[i];
    return text.str() + "]";
}

std::optional<ColourPage> ReadPage(const char* file) {
    std::vector<ColourPage> pages = ColourPage::ReadPpmPages(file);
    if (pages.empty()) {
        Fail(std::string("not a PPM page: ") + file);
        return std::nullopt;
    }
    return pages.front();
}

std::optional<TransitionResult> Transition(const char* d1, const char* d2, const char* l) {
    const TransitionOutcome outcome = ComputeTransition(std::atof(d1), std::atof(d2), std::atof(l));
    if (!outcome) {
        Fail("the entries give no pattern");
        return std::nullopt;
    }
    return *outcome;
}

// As the Linux page checks measure a printed pattern: the outer arc's top
// 0.1 in below the printable top and centred across it, r1 and r2 within a
// dot along two rays, the tab a quarter inch wide at the mean radius.
int CheckPattern(char** argument) {
    const std::optional<ColourPage> page = ReadPage(argument[0]);
    const double dpi = std::atof(argument[1]);
    const std::optional<TransitionResult> transition = Transition(argument[2], argument[3], argument[4]);
    const double margin = std::atof(argument[5]) * dpi;
    if (!page || !transition) return 1;
    const double theta = transition->Theta, r1 = transition->R1Shown, r2 = transition->R2Shown;
    const double left = margin, top = margin, width = page->Width() - 2 * margin;
    const Dot centre{left + width / 2, top + (r2 + 0.1) * dpi};

    int topRow = -1;
    for (int y = 0; y < page->Height() && topRow < 0; ++y)
        for (int x = 0; x < page->Width() && topRow < 0; ++x)
            if (IsInk(*page, x, y)) topRow = y;
    if (topRow < 0) {
        Fail("no ink on the page");
        return 1;
    }
    const double expectedTop = top + 0.1 * dpi;
    if (std::fabs(topRow + 0.5 - expectedTop) > 1.0)
        Fail("top row " + std::to_string(topRow) + ", expected " + std::to_string(expectedTop));
    double sum = 0;
    int count = 0;
    for (int x = 0; x < page->Width(); ++x)
        if (IsInk(*page, x, topRow)) sum += x + 0.5, ++count;
    if (std::fabs(sum / count - centre.X) > 1.0)
        Fail("top middle " + std::to_string(sum / count) + ", expected " + std::to_string(centre.X));

    for (double angle : {kQuarterTurn, kQuarterTurn - theta / 4}) {
        const std::vector<double> ink = InkAlongRay(*page, centre, angle, 2, (r2 + 0.05) * dpi);
        std::vector<double> expected;
        if (r1 > 0) expected.push_back(r1 * dpi);
        expected.push_back(r2 * dpi);
        bool same = ink.size() == expected.size();
        for (std::size_t i = 0; same && i < ink.size(); ++i) same = std::fabs(ink[i] - expected[i]) <= 1.0;
        if (!same)
            Fail("ink along the ray at " + std::to_string(angle) + " rad: " + Describe(ink) + " dots, expected " +
                 Describe(expected));
    }

    const double sharedEdge = kQuarterTurn + theta / 2;
    const Dot onEdge = PointAt(centre, sharedEdge, (r1 + r2) / 2 * dpi);
    const Dot across{-std::sin(sharedEdge), -std::cos(sharedEdge)};
    // To the middle of the tab's line: the browser draws its lines a few
    // dots wide where a printer's PDF has hairlines.
    double inkFrom = -1, tabWidth = -1;
    for (double d = 3; d <= 0.5 * dpi && tabWidth < 0; d += 0.25) {
        const Dot p{onEdge.X + across.X * d, onEdge.Y + across.Y * d};
        const bool ink = IsInk(*page, int(std::floor(p.X)), int(std::floor(p.Y)));
        if (ink && inkFrom < 0) inkFrom = d;
        if (!ink && inkFrom >= 0) tabWidth = (inkFrom + d - 0.25) / 2;
    }
    if (std::fabs(tabWidth - 0.25 * dpi) > 1.5)
        Fail("tab " + std::to_string(tabWidth) + " dots wide, expected " + std::to_string(0.25 * dpi));
    if (failures == 0)
        std::cout << "pattern r1 " << r1 << " in, r2 " << r2 << " in, theta " << theta << " rad: as printed\n";
    return failures ? 1 : 0;
}

std::optional<Paper> PaperNamed(const char* name) {
    std::optional<Paper> paper = PaperFromName(name);
    if (!paper) Fail(std::string("no paper named ") + name);
    return paper;
}

// The sheets as the core tiles the pattern on the paper inside the margin:
// the map first, then each printed sheet, put together by their crosses.
int CheckTiles(int count, char** argument) {
    const double dpi = std::atof(argument[0]);
    const std::optional<TransitionResult> transition = Transition(argument[1], argument[2], argument[3]);
    const std::optional<Paper> paper = PaperNamed(argument[4]);
    if (!transition || !paper) return 1;
    // As the window's Print tiles: the page's margin, but at least the
    // sheets' own.
    SheetOptions options;
    options.MarginInches = std::max(std::atof(argument[5]), kSheetMarginInches);
    const Size inches = PaperSizeInches(*paper);
    const TiledPattern tiles(MakePatternOutline(transition->Theta, transition->R1Shown, transition->R2Shown, 1), inches,
                             options, std::nullopt);
    std::vector<ColourPage> pages;
    for (int i = 6; i < count; ++i) {
        std::vector<ColourPage> read = ColourPage::ReadPpmPages(argument[i]);
        if (read.empty()) return Fail(std::string("not a PPM page: ") + argument[i]), 1;
        for (ColourPage& page : read) pages.push_back(std::move(page));
    }
    if (int(pages.size()) != tiles.PageCount()) {
        Fail(std::to_string(pages.size()) + " pages, expected " + std::to_string(tiles.PageCount()) + " (the map and " +
             std::to_string(tiles.PrintedSheets().size()) + " sheets)");
        return 1;
    }
    std::vector<const ColourPage*> sheets;
    for (std::size_t k = tiles.WithMap() ? 1 : 0; k < pages.size(); ++k) sheets.push_back(&pages[k]);
    const Assembly assembly = AssemblePlannedSheets(tiles.Plan(), sheets, dpi);
    if (!assembly.Failure.empty()) return Fail(assembly.Failure), 1;
    if (const char* folder = std::getenv("QUILLMERE_TEST_OUTPUT_DIR"))
        assembly.Table.WritePpm(std::string(folder) + "/web-assembled-" + argument[1] + "-" + argument[2] + "-" +
                                argument[3] + "-" + argument[4] + ".ppm");
    const CutLineCheck check = CheckPlannedCutLine(assembly, tiles.Plan(), tiles.Outline().Pieces[0].Cut(), dpi);
    if (check.Broken > 0) {
        Fail(std::to_string(check.Broken) + " of " + std::to_string(check.Samples) +
             " points of the cut line without ink, the first at (" + std::to_string(check.FirstBreak.X) + ", " +
             std::to_string(check.FirstBreak.Y) + ") on the table");
        return 1;
    }
    std::cout << sheets.size() << " sheets assembled, the cut line unbroken over " << check.Samples << " points\n";
    return 0;
}

int InkBoxOf(char** argument) {
    const std::optional<ColourPage> page = ReadPage(argument[0]);
    if (!page) return 1;
    int left = page->Width(), top = page->Height(), right = -1, bottom = -1;
    for (int y = 0; y < page->Height(); ++y)
        for (int x = 0; x < page->Width(); ++x)
            if (IsInk(*page, x, y))
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
    if (right < 0) return Fail("no ink on the page"), 1;
    std::cout << left << " " << top << " " << right - left + 1 << " " << bottom - top + 1 << "\n";
    return 0;
}

int BarsOf(char** argument) {
    const std::optional<Paper> paper = PaperNamed(argument[0]);
    if (!paper) return 1;
    const Size inches = PaperSizeInches(*paper);
    const CalibrationBars bars = CalibrationBarsFor(inches, 1, 1);
    std::cout << bars.AcrossMm << " " << bars.DownMm << "\n";
    return 0;
}

// A landscape page of the paper with the margin on every side, drawn
// into a PDF.
class MarginPdfTarget : public PrintTarget {
public:
    MarginPdfTarget(Size paperInches, double marginInches) : paper_(paperInches), margin_(marginInches) {}
    std::optional<TargetPage> PreparePage(bool landscape, std::string&) override {
        landscape_ = landscape;
        const Size page = landscape ? paper_.Turned() : paper_;
        const double margin = margin_ * kPdfDotsPerInch;
        return TargetPage{
            kPdfDotsPerInch,
            kPdfDotsPerInch,
            {{margin, margin}, {page.Width * kPdfDotsPerInch - 2 * margin, page.Height * kPdfDotsPerInch - 2 * margin}},
            {}};
    }
    DrawingSurface* Begin(std::string&) override {
        writer_.emplace(kPatternJobTitle);
        return &writer_->BeginPage(landscape_ ? paper_.Turned() : paper_);
    }
    PrintOutcome End() override {
        bytes_ = writer_->Finish();
        return {};
    }
    const std::string& Bytes() const { return bytes_; }

private:
    Size paper_;
    double margin_;
    bool landscape_ = true;
    std::optional<PdfWriter> writer_;
    std::string bytes_;
};

int PrintFixture(char** argument) {
    const std::optional<TransitionResult> transition = Transition(argument[0], argument[1], argument[2]);
    const std::optional<Paper> paper = PaperNamed(argument[3]);
    if (!transition || !paper) return 1;
    const Size inches = PaperSizeInches(*paper);
    MarginPdfTarget target(inches, std::atof(argument[4]));
    {
        SurfacePrinter printer(target);
        PrintPattern(printer, ReadShownPattern(transition->Theta, transition->R1Text, transition->R2Text));
    }
    std::FILE* out = std::fopen(argument[5], "wb");
    if (!out || std::fwrite(target.Bytes().data(), 1, target.Bytes().size(), out) != target.Bytes().size())
        return Fail(std::string("cannot write ") + argument[5]), 1;
    return std::fclose(out) == 0 ? 0 : 1;
}

}  // namespace

int main(int count, char** argument) {
    const std::string command = count > 1 ? argument[1] : "";
    if (command == "pattern" && count == 8) return CheckPattern(argument + 2);
    if (command == "tiles" && count >= 9) return CheckTiles(count - 2, argument + 2);
    if (command == "inkbox" && count == 3) return InkBoxOf(argument + 2);
    if (command == "bars" && count == 3) return BarsOf(argument + 2);
    if (command == "print" && count == 8) return PrintFixture(argument + 2);
    std::cerr << "usage: page_check pattern PAGE.ppm DPI D1 D2 L MARGIN | tiles DPI D1 D2 L PAPER MARGIN PAGE.ppm... "
                 "| inkbox PAGE.ppm | bars PAPER\n";
    return 2;
}
