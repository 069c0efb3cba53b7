#pragma once

// The texts of the web edition's page beyond the two windows' designs: the
// buttons of its message boxes, and the controls that only the page has,
// for the paper, the margin, the files to download and the printer's
// scale. UTF-8.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/exporter/paper_sizes.h"
#include "core/forms/control_names.h"
#include "core/printing/printer_scale.h"

namespace quillmere {

// A control that the page adds beside Form1's, in the order the page shows
// them (which is their tab order): its element's id, its kind, its caption
// and the name a screen reader gives it.
struct PageControl {
    enum class Kind { Heading, Choice, TextBox, Button, Output };
    ControlName Id;
    Kind Is = Kind::Button;
    std::string_view Caption;
    std::string_view AccessibleName;
};

std::span<const PageControl> PageControls();

// What a screen reader calls a picture box that takes the focus, and the
// rocket; the windows' designs name only their fields.
struct PictureName {
    ControlName Control;
    std::string_view Name;
};
std::span<const PictureName> PictureNames();

// The buttons of the page's message boxes and questions.
inline constexpr std::string_view kOkButton = "OK";
inline constexpr std::string_view kYesButton = "Yes";
inline constexpr std::string_view kNoButton = "No";

// The page's document title, the window's caption.
inline constexpr std::string_view kPageDescription = "Flat patterns for conical model-rocket transitions";

// The name the browser's printer goes by among the remembered scales: the
// page never learns which printer the browser prints on.
inline constexpr const char* kBrowserPrinterName = "browser";

// The margin, in inches, that the page keeps on every side of a sheet:
// the browser does not tell a page its printer's margins.
inline constexpr double kDefaultPageMarginInches = 0.25;

// A paper as the questions name it: "Letter" for "letter", "A4" for "a4".
std::string PaperShownName(const Paper& paper);

// The paper the page starts with for the browser's language (a BCP 47 tag,
// "en-US"): Letter where the locale uses it, else A4.
Paper PaperForLanguage(std::string_view language);

// "Printer scale: 1.0101 across the paper, 0.99415 along it", or that none
// is remembered.
std::string ScaleShownText(const std::optional<PrinterScale>& scale);

}  // namespace quillmere
