/*
 * Writes the pattern outline as one SVG document, with every length carried from pattern inches
 * into canvas user units by CanvasMapping and every number formatted by Number. PatternSvg opens
 * the svg root with the Inkscape namespace and then writes three layer groups in a fixed order:
 * Cut, with one path per piece from PathData; Fold, with each piece's dashed fold line; Marks,
 * with the piece labels and, when options.Marks is set, the chords, their texts and the values
 * line. Each layer's stroke style is written on its group straight after StartLayer and before any
 * child, because QXmlStreamWriter accepts attributes only there.
 */
#include "linux/exporter/pattern_svg.h"

#include <QXmlStreamWriter>

#include <cmath>
#include <numbers>

#include "core/sheets/outline_style.h"

namespace quillmere {
namespace {

constexpr const char* kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr const char* kInkscapeNamespace = "http://www.inkscape.org/namespaces/inkscape";
constexpr double kTextPoints = 8;

// Pattern inches to the canvas's user units.
class CanvasMapping {
public:
    // Holds a reference to the options, so the options must outlive the mapping; the bounds' top
    // left is the origin, and it lands on the margin.
    CanvasMapping(const PatternOutline& outline, const SvgOptions& options)
        : origin_(outline.Bounds.TopLeft), options_(options) {}

    // The offset from the origin is scaled per axis, the margin is added, and all of it is
    // converted to units; e.g. origin (1, 2), ScaleX 1.02 and 25.4 units per inch map (3, 2) to
    // ((2 × 1.02 + 0.25) × 25.4, 0.25 × 25.4) = (58.166, 6.35).
    Point Map(Point inches) const {
        return {((inches.X - origin_.X) * options_.ScaleX + kSvgMarginInches) * options_.UnitsPerInch,
                ((inches.Y - origin_.Y) * options_.ScaleY + kSvgMarginInches) * options_.UnitsPerInch};
    }
    // Converts units only, without ScaleX or ScaleY, so stroke widths, font sizes and offsets stay
    // the same under any scale; callers that want scaling apply it first, as PathData does with
    // radii.
    double Length(double inches) const { return inches * options_.UnitsPerInch; }

private:
    Point origin_;
    const SvgOptions& options_;
};

// Trailing zeros and then a bare dot are cut only while a dot remains, so 2.500000 gives "2.5" and
// 100.000000 gives "100" (the integer's zeros survive); a tiny negative such as -0.0000001 formats
// as "-0.000000", trims to "-0" and is returned as "0".
QString Number(double value) {
    // Six decimals: a millionth of an inch is far below any cutter's step.
    QString text = QString::number(value, 'f', 6);
    while (text.contains('.') && (text.endsWith('0') || text.endsWith('.'))) text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// "x y" with a single space, the form path data takes after M, L and A.
QString Coordinates(Point point) { return Number(point.X) + ' ' + Number(point.Y); }

// The outline as path data: straight lines and true arcs, closed.
QString PathData(const OutlinePiece& piece, const CanvasMapping& map, const SvgOptions& options) {
    // Every piece starts with a move to its start point and then appends one command per step.
    QString data = "M " + Coordinates(map.Map(piece.Start));
    for (const OutlineStep& step : piece.Steps) {
        if (!step.Arc) {
            data += " L " + Coordinates(map.Map(step.To));
            continue;
        }
        // Counter-clockwise on the page is SVG's negative sweep, as y grows downward.
        const bool large = std::fabs(step.Sweep) > std::numbers::pi;
        const bool sweepFlag = step.Sweep < 0;
        // The radii are scaled per axis before conversion, so a scale that differs between the
        // axes gives the two radii of an ellipse; e.g. radius 2, ScaleX 1, ScaleY 1.01 and one
        // unit per inch give "A 2 2.02 0 …". The rotation is written as 0.
        data += QStringLiteral(" A %1 %2 0 %3 %4 %5")
                    .arg(Number(map.Length(step.Radius * options.ScaleX)), Number(map.Length(step.Radius * options.ScaleY)))
                    .arg(large ? 1 : 0)
                    .arg(sweepFlag ? 1 : 0)
                    .arg(Coordinates(map.Map(step.To)));
    }
    // Z closes the path back to the start point, so the last step need not return there.
    return data + " Z";
}

// Leaves the g element open; the caller writes its attributes next and closes it with
// writeEndElement after its children.
void StartLayer(QXmlStreamWriter& xml, const QString& id, const QString& label) {
    xml.writeStartElement(kSvgNamespace, QStringLiteral("g"));
    xml.writeAttribute(QStringLiteral("id"), id);
    xml.writeAttribute(kInkscapeNamespace, QStringLiteral("groupmode"), QStringLiteral("layer"));
    xml.writeAttribute(kInkscapeNamespace, QStringLiteral("label"), label);
}

// The width is given in points and converted to inches and then to units, without the pattern
// scale. A dash pattern is written only when dashInches is positive, and the gap goes with it.
void StrokeAttributes(QXmlStreamWriter& xml, const CanvasMapping& map, const char* colour, double points,
                      double dashInches = 0, double gapInches = 0) {
    xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    xml.writeAttribute(QStringLiteral("stroke"), QLatin1String(colour));
    xml.writeAttribute(QStringLiteral("stroke-width"), Number(map.Length(points / outline_style::kPointsPerInch)));
    if (dashInches > 0)
        xml.writeAttribute(QStringLiteral("stroke-dasharray"),
                           Number(map.Length(dashInches)) + ' ' + Number(map.Length(gapInches)));
}

// The line takes no style of its own and inherits the stroke and dash of the enclosing layer
// group.
void WriteLine(QXmlStreamWriter& xml, const Line& inches, const CanvasMapping& map) {
    const Point from = map.Map(inches.From);
    const Point to = map.Map(inches.To);
    xml.writeEmptyElement(kSvgNamespace, QStringLiteral("line"));
    xml.writeAttribute(QStringLiteral("x1"), Number(from.X));
    xml.writeAttribute(QStringLiteral("y1"), Number(from.Y));
    xml.writeAttribute(QStringLiteral("x2"), Number(to.X));
    xml.writeAttribute(QStringLiteral("y2"), Number(to.Y));
}

// writeCharacters escapes the text. The font size comes from kTextPoints in the same way as stroke
// widths, and the anchor is set to middle only for centred text, so otherwise x is the left end of
// the baseline.
void WriteText(QXmlStreamWriter& xml, Point at, const std::string& text, const CanvasMapping& map, bool centred) {
    xml.writeStartElement(kSvgNamespace, QStringLiteral("text"));
    xml.writeAttribute(QStringLiteral("x"), Number(at.X));
    xml.writeAttribute(QStringLiteral("y"), Number(at.Y));
    if (centred) xml.writeAttribute(QStringLiteral("text-anchor"), QStringLiteral("middle"));
    xml.writeAttribute(QStringLiteral("font-family"), QStringLiteral("DejaVu Sans, sans-serif"));
    xml.writeAttribute(QStringLiteral("font-size"), Number(map.Length(kTextPoints / outline_style::kPointsPerInch)));
    xml.writeAttribute(QStringLiteral("fill"), QLatin1String(outline_style::kMarkColour));
    xml.writeCharacters(QString::fromStdString(text));
    xml.writeEndElement();
}

}  // namespace

Size SvgCanvasInches(const PatternOutline& outline, const SvgOptions& options) {
    return {outline.Bounds.Width() * options.ScaleX + 2 * kSvgMarginInches,
            outline.Bounds.Height() * options.ScaleY + 2 * kSvgMarginInches};
}

QByteArray PatternSvg(const PatternOutline& outline, const SvgOptions& options) {
    const CanvasMapping map(outline, options);
    const Size canvas = SvgCanvasInches(outline, options);
    // The unit follows width and height, and the viewBox uses the same numbers, so one user unit
    // is one of that unit on paper; 10.7 inches in mm gives width "271.78mm" and a viewBox of 0 0
    // 271.78 ….
    const QString unit = QLatin1String(options.Unit);
    QByteArray svg;
    QXmlStreamWriter xml(&svg);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(kSvgNamespace);
    xml.writeNamespace(kInkscapeNamespace, QStringLiteral("inkscape"));
    xml.writeStartElement(kSvgNamespace, QStringLiteral("svg"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("width"), Number(map.Length(canvas.Width)) + unit);
    xml.writeAttribute(QStringLiteral("height"), Number(map.Length(canvas.Height)) + unit);
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(Number(map.Length(canvas.Width)),
                                                                               Number(map.Length(canvas.Height))));
    xml.writeTextElement(kSvgNamespace, QStringLiteral("title"), options.Title);

    StartLayer(xml, QStringLiteral("cut"), QStringLiteral("Cut"));
    StrokeAttributes(xml, map, outline_style::kCutColour, outline_style::kCutPoints);
    // The ids are one-based: cut-1, cut-2 and so on.
    for (int k = 0; k < outline.PieceCount(); ++k) {
        xml.writeEmptyElement(kSvgNamespace, QStringLiteral("path"));
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("cut-%1").arg(k + 1));
        xml.writeAttribute(QStringLiteral("d"), PathData(outline.Pieces[std::size_t(k)], map, options));
    }
    xml.writeEndElement();

    StartLayer(xml, QStringLiteral("fold"), QStringLiteral("Fold"));
    StrokeAttributes(xml, map, outline_style::kFoldColour, outline_style::kFoldPoints, outline_style::kFoldDashInches,
                     outline_style::kFoldGapInches);
    // A piece whose fold line is null writes nothing to this layer.
    for (const OutlinePiece& piece : outline.Pieces)
        if (!piece.Fold.IsNull()) WriteLine(xml, piece.Fold, map);
    xml.writeEndElement();

    StartLayer(xml, QStringLiteral("marks"), QStringLiteral("Marks"));
    StrokeAttributes(xml, map, outline_style::kMarkColour, outline_style::kMarkPoints, outline_style::kMarkDashInches,
                     outline_style::kMarkGapInches);
    // Labels are written only when there are two or more pieces; a single piece goes unlabelled.
    if (outline.PieceCount() > 1)
        for (int k = 0; k < outline.PieceCount(); ++k)
            WriteText(xml, map.Map(outline.Pieces[std::size_t(k)].LabelAt), PieceLabel(k, outline.PieceCount()), map,
                      true);
    if (options.Marks) {
        for (const OutlinePiece& piece : outline.Pieces) {
            for (const OutlineChord& chord : piece.Chords) {
                if (chord.Line.IsNull()) continue;
                WriteLine(xml, chord.Line, map);
                // The text goes 0.05 inch (in units and unscaled) above the chord's middle, as y
                // grows downward on the canvas.
                const Point middle = map.Map(chord.Line.Middle()) - Point{0, map.Length(0.05)};
                WriteText(xml, middle, ChordText(chord, *options.Marks), map, true);
            }
        }
        // The values in the margin below the outline.
        WriteText(xml, Point{map.Length(kSvgMarginInches), map.Length(canvas.Height - 0.08)},
                  options.Marks->Values, map, false);
    }
    // This closes the Marks layer, and the next end closes the svg root.
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    return svg;
}

}  // namespace quillmere
