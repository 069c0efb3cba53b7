#include "core/documents/dxf_document.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "core/sheets/outline_style.h"

namespace quillmere {
namespace {

constexpr double kTextPoints = 8;
// Where the SVG puts its texts: a chord's just above its line, the values
// just above the canvas's bottom edge.
constexpr double kChordTextRaiseInches = 0.05;
constexpr double kValuesBaselineInches = 0.08;
// Closer than this, two ends are one point that rounding has parted.
constexpr double kSamePointInches = 1e-9;

// AutoCAD's colour index of each layer: white (black on a light screen),
// blue, green, as the SVG's cut, fold and marks.
constexpr int kCutColourIndex = 7;
constexpr int kFoldColourIndex = 5;
constexpr int kMarkColourIndex = 3;

// A number trimmed of trailing zeros, "-0" as "0". snprintf in the C locale,
// which the core never changes: to_chars for doubles is not everywhere.
std::string Decimal(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out = text;
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    return out == "-0" ? "0" : out;
}

// Ten decimals of the unit: at most 15 significant digits on a canvas of
// up to 99999 units, which every printf rounds alike.
std::string Length(double value) { return Decimal(value, 10); }
std::string Degrees(double value) { return Decimal(value, 12); }

// The angle in degrees within [0, 360).
double TurnDegrees(double radians) {
    double degrees = std::fmod(radians * 180 / std::numbers::pi, 360.0);
    if (degrees < 0) degrees += 360;
    return degrees;
}

// Pattern inches to the file's units, y upward from the canvas's bottom.
class DxfMapping {
public:
    DxfMapping(const PatternOutline& outline, const CanvasOptions& options)
            : origin_(outline.Bounds.TopLeft),
              scale_(options.ScaleX),
              unitsPerInch_(options.UnitsPerInch),
              canvas_(CanvasInches(outline, options)) {}

    Point Map(Point inches) const {
        const double x = ((inches.X - origin_.X) * scale_ + kCanvasMarginInches) * unitsPerInch_;
        const double downward = ((inches.Y - origin_.Y) * scale_ + kCanvasMarginInches) * unitsPerInch_;
        return {x, Height() - downward};
    }
    // A length of the pattern, scaled.
    double Scaled(double inches) const { return inches * scale_ * unitsPerInch_; }
    // A length on the canvas, as the margins and texts are: not scaled.
    double Units(double inches) const { return inches * unitsPerInch_; }
    double Width() const { return Units(canvas_.Width); }
    double Height() const { return Units(canvas_.Height); }

private:
    Point origin_;
    double scale_;
    double unitsPerInch_;
    Size canvas_;
};

// A text as R12 holds it, in ASCII: the degree sign as AutoCAD's "%%d",
// any other character beyond ASCII as its "\U+xxxx" escape.
std::string DxfText(const std::string& utf8) {
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80) {
            out += char(lead);
            ++at;
            continue;
        }
        const int trailing = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
        unsigned code = lead & (0x3fu >> trailing);
        ++at;
        for (int k = 0; k < trailing && at < utf8.size(); ++k, ++at)
            code = (code << 6) | (static_cast<unsigned char>(utf8[at]) & 0x3fu);
        if (code == 0xb0) {
            out += "%%d";
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\U+%04X", code);
            out += escape;
        }
    }
    return out;
}

int InsUnits(const char* unit) {
    if (std::strcmp(unit, "mm") == 0) return 4;
    if (std::strcmp(unit, "cm") == 0) return 5;
    return 1;
}

class DxfWriter {
public:
    void Pair(int code, const std::string& value) {
        char text[8];
        // Right-aligned in three columns, as AutoCAD writes them.
        std::snprintf(text, sizeof text, "%3d\n", code);
        bytes_ += text;
        bytes_ += value;
        bytes_ += '\n';
    }
    void Pair(int code, int value) { Pair(code, std::to_string(value)); }
    void At(int code, Point point) {
        Pair(code, Length(point.X));
        Pair(code + 10, Length(point.Y));
        Pair(code + 20, "0");
    }
    void StartSection(const char* name) {
        Pair(0, "SECTION");
        Pair(2, name);
    }
    void EndSection() { Pair(0, "ENDSEC"); }
    void StartTable(const char* name, int entries) {
        Pair(0, "TABLE");
        Pair(2, name);
        Pair(70, entries);
    }
    void EndTable() { Pair(0, "ENDTAB"); }

    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

void WriteHeader(DxfWriter& dxf, const DxfMapping& map, const CanvasOptions& options) {
    dxf.StartSection("HEADER");
    dxf.Pair(9, "$ACADVER");
    dxf.Pair(1, "AC1009");
    // Every byte is ASCII; the code page only tells readers so.
    dxf.Pair(9, "$DWGCODEPAGE");
    dxf.Pair(3, "ANSI_1252");
    dxf.Pair(9, "$INSBASE");
    dxf.At(10, {0, 0});
    // The extents are the canvas, margins included, as the SVG's page.
    dxf.Pair(9, "$EXTMIN");
    dxf.At(10, {0, 0});
    dxf.Pair(9, "$EXTMAX");
    dxf.At(10, {map.Width(), map.Height()});
    dxf.Pair(9, "$LIMMIN");
    dxf.Pair(10, "0");
    dxf.Pair(20, "0");
    dxf.Pair(9, "$LIMMAX");
    dxf.Pair(10, Length(map.Width()));
    dxf.Pair(20, Length(map.Height()));
    dxf.Pair(9, "$LTSCALE");
    dxf.Pair(40, "1");
    dxf.Pair(9, "$INSUNITS");
    dxf.Pair(70, InsUnits(options.Unit));
    dxf.Pair(9, "$MEASUREMENT");
    dxf.Pair(70, InsUnits(options.Unit) == 1 ? 0 : 1);
    dxf.EndSection();
}

void WriteLinetype(DxfWriter& dxf, const char* name, const char* description, double dash, double gap) {
    dxf.Pair(0, "LTYPE");
    dxf.Pair(2, name);
    dxf.Pair(70, 0);
    dxf.Pair(3, description);
    dxf.Pair(72, 65);  // 'A', the only alignment there is
    const bool dashed = dash > 0;
    dxf.Pair(73, dashed ? 2 : 0);
    dxf.Pair(40, Length(dash + gap));
    if (dashed) {
        dxf.Pair(49, Length(dash));
        dxf.Pair(49, Length(-gap));
    }
}

void WriteLayer(DxfWriter& dxf, const char* name, int colour, const char* linetype) {
    dxf.Pair(0, "LAYER");
    dxf.Pair(2, name);
    dxf.Pair(70, 0);
    dxf.Pair(62, colour);
    dxf.Pair(6, linetype);
}

void WriteTables(DxfWriter& dxf, const DxfMapping& map) {
    dxf.StartSection("TABLES");
    dxf.StartTable("LTYPE", 2);
    WriteLinetype(dxf, "CONTINUOUS", "Solid line", 0, 0);
    // The fold's dash and gap, on the canvas as the SVG's: not scaled.
    WriteLinetype(dxf, "DASHED", "__ __ __ __", map.Units(outline_style::kFoldDashInches),
                  map.Units(outline_style::kFoldGapInches));
    dxf.EndTable();

    dxf.StartTable("LAYER", 4);
    WriteLayer(dxf, "0", 7, "CONTINUOUS");
    WriteLayer(dxf, "CUT", kCutColourIndex, "CONTINUOUS");
    WriteLayer(dxf, "FOLD", kFoldColourIndex, "DASHED");
    WriteLayer(dxf, "MARKS", kMarkColourIndex, "CONTINUOUS");
    dxf.EndTable();

    dxf.StartTable("STYLE", 1);
    dxf.Pair(0, "STYLE");
    dxf.Pair(2, "STANDARD");
    dxf.Pair(70, 0);
    dxf.Pair(40, "0");  // no fixed height: each text has its own
    dxf.Pair(41, "1");
    dxf.Pair(50, "0");
    dxf.Pair(71, 0);
    dxf.Pair(42, Length(map.Units(kTextPoints / outline_style::kPointsPerInch)));
    dxf.Pair(3, "txt");
    dxf.Pair(4, "");
    dxf.EndTable();
    dxf.EndSection();
}

void WriteLine(DxfWriter& dxf, const char* layer, Point from, Point to) {
    dxf.Pair(0, "LINE");
    dxf.Pair(8, layer);
    dxf.At(10, from);
    dxf.At(11, to);
}

// DXF's arcs run counter-clockwise from 50 to 51, as the page's do once y
// grows upward: a clockwise step is the same arc from its end.
void WriteArc(DxfWriter& dxf, const OutlineStep& step, const DxfMapping& map) {
    const double from = step.Sweep >= 0 ? step.StartAngle : step.StartAngle + step.Sweep;
    dxf.Pair(0, "ARC");
    dxf.Pair(8, "CUT");
    dxf.At(10, map.Map(step.Centre));
    dxf.Pair(40, Length(map.Scaled(step.Radius)));
    dxf.Pair(50, Degrees(TurnDegrees(from)));
    dxf.Pair(51, Degrees(TurnDegrees(from + std::fabs(step.Sweep))));
}

// A text on MARKS from its baseline's start, or its baseline's middle.
void WriteText(DxfWriter& dxf, Point at, const std::string& text, const DxfMapping& map, bool centred) {
    dxf.Pair(0, "TEXT");
    dxf.Pair(8, "MARKS");
    dxf.At(10, at);
    dxf.Pair(40, Length(map.Units(kTextPoints / outline_style::kPointsPerInch)));
    dxf.Pair(1, DxfText(text));
    if (centred) {
        dxf.Pair(72, 1);
        dxf.At(11, at);
    }
}

void WriteCut(DxfWriter& dxf, const OutlinePiece& piece, const DxfMapping& map) {
    Point from = piece.Start;
    for (const OutlineStep& step : piece.Steps) {
        if (step.Arc)
            WriteArc(dxf, step, map);
        else
            WriteLine(dxf, "CUT", map.Map(from), map.Map(step.To));
        from = step.To;
    }
    // The closing edge, unless the last step came back to the start.
    if (Line{from, piece.Start}.Length() > kSamePointInches) WriteLine(dxf, "CUT", map.Map(from), map.Map(piece.Start));
}

void WriteEntities(DxfWriter& dxf, const PatternOutline& outline, const DxfMapping& map, const CanvasOptions& options) {
    dxf.StartSection("ENTITIES");
    for (const OutlinePiece& piece : outline.Pieces) WriteCut(dxf, piece, map);
    for (const OutlinePiece& piece : outline.Pieces)
        if (!piece.Fold.IsNull()) WriteLine(dxf, "FOLD", map.Map(piece.Fold.From), map.Map(piece.Fold.To));
    if (outline.PieceCount() > 1)
        for (int k = 0; k < outline.PieceCount(); ++k)
            WriteText(dxf, map.Map(outline.Pieces[std::size_t(k)].LabelAt), PieceLabel(k, outline.PieceCount()), map,
                      true);
    if (options.Marks) {
        for (const OutlinePiece& piece : outline.Pieces) {
            for (const OutlineChord& chord : piece.Chords) {
                if (chord.Line.IsNull()) continue;
                WriteLine(dxf, "MARKS", map.Map(chord.Line.From), map.Map(chord.Line.To));
                const Point middle = map.Map(chord.Line.Middle()) + Point{0, map.Units(kChordTextRaiseInches)};
                WriteText(dxf, middle, ChordText(chord, *options.Marks), map, true);
            }
        }
        // The values in the margin below the outline.
        WriteText(dxf, {map.Units(kCanvasMarginInches), map.Units(kValuesBaselineInches)}, options.Marks->Values, map,
                  false);
    }
    dxf.EndSection();
}

}  // namespace

std::string PatternDxf(const PatternOutline& outline, const CanvasOptions& options) {
    const DxfMapping map(outline, options);
    DxfWriter dxf;
    WriteHeader(dxf, map, options);
    WriteTables(dxf, map);
    dxf.StartSection("BLOCKS");
    dxf.EndSection();
    WriteEntities(dxf, outline, map, options);
    dxf.Pair(0, "EOF");
    return dxf.Take();
}

}  // namespace quillmere
