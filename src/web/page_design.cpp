/*
 * Builds the one JSON object that the page's script lays the page out from: both window designs
 * with their controls, the page's own controls, the named papers, the picture names, the button
 * captions, the default margin and the web site. Small switch helpers turn each enum into a string
 * key. Every text goes through JsonString, so quotes and control characters are escaped.
 * PageHasControl checks a name against the same three sources of controls that the JSON lists, so
 * a name is accepted exactly when the page was given a control of that name.
 */
#include "web/page_design.h"

#include "core/about/about_texts.h"
#include "core/exporter/paper_sizes.h"
#include "core/forms/about_design.h"
#include "core/forms/form1_design.h"
#include "core/page/page_texts.h"
#include "quillmere/build_info.h"
#include "web/json_text.h"

namespace quillmere::web_edition {
namespace {

// Each name below is a key that the script matches on. The return after each switch is reached
// only by a value outside the listed cases, and it still gives a known key.
const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "label";
        case ControlKind::TextBox:
            return "textbox";
        case ControlKind::CommandButton:
            return "button";
        case ControlKind::PictureBox:
            return "picture";
        case ControlKind::Line:
            return "line";
    }
    return "label";
}

// An empty key stands for a control that shows no picture.
const char* PictureKey(Picture picture) {
    switch (picture) {
        case Picture::None:
            return "";
        case Picture::SideView:
            return "sideView";
        case Picture::FlatPattern:
            return "flatPattern";
        case Picture::RocketIcon:
            return "rocket";
    }
    return "";
}

const char* SizingName(Sizing sizing) {
    switch (sizing) {
        case Sizing::Fixed:
            return "fixed";
        case Sizing::ToText:
            return "toText";
        case Sizing::ToTextCentred:
            return "toTextCentred";
        case Sizing::ToPicture:
            return "toPicture";
    }
    return "fixed";
}

const char* ColourName(ColourRole role) {
    switch (role) {
        case ColourRole::Default:
            return "default";
        case ColourRole::ButtonFace:
            return "buttonFace";
        case ColourRole::WindowBack:
            return "windowBack";
        case ColourRole::Fixed:
            return "fixed";
    }
    return "default";
}

// A quoted CSS colour string: red 255, green 128, blue 0 gives "rgb(255,128,0)", quote marks
// included.
std::string RgbText(const Colour& rgb) {
    return "\"rgb(" + std::to_string(rgb.Red) + "," + std::to_string(rgb.Green) + "," + std::to_string(rgb.Blue) +
           ")\"";
}

// Up to ten significant digits in %g form. 8.25 gives "8.25" and 12.0 gives "12" with no point.
// Very large or very small values take an exponent, such as 1e-11.
std::string Number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

std::string ControlJson(const ControlDesign& c) {
    std::string out = "{\"name\":" + JsonString(c.Name.Text()) + ",\"kind\":\"" + KindName(c.Kind) + "\"";
    // A symbol face's letter is shown as the Greek letter it stands for.
    out += ",\"caption\":" + JsonString(c.Font.SymbolCharset && !c.SymbolStandIn.empty() ? c.SymbolStandIn : c.Caption);
    out += ",\"left\":" + std::to_string(c.Left) + ",\"top\":" + std::to_string(c.Top);
    out += ",\"width\":" + std::to_string(c.Width) + ",\"height\":" + std::to_string(c.Height);
    out += ",\"font\":{\"points\":" + Number(c.Font.Points) + ",\"bold\":" + (c.Font.Bold ? "true" : "false") +
           ",\"underline\":" + (c.Font.Underline ? "true" : "false") + "}";
    out += ",\"sizing\":\"" + std::string(SizingName(c.Size)) + "\"";
    out += ",\"accessibleName\":" + JsonString(c.AccessibleName);
    out += ",\"border\":" + std::string(c.SingleLineBorder ? "true" : "false");
    out += ",\"wrap\":" + std::string(c.WordWrap ? "true" : "false");
    out += ",\"enabled\":" + std::string(c.Enabled ? "true" : "false");
    out += ",\"tabStop\":" + std::string(c.TabStop ? "true" : "false");
    out += ",\"background\":\"" + std::string(ColourName(c.Background)) +
           "\",\"backgroundRgb\":" + RgbText(c.BackgroundRgb);
    out += ",\"foreground\":\"" + std::string(ColourName(c.Foreground)) +
           "\",\"foregroundRgb\":" + RgbText(c.ForegroundRgb);
    // A control without a picture still gets the field, with the empty key.
    out += ",\"picture\":\"" + std::string(PictureKey(c.Shows)) + "\"";
    out += ",\"index\":" + std::to_string(c.Index) + ",\"lineWidth\":" + std::to_string(c.LineWidthPixels);
    // Only PointingHand is told apart; any other pointer is written as false.
    out += ",\"pointingHand\":" + std::string(c.MousePointer == Pointer::PointingHand ? "true" : "false");
    return out + "}";
}

// The controls array keeps the order of form.Controls. The first flag puts a comma before every
// control except the first, so a form with no controls gives "controls":[].
std::string FormJson(const FormDesign& form) {
    std::string out = "{\"name\":" + JsonString(form.Name.Text()) + ",\"width\":" + std::to_string(form.ClientWidth) +
                      ",\"height\":" + std::to_string(form.ClientHeight) +
                      ",\"firstFocus\":" + JsonString(form.FirstFocus.Text()) +
                      ",\"defaultButton\":" + JsonString(form.DefaultButton.Text()) +
                      ",\"cancelButton\":" + JsonString(form.CancelButton.Text()) + ",\"controls\":[";
    bool first = true;
    for (const ControlDesign& control : form.Controls) {
        out += (first ? "" : ",") + ControlJson(control);
        first = false;
    }
    return out + "]}";
}

const char* PageKindName(PageControl::Kind kind) {
    switch (kind) {
        case PageControl::Kind::Heading:
            return "heading";
        case PageControl::Kind::Choice:
            return "choice";
        case PageControl::Kind::TextBox:
            return "textbox";
        case PageControl::Kind::Button:
            return "button";
        case PageControl::Kind::Output:
            return "output";
    }
    return "button";
}

}  // namespace

// Each paper carries both its Name and its PaperShownName. pictureNames is an object keyed by
// control name rather than an array.
std::string PageDesignJson() {
    std::string out = "{\"title\":" + JsonString(build_info::kTitle) +
                      ",\"description\":" + JsonString(kPageDescription) + ",\"form1\":" + FormJson(Form1Design()) +
                      ",\"about\":" + FormJson(AboutDesign());
    out += ",\"pageControls\":[";
    bool first = true;
    for (const PageControl& control : PageControls()) {
        out += std::string(first ? "" : ",") + "{\"id\":" + JsonString(control.Id.Text()) + ",\"kind\":\"" +
               PageKindName(control.Is) + "\",\"caption\":" + JsonString(control.Caption) +
               ",\"accessibleName\":" + JsonString(control.AccessibleName) + "}";
        first = false;
    }
    out += "],\"papers\":[";
    // first is reset for each list, so every list starts without a comma.
    first = true;
    for (const Paper& paper : NamedPapers()) {
        out += std::string(first ? "" : ",") + "{\"name\":" + JsonString(paper.Name) +
               ",\"shown\":" + JsonString(PaperShownName(paper)) + "}";
        first = false;
    }
    out += "],\"pictureNames\":{";
    first = true;
    for (const PictureName& picture : PictureNames()) {
        out += std::string(first ? "" : ",") + JsonString(picture.Control.Text()) + ":" + JsonString(picture.Name);
        first = false;
    }
    out += "},\"buttons\":{\"ok\":" + JsonString(kOkButton) + ",\"yes\":" + JsonString(kYesButton) +
           ",\"no\":" + JsonString(kNoButton) + "}";
    out += ",\"defaultMargin\":" + Number(kDefaultPageMarginInches);
    out += ",\"webSite\":" + JsonString(WebSiteUrl()) + "}";
    return out;
}

// A name counts if either window design has it or if any page control's Id equals it. Nothing is
// cached, so the lookup runs on every call.
bool PageHasControl(ControlName name) {
    if (HasControl(Form1Design(), name) || HasControl(AboutDesign(), name)) return true;
    for (const PageControl& control : PageControls())
        if (control.Id == name) return true;
    return false;
}

// PageView calls this before it reads or sets a control. An unknown name therefore fails at once
// with UnknownControl naming the page, instead of reaching the script.
void RequirePageControl(ControlName name) {
    if (!PageHasControl(name)) throw UnknownControl("the page", name);
}

}  // namespace quillmere::web_edition
