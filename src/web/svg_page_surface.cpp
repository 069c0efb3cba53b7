/*
 * Writes the core's drawing calls as the text of one SVG page. The constructor opens an svg
 * element sized in inches, with a viewBox in dots, so every coordinate the core passes is a dot.
 * Each stroke, fill or text call appends one element built from the current pen and font size.
 * Clips open g groups, which Save and Restore count per level on the State stack, and Finish
 * closes every open group before closing the document, so it comes last. Text widths come from the
 * core's Helvetica metrics, not from the browser's font.
 */
#include "web/svg_page_surface.h"

#include <cstdint>

#include "core/documents/helvetica_metrics.h"
#include "core/documents/svg_document.h"

namespace quillmere::web_edition {
namespace {

// A hairline is one device dot. The browser keeps a line's width in the
// PDF it prints: one far thinner than any dot is drawn, as a printer's
// hairline is, one dot wide at whatever resolution the page is rendered.
constexpr double kHairlinePoints = 0.05;

std::string Number(double value) { return SvgNumber(value); }

std::string ColourText(const Colour& colour) {
    return "rgb(" + std::to_string(colour.Red) + "," + std::to_string(colour.Green) + "," +
           std::to_string(colour.Blue) + ")";
}

// Each element becomes SVG path syntax, separated by single spaces: a move to (1,2), a line to
// (3,4) and a close give "M 1 2 L 3 4 Z", with the numbers as SvgNumber writes them.
std::string PathData(const FigurePath& path) {
    std::string d;
    for (const PathElement& element : path.Elements()) {
        if (!d.empty()) d += ' ';
        switch (element.Is) {
            case PathElement::Kind::Move:
                d += "M " + Number(element.To.X) + " " + Number(element.To.Y);
                break;
            case PathElement::Kind::Line:
                d += "L " + Number(element.To.X) + " " + Number(element.To.Y);
                break;
            case PathElement::Kind::Cubic:
                d += "C " + Number(element.Control1.X) + " " + Number(element.Control1.Y) + " " +
                     Number(element.Control2.X) + " " + Number(element.Control2.Y) + " " + Number(element.To.X) + " " +
                     Number(element.To.Y);
                break;
            case PathElement::Kind::Close:
                d += "Z";
                break;
        }
    }
    return d;
}

// UTF-8 to the characters of SVG's text, markup escaped.
std::string Escaped(std::string_view text) {
    // Works byte by byte, so UTF-8 sequences pass through unchanged, because none of their bytes
    // equals one of the four escaped characters.
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The code points of UTF-8 text; a broken sequence reads as U+FFFD.
std::u32string CodePoints(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        // The lead byte sets the length: 110xxxxx gives two bytes, 1110xxxx three and 11110xxx
        // four; a continuation byte or any other lead gives 0.
        const int length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        // A bad lead byte, or a sequence cut off by the end of the text, yields U+FFFD and skips
        // only that one byte, so decoding resumes at the next byte.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits: for two bytes, 0x7F >> 2 is 0x1F. Example: C3 A9
        // gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        char32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<std::uint8_t>(text[i + k]) & 0x3F);
        out += code;
        i += static_cast<std::size_t>(length);
    }
    return out;
}

}  // namespace

SvgPageSurface::SvgPageSurface(Size pageInches, double dotsPerInch) : dotsPerInch_(dotsPerInch) {
    svg_ = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(pageInches.Width) + "in\" height=\"" +
           Number(pageInches.Height) + "in\" viewBox=\"0 0 " + Number(pageInches.Width * dotsPerInch) + " " +
           Number(pageInches.Height * dotsPerInch) + "\">\n";
}

void SvgPageSurface::SetPen(const Pen& pen) { state_.CurrentPen = pen; }

std::string SvgPageSurface::StrokeAttributes() const {
    const Pen& pen = state_.CurrentPen;
    // A zero or negative pen width draws a hairline of 0.05 point converted to dots, which is 0.05
    // at 72 dots per inch.
    const double width = pen.WidthDots > 0 ? pen.WidthDots : kHairlinePoints * dotsPerInch_ / 72;
    std::string attributes = " fill=\"none\" stroke=\"" + ColourText(pen.Ink) + "\" stroke-width=\"" + Number(width) +
                             "\" stroke-linecap=\"butt\" stroke-linejoin=\"miter\"";
    if (!pen.DashDots.empty()) {
        attributes += " stroke-dasharray=\"";
        // Dash lengths are space-separated, in the same dots as the coordinates.
        for (std::size_t i = 0; i < pen.DashDots.size(); ++i) attributes += (i ? " " : "") + Number(pen.DashDots[i]);
        attributes += "\"";
    }
    return attributes;
}

void SvgPageSurface::StrokePath(const FigurePath& path) {
    // An empty path writes nothing, so no element with an empty d attribute appears.
    if (path.IsEmpty()) return;
    svg_ += "<path d=\"" + PathData(path) + "\"" + StrokeAttributes() + "/>\n";
}

void SvgPageSurface::StrokeLine(const Line& line) {
    svg_ += "<line x1=\"" + Number(line.From.X) + "\" y1=\"" + Number(line.From.Y) + "\" x2=\"" + Number(line.To.X) +
            "\" y2=\"" + Number(line.To.Y) + "\"" + StrokeAttributes() + "/>\n";
}

void SvgPageSurface::FillPath(const FigurePath& path, const Colour& colour) {
    if (path.IsEmpty()) return;
    // Even-odd filling, so an inner subpath inside an outer one leaves a hole.
    svg_ += "<path d=\"" + PathData(path) + "\" fill=\"" + ColourText(colour) +
            "\" fill-rule=\"evenodd\" stroke=\"none\"/>\n";
}

void SvgPageSurface::SetFontPoints(double points) { state_.FontPoints = points; }

FontMetrics SvgPageSurface::Metrics() const {
    // The core's Helvetica metrics are in thousandths of an em; at 10 points and 72 dots per inch
    // the em is 10 dots, so a value of 700 gives 7 dots.
    const double em = state_.FontPoints * dotsPerInch_ / 72;
    return {kHelveticaAscent * em / 1000, kHelveticaDescent * em / 1000,
            (kHelveticaAscent + kHelveticaDescent) * em / 1000};
}

double SvgPageSurface::Advance(std::string_view text) const {
    int thousandths = 0;
    // Sums each code point's glyph width in thousandths of an em, then scales once: 1500
    // thousandths at 10 points and 72 dots per inch is 15 dots.
    for (const char32_t c : CodePoints(text)) thousandths += BaseFontGlyphFor(c).Width;
    return thousandths * state_.FontPoints * dotsPerInch_ / 72 / 1000;
}

// The fill uses the pen's ink, so text takes the colour set by the last SetPen.
void SvgPageSurface::DrawTextAt(Point baseline, std::string_view text) {
    svg_ += "<text x=\"" + Number(baseline.X) + "\" y=\"" + Number(baseline.Y) +
            "\" font-family=\"Helvetica, Arial, 'Liberation Sans', sans-serif\" font-size=\"" +
            Number(state_.FontPoints * dotsPerInch_ / 72) + "\" fill=\"" + ColourText(state_.CurrentPen.Ink) + "\">" +
            Escaped(text) + "</text>\n";
}

void SvgPageSurface::ClipRect(const Rect& box) {
    // Each clip gets a fresh id from a counter that only grows (clip1, clip2 and so on), so ids do
    // not repeat within a page.
    const std::string id = "clip" + std::to_string(++clips_);
    svg_ += "<clipPath id=\"" + id + "\"><rect x=\"" + Number(box.Left()) + "\" y=\"" + Number(box.Top()) +
            "\" width=\"" + Number(box.Width()) + "\" height=\"" + Number(box.Height()) + "\"/></clipPath>\n";
    svg_ += "<g clip-path=\"url(#" + id + ")\">\n";
    // The group is counted in the current level, so Restore closes exactly the groups opened since
    // the matching Save.
    ++state_.OpenGroups;
}

void SvgPageSurface::Save() {
    // The saved state keeps the outer level's group count; the new level starts at zero, so its
    // Restore closes only its own groups.
    saved_.push_back(state_);
    state_.OpenGroups = 0;
}

void SvgPageSurface::Restore() {
    // Closes this level's groups before the outer state comes back; with nothing saved, it only
    // closes the groups and keeps the pen and font.
    for (; state_.OpenGroups > 0; --state_.OpenGroups) svg_ += "</g>\n";
    if (saved_.empty()) return;
    state_ = saved_.back();
    saved_.pop_back();
}

std::string SvgPageSurface::Finish() {
    while (!saved_.empty()) Restore();
    // After the loop, the outermost level's groups are still open; this call closes them.
    Restore();
    return svg_ + "</svg>\n";
}

}  // namespace quillmere::web_edition
