/*
 * Writes a pattern outline as an SVG document. PatternSvg builds a CanvasMapping from the
 * outline's top-left corner and the options, sizes the canvas with CanvasInches, and then feeds an
 * XmlWriter the root element, a title and three layer groups in order: cut, fold, marks. Every
 * coordinate passes through CanvasMapping and then SvgNumber, so the same outline and options give
 * the same text. XmlWriter keeps a stack of open element names and a flag for a start tag not yet
 * ended, so each Open needs a matching Close, which Finish supplies for any left open.
 */
#include "core/documents/svg_document.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/sheets/outline_style.h"

namespace quillmere {
namespace {

constexpr const char* kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr const char* kInkscapeNamespace = "http://www.inkscape.org/namespaces/inkscape";
constexpr const char* kFontFamily = "DejaVu Sans, sans-serif";
// The chords' texts stand this far above their lines, the values' baseline
// this far above the canvas's foot.
constexpr double kChordTextRiseInches = 0.05;
constexpr double kValuesBaselineInches = 0.08;

std::string Coordinates(Point point) { return SvgNumber(point.X) + ' ' + SvgNumber(point.Y); }

// Text as XML character data or an attribute's value: the markup
// characters as entities, UTF-8 kept, and the control characters that XML
// 1.0 cannot hold at all left out.
std::string Escaped(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                // The cast makes UTF-8 bytes (0x80 and up) compare high, so they are kept;
                // carriage return falls among the dropped characters.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') break;
                escaped += c;
        }
    }
    return escaped;
}

using Attributes = std::vector<std::pair<const char*, std::string>>;

// An indented XML writer that closes an element without content as "<a/>".
class XmlWriter {
public:
    // The declaration stays on the first line, because each element after it begins with its own
    // newline.
    XmlWriter() { bytes_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"; }

    void Open(const char* name, const Attributes& attributes) {
        EndOpenTag();
        // Four spaces per open ancestor: an element opened inside svg and one g is indented by 8.
        bytes_ += '\n' + std::string(4 * open_.size(), ' ') + '<' + name;
        for (const auto& [attribute, value] : attributes)
            bytes_ += std::string(" ") + attribute + "=\"" + Escaped(value) + '"';
        // The pointer is stored rather than the text, so the name must outlive the element; every
        // call here passes a literal.
        open_.push_back(name);
        tagOpen_ = true;
    }
    void Empty(const char* name, const Attributes& attributes) {
        Open(name, attributes);
        Close();
    }
    void Element(const char* name, const Attributes& attributes, const std::string& text) {
        Open(name, attributes);
        EndOpenTag();
        // The text sits on the start tag's line, and the pop skips Close, so no newline comes
        // before the end tag.
        bytes_ += Escaped(text) + "</" + open_.back() + '>';
        open_.pop_back();
    }
    void Close() {
        // No child or text has ended the start tag since Open, so the element closes as "<a/>";
        // otherwise the end tag goes on its own line at the element's depth. Requires an element
        // to be open.
        if (tagOpen_) {
            bytes_ += "/>";
            tagOpen_ = false;
        } else {
            bytes_ += '\n' + std::string(4 * (open_.size() - 1), ' ') + "</" + open_.back() + '>';
        }
        open_.pop_back();
    }
    std::string Finish() {
        while (!open_.empty()) Close();
        return std::move(bytes_) + '\n';
    }

private:
    void EndOpenTag() {
        if (tagOpen_) bytes_ += '>';
        tagOpen_ = false;
    }

    std::string bytes_;
    std::vector<const char*> open_;
    bool tagOpen_ = false;
};

// Pattern inches to the canvas's user units.
class CanvasMapping {
public:
    CanvasMapping(const PatternOutline& outline, const CanvasOptions& options)
            : origin_(outline.Bounds.TopLeft), options_(options) {}

    Point Map(Point inches) const {
        // The margin is added after scaling, so it is never stretched. With origin (1, 2), X of 3,
        // ScaleX 1 and 25.4 units per inch, X maps to (2 + 0.25) * 25.4 = 57.15.
        return {((inches.X - origin_.X) * options_.ScaleX + kCanvasMarginInches) * options_.UnitsPerInch,
                ((inches.Y - origin_.Y) * options_.ScaleY + kCanvasMarginInches) * options_.UnitsPerInch};
    }
    // Ignores ScaleX and ScaleY; callers that need them, such as the arc radii, multiply them in
    // first.
    double Length(double inches) const { return inches * options_.UnitsPerInch; }
    double Points(double points) const { return Length(points / outline_style::kPointsPerInch); }

private:
    Point origin_;
    // A reference, so the mapping must not outlive the options; PatternSvg keeps both in one
    // scope.
    const CanvasOptions& options_;
};

// The outline as path data: straight lines and true arcs, closed.
std::string PathData(const OutlinePiece& piece, const CanvasMapping& map, const CanvasOptions& options) {
    std::string data = "M " + Coordinates(map.Map(piece.Start));
    for (const OutlineStep& step : piece.Steps) {
        if (!step.Arc) {
            data += " L " + Coordinates(map.Map(step.To));
            continue;
        }
        // Counter-clockwise on the page is SVG's negative sweep, as y grows downward.
        const bool large = std::fabs(step.Sweep) > std::numbers::pi;
        const bool sweepFlag = step.Sweep < 0;
        data += " A " + SvgNumber(map.Length(step.Radius * options.ScaleX)) + ' ' +
                SvgNumber(map.Length(step.Radius * options.ScaleY)) + " 0 " + (large ? '1' : '0') + ' ' +
                (sweepFlag ? '1' : '0') + ' ' + Coordinates(map.Map(step.To));
    }
    return data + " Z";
}

void OpenLayer(XmlWriter& xml, const char* id, const char* label, Attributes paint = {}) {
    Attributes attributes{{"id", id}, {"inkscape:groupmode", "layer"}, {"inkscape:label", label}};
    // Paint goes after id and label, on the group itself, so every child inherits it.
    for (auto& attribute : paint) attributes.push_back(std::move(attribute));
    xml.Open("g", attributes);
}

Attributes Stroke(const CanvasMapping& map, const char* colour, double points, double dashInches = 0,
                  double gapInches = 0) {
    // The dash and gap are converted without the scale factors, so they keep their length on a
    // stretched canvas.
    Attributes attributes{{"fill", "none"}, {"stroke", colour}, {"stroke-width", SvgNumber(map.Points(points))}};
    if (dashInches > 0)
        attributes.emplace_back("stroke-dasharray",
                                SvgNumber(map.Length(dashInches)) + ' ' + SvgNumber(map.Length(gapInches)));
    return attributes;
}

void WriteLine(XmlWriter& xml, const Line& inches, const CanvasMapping& map) {
    const Point from = map.Map(inches.From);
    const Point to = map.Map(inches.To);
    xml.Empty("line",
              {{"x1", SvgNumber(from.X)}, {"y1", SvgNumber(from.Y)}, {"x2", SvgNumber(to.X)}, {"y2", SvgNumber(to.Y)}});
}

// A text at a point of the canvas, set in points: a font size of a tenth of
// a user unit, as in inches, is one that librsvg lays out garbled, where a
// size in points under a scale to the unit comes out right everywhere.
void WriteText(XmlWriter& xml, Point at, const std::string& text, const CanvasMapping& map, bool centred) {
    // One point in the canvas unit as the scale, so the font-size below stays in points.
    Attributes attributes{{"transform", "translate(" + Coordinates(at) + ") scale(" + SvgNumber(map.Points(1)) + ')'}};
    if (centred) attributes.emplace_back("text-anchor", "middle");
    attributes.emplace_back("font-family", kFontFamily);
    attributes.emplace_back("font-size", SvgNumber(kCanvasTextPoints));
    attributes.emplace_back("fill", outline_style::kMarkColour);
    xml.Element("text", attributes, text);
}

void WriteMarks(XmlWriter& xml, const PatternOutline& outline, const CanvasOptions& options, const CanvasMapping& map,
                Size canvas) {
    // The layer itself paints nothing: the texts fill, only the chords' lines stroke.
    OpenLayer(xml, "marks", "Marks");
    // A lone piece gets no label.
    if (outline.PieceCount() > 1)
        for (int k = 0; k < outline.PieceCount(); ++k)
            WriteText(xml, map.Map(outline.Pieces[std::size_t(k)].LabelAt), PieceLabel(k, outline.PieceCount()), map,
                      true);
    if (options.Marks) {
        // The chords' group is written only if some chord has a line, so an empty group never
        // appears.
        bool anyChord = false;
        for (const OutlinePiece& piece : outline.Pieces)
            for (const OutlineChord& chord : piece.Chords) anyChord = anyChord || !chord.Line.IsNull();
        if (anyChord) {
            xml.Open("g", Stroke(map, outline_style::kMarkColour, outline_style::kMarkPoints,
                                 outline_style::kMarkDashInches, outline_style::kMarkGapInches));
            for (const OutlinePiece& piece : outline.Pieces)
                for (const OutlineChord& chord : piece.Chords)
                    if (!chord.Line.IsNull()) WriteLine(xml, chord.Line, map);
            xml.Close();
        }
        for (const OutlinePiece& piece : outline.Pieces) {
            for (const OutlineChord& chord : piece.Chords) {
                if (chord.Line.IsNull()) continue;
                // The subtraction raises the text because y grows downward.
                const Point above = map.Map(chord.Line.Middle()) - Point{0, map.Length(kChordTextRiseInches)};
                WriteText(xml, above, ChordText(chord, *options.Marks), map, true);
            }
        }
        // The values in the margin below the outline.
        WriteText(xml, Point{map.Length(kCanvasMarginInches), map.Length(canvas.Height - kValuesBaselineInches)},
                  options.Marks->Values, map, false);
    }
    // Closes the marks layer opened at the top, whatever was written inside it.
    xml.Close();
}

}  // namespace

// A millionth of an inch is far below any cutter's step. Rounded in
// integers, where each C library's printf might round a half its own way.
std::string SvgNumber(double value) {
    // NaN and infinities become "0".
    if (!std::isfinite(value)) return "0";
    constexpr double kMillionths = 1e6;
    // Beyond 2^53 millionths no decimal is left to write.
    if (std::fabs(value) >= 9e15 / kMillionths) {
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    // Rounding happens in integers: 1.0 / 72 becomes 13889 millionths and so "0.013889".
    const long long millionths = std::llround(value * kMillionths);
    const unsigned long long magnitude = static_cast<unsigned long long>(std::llabs(millionths));
    // The sign comes from the rounded count, so -0.0000004 rounds to 0 and is written without "-".
    std::string text = millionths < 0 ? "-" : "";
    text += std::to_string(magnitude / 1000000);
    const unsigned long long fraction = magnitude % 1000000;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        // Restores the leading zeros the integer lost: 13889 becomes "013889" before trailing
        // zeros are trimmed.
        digits.insert(0, 6 - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        text += '.' + digits;
    }
    return text;
}

Size CanvasInches(const PatternOutline& outline, const CanvasOptions& options) {
    // The outline's bounds are scaled and then the margin is added on both sides, in inches.
    return {outline.Bounds.Width() * options.ScaleX + 2 * kCanvasMarginInches,
            outline.Bounds.Height() * options.ScaleY + 2 * kCanvasMarginInches};
}

std::string PatternSvg(const PatternOutline& outline, const CanvasOptions& options) {
    const CanvasMapping map(outline, options);
    const Size canvas = CanvasInches(outline, options);
    // The same strings make the width, height and viewBox, so one user unit equals one Unit of the
    // options.
    const std::string width = SvgNumber(map.Length(canvas.Width));
    const std::string height = SvgNumber(map.Length(canvas.Height));
    XmlWriter xml;
    xml.Open("svg", {{"xmlns", kSvgNamespace},
                     {"xmlns:inkscape", kInkscapeNamespace},
                     {"version", "1.1"},
                     {"width", width + options.Unit},
                     {"height", height + options.Unit},
                     {"viewBox", "0 0 " + width + ' ' + height}});
    xml.Element("title", {}, options.Title);

    // One closed path per piece, with ids counted from cut-1; the stroke comes from the group.
    OpenLayer(xml, "cut", "Cut", Stroke(map, outline_style::kCutColour, outline_style::kCutPoints));
    for (int k = 0; k < outline.PieceCount(); ++k)
        xml.Empty("path", {{"id", "cut-" + std::to_string(k + 1)},
                           {"d", PathData(outline.Pieces[std::size_t(k)], map, options)}});
    xml.Close();

    OpenLayer(xml, "fold", "Fold",
              Stroke(map, outline_style::kFoldColour, outline_style::kFoldPoints, outline_style::kFoldDashInches,
                     outline_style::kFoldGapInches));
    // Pieces whose fold line is null are skipped, and the layer is still written, possibly empty.
    for (const OutlinePiece& piece : outline.Pieces)
        if (!piece.Fold.IsNull()) WriteLine(xml, piece.Fold, map);
    xml.Close();

    WriteMarks(xml, outline, options, map, canvas);
    return xml.Finish();
}

}  // namespace quillmere
