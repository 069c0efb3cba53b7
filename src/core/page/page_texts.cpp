/*
 * Holds the page's own controls and picture names as constant arrays handed out as spans, and
 * turns papers, browser languages and printer scales into the texts the page shows.
 * PaperForLanguage picks Letter or A4 from the region subtag of a language tag. PaperShownName
 * capitalises a paper's stored name. ScaleShownText describes a remembered scale, or says that
 * none is remembered.
 */
#include "core/page/page_texts.h"

#include <algorithm>
#include <array>

#include "core/geometry/number_text.h"

namespace quillmere {
namespace {

using Kind = PageControl::Kind;

// The headings have an empty accessible name and the output has an empty caption, so callers
// cannot count on both texts being filled.
constexpr std::array kPageControls{
    PageControl{PageNames::printHeading, Kind::Heading, "Print and save", ""},
    PageControl{PageNames::paper, Kind::Choice, "Paper", "Paper"},
    PageControl{PageNames::margin, Kind::TextBox, "Margin (in)", "Margin in inches"},
    PageControl{PageNames::savePdf, Kind::Button, "Save PDF", "Save the pattern as transition.pdf"},
    PageControl{PageNames::saveSvg, Kind::Button, "Save SVG", "Save the pattern as transition.svg"},
    PageControl{PageNames::saveDxf, Kind::Button, "Save DXF", "Save the pattern as transition.dxf"},
    PageControl{PageNames::scaleHeading, Kind::Heading, "Printer's scale", ""},
    PageControl{PageNames::calibrate, Kind::Button, "Print calibration sheet", "Print the calibration sheet"},
    PageControl{PageNames::measuredAcross, Kind::TextBox, "Bar across measures (mm)",
                "Bar across measures, in millimetres"},
    PageControl{PageNames::measuredDown, Kind::TextBox, "Bar down measures (mm)", "Bar down measures, in millimetres"},
    PageControl{PageNames::rememberScale, Kind::Button, "Remember scale", "Remember the printer's scale"},
    PageControl{PageNames::scaleShown, Kind::Output, "", "Printer's scale"},
    PageControl{PageNames::forgetScale, Kind::Button, "Forget scale", "Forget the printer's scale"},
};

constexpr std::array kPictureNames{
    PictureName{Form1Names::Picture1,
                "Side view: the tubes D1 and D2, the step Y, the length L and the cone angle \u03C6"},
    PictureName{Form1Names::Picture2, "Flat pattern: the radii r1 and r2, the sector angle \u03B8 and the glue tab"},
    PictureName{AboutNames::picIcon, "Quillmere's rocket"},
};

}  // namespace

// The spans view static arrays, so they stay valid for the whole run of the program.
std::span<const PageControl> PageControls() { return kPageControls; }

std::span<const PictureName> PictureNames() { return kPictureNames; }

std::string PaperShownName(const Paper& paper) {
    std::string name = paper.Name;
    // A name whose second character is a digit, as "a4", is upper-cased throughout ("A4"); any
    // other name only at its first letter, so "letter" becomes "Letter".
    const bool letterAndDigits = name.size() > 1 && name[1] >= '0' && name[1] <= '9';
    for (std::size_t i = 0; i < name.size(); ++i) {
        if ((i == 0 || letterAndDigits) && name[i] >= 'a' && name[i] <= 'z')
            name[i] = static_cast<char>(name[i] - 'a' + 'A');
    }
    return name;
}

Paper PaperForLanguage(std::string_view language) {
    // The regions whose paper is Letter, as the C library's LC_PAPER has
    // it: the United States, Canada, Mexico, Chile, Colombia, Costa Rica,
    // Guatemala, Panama, the Philippines, Puerto Rico, Venezuela and more.
    static constexpr std::string_view kLetterRegions[] = {"US", "CA", "MX", "CL", "CO", "CR", "GT", "PA",
                                                          "PH", "PR", "VE", "NI", "SV", "DO", "BZ"};
    std::string_view region;
    // Walks the subtags split at '-' or '_'. The region is the first two-letter subtag after the
    // first one, so "en-US" gives "US" and "zh_Hant_TW" gives "TW". With no such subtag the region
    // stays empty, and the paper is A4.
    for (std::size_t start = 0; start < language.size();) {
        const std::size_t end = std::min(language.find_first_of("-_", start), language.size());
        const std::string_view part = language.substr(start, end - start);
        if (start > 0 && part.size() == 2) {
            region = part;
            break;
        }
        start = end + 1;
    }
    // Only ASCII letters are upper-cased, so "en-us" matches "US" as well.
    std::string upper(region);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    for (const std::string_view letter : kLetterRegions) {
        if (upper == letter) return Paper::Letter();
    }
    return Paper::A4();
}

std::string ScaleShownText(const std::optional<PrinterScale>& scale) {
    if (!scale) return "Printer scale: none remembered, printed as drawn";
    return "Printer scale: " + NumberToText(scale->X) + " across the paper, " + NumberToText(scale->Y) + " along it";
}

}  // namespace quillmere
