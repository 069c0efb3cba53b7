// Any text as the exporter's --paper and as its --roll. An accepted paper or
// roll is positive, finite and within the largest page, leaves room for a
// pattern, and reads back as the same size: from the name it is given in the
// output, from its size written in millimetres or inches, and as the page
// size that the PDF and the print queue are given.
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <QPageSize>
#include <QSizeF>

#include "fuzz_checks.h"
#include "core/geometry/number_text.h"
#include "core/printing/drawing_limits.h"
#include "core/exporter/export_arguments.h"
#include "linux/exporter/paper.h"
#include "core/sheets/sheet_layout.h"

namespace {

using quillmere::IsPageSide;
using quillmere::NumberToText;
using quillmere::ParseLeadingNumber;

quillmere::ParsedArguments ParseWith(const char* option, const std::string& value) {
    return quillmere::ParseExportArguments({"1", "2", "2", "-o", "pattern.pdf", option, value},
                                           quillmere::ExporterEdition::Linux);
}

// The same length, read back from the 15 digits that NumberToText writes.
bool SameWritten(double read, double length) { return std::fabs(read - length) <= 1e-13 * length; }

void CheckPaper(const std::string& text) {
    const quillmere::ParsedArguments parsed = ParseWith("--paper", text);
    if (!parsed.Request) {
        FUZZ_CHECK(!parsed.Error.empty());
        return;
    }
    const quillmere::Paper paper = *parsed.Request->PaperChoice;
    const quillmere::Size inches = quillmere::PaperSizeInches(paper);
    FUZZ_CHECK(paper.WidthMm > 0 && paper.HeightMm > 0);
    FUZZ_CHECK(IsPageSide(inches.Width) && IsPageSide(inches.Height));
    FUZZ_CHECK(quillmere::PaperHoldsSheets(inches, quillmere::SheetOptions{}));

    // By its own name, as the output gives it.
    FUZZ_CHECK(quillmere::PaperFromName(paper.Name) == paper);
    // Written as a size of the user's own, in millimetres and in inches.
    for (const auto& [unit, perUnit] : {std::pair{"mm", 1.0}, std::pair{"in", 25.4}}) {
        const std::string written =
            NumberToText(paper.WidthMm / perUnit) + "x" + NumberToText(paper.HeightMm / perUnit) + unit;
        const std::optional<quillmere::Paper> again = quillmere::PaperFromName(written);
        FUZZ_CHECK(again);
        FUZZ_CHECK(SameWritten(again->WidthMm, paper.WidthMm) || std::fabs(again->WidthMm - paper.WidthMm) < 1e-9);
        FUZZ_CHECK(SameWritten(again->HeightMm, paper.HeightMm) || std::fabs(again->HeightMm - paper.HeightMm) < 1e-9);
    }
    // The page size the document is made on: the same paper, to a hair for
    // a size of the user's own, within a point for one that Qt knows by
    // name (its table and its matching keep whole points).
    const QPageSize page = quillmere::linux_edition::PageSizeOf(paper);
    FUZZ_CHECK(page.isValid());
    const QSizeF points = page.size(QPageSize::Point);
    const double tolerance = page.id() != QPageSize::Custom ? 1.0 : 1e-9 * std::max(points.width(), points.height());
    FUZZ_CHECK(std::fabs(points.width() - inches.Width * 72) <= tolerance);
    FUZZ_CHECK(std::fabs(points.height() - inches.Height * 72) <= tolerance);
}

void CheckRoll(const std::string& text) {
    const quillmere::ParsedArguments parsed = ParseWith("--roll", text);
    if (!parsed.Request) {
        FUZZ_CHECK(!parsed.Error.empty());
        return;
    }
    const double width = *parsed.Request->RollInches;
    FUZZ_CHECK(IsPageSide(width));
    FUZZ_CHECK(width - quillmere::SheetBorders(quillmere::SheetOptions{}).Width >= quillmere::kSmallestFrameInches);

    // By the name the output gives it, and written in inches.
    const quillmere::ParsedArguments byName = ParseWith("--roll", parsed.Request->RollName);
    FUZZ_CHECK(byName.Request && *byName.Request->RollInches == width);
    const quillmere::ParsedArguments written = ParseWith("--roll", NumberToText(width) + "in");
    FUZZ_CHECK(written.Request && SameWritten(*written.Request->RollInches, width));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckPaper(text);
    CheckRoll(text);
    return 0;
}
