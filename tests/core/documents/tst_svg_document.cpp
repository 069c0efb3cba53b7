// The SVG as a cutter program reads it, byte for byte alike on every
// edition: the XML's layers and elements, the cut outline's path data of a
// pattern worked out by hand, texts escaped and never stroked, each text in
// points under a scale to the unit, and the bytes of a table of documents.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "byte_hash.h"
#include "core/documents/svg_document.h"
#include "core/geometry/transition.h"
#include "core/sheets/outline_style.h"
#include "row_name.h"

using namespace quillmere;
using quillmere::testing::ByteHash;

namespace {

// Just enough of an XML reader for the writer's own output: elements,
// attributes, character data and the five predefined entities. Anything
// else is malformed here.
struct XmlElement {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attributes;
    std::vector<XmlElement> Children;
    std::string Text;
    // Set only by Link after the whole tree is read. Pointers taken while Children vectors still
    // grow could be left dangling by reallocation.
    const XmlElement* Parent = nullptr;

    // The first attribute with that name, or null.
    const std::string* Attribute(const std::string& name) const {
        for (const auto& [key, value] : Attributes)
            if (key == name) return &value;
        return nullptr;
    }
    // An attribute that is missing reads the same as one that is empty.
    std::string Get(const std::string& name) const {
        const std::string* value = Attribute(name);
        return value ? *value : std::string();
    }
};

class XmlReader {
public:
    // Keeps a reference, so the text must outlive the reader.
    explicit XmlReader(const std::string& text) : text_(text) {}

    // The root, its elements linked to their parents where they stay; none when malformed.
    std::unique_ptr<XmlElement> Document() {
        // Only this exact declaration is accepted, at the very start of the text.
        const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        if (text_.compare(0, declaration.size(), declaration) != 0) return nullptr;
        at_ = declaration.size();
        SkipBlanks();
        auto root = std::make_unique<XmlElement>();
        if (!ReadElement(*root)) return nullptr;
        SkipBlanks();
        // Anything after the root element other than blanks makes the document malformed.
        if (at_ != text_.size()) return nullptr;
        Link(*root);
        return root;
    }

private:
    static void Link(XmlElement& element) {
        for (XmlElement& child : element.Children) {
            child.Parent = &element;
            Link(child);
        }
    }
    // Only spaces and line breaks count as blanks; a tab is malformed here.
    void SkipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n')) ++at_;
    }
    // Letters, digits, ':' and '-', so "inkscape:label" and "stroke-width" each read as one name.
    // Stops without error at any other byte.
    std::string Name() {
        const std::size_t from = at_;
        while (at_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == ':' || text_[at_] == '-'))
            ++at_;
        return text_.substr(from, at_ - from);
    }
    // Unescapes text[from, to). A raw '<', '>' or '"' is malformed, and each '&' must begin one of
    // the five entities, ending with its ';' before to: "&amp;" gives '&'.
    std::optional<std::string> Unescaped(std::size_t from, std::size_t to) {
        std::string out;
        for (std::size_t i = from; i < to; ++i) {
            if (text_[i] == '<' || text_[i] == '>' || text_[i] == '"') return std::nullopt;
            if (text_[i] != '&') {
                out += text_[i];
                continue;
            }
            const std::size_t end = text_.find(';', i);
            if (end == std::string::npos || end >= to) return std::nullopt;
            const std::string entity = text_.substr(i + 1, end - i - 1);
            if (entity == "amp")
                out += '&';
            else if (entity == "lt")
                out += '<';
            else if (entity == "gt")
                out += '>';
            else if (entity == "quot")
                out += '"';
            else if (entity == "apos")
                out += '\'';
            else
                return std::nullopt;
            // The loop's ++i then moves past the ';'.
            i = end;
        }
        return out;
    }
    // Reads a start tag and its attributes. A self-closing tag returns at once; otherwise it reads
    // character data and children until a matching end tag.
    bool ReadElement(XmlElement& element) {
        if (text_[at_] != '<') return false;
        ++at_;
        element.Name = Name();
        if (element.Name.empty()) return false;
        for (;;) {
            SkipBlanks();
            if (text_.compare(at_, 2, "/>") == 0) {
                at_ += 2;
                return true;
            }
            if (text_[at_] == '>') break;
            const std::string name = Name();
            // An attribute value must follow at once as ="...".
            if (name.empty() || text_.compare(at_, 2, "=\"") != 0) return false;
            at_ += 2;
            // The value ends at the next quote, since a quote inside it would be malformed.
            const std::size_t end = text_.find('"', at_);
            if (end == std::string::npos) return false;
            const std::optional<std::string> value = Unescaped(at_, end);
            if (!value) return false;
            element.Attributes.emplace_back(name, *value);
            at_ = end + 1;
        }
        ++at_;
        for (;;) {
            // Text up to the next tag is added to Text, so text split by child elements is joined
            // together.
            const std::size_t tag = text_.find('<', at_);
            if (tag == std::string::npos) return false;
            const std::optional<std::string> text = Unescaped(at_, tag);
            if (!text) return false;
            element.Text += *text;
            at_ = tag;
            if (text_.compare(at_, 2, "</") == 0) {
                at_ += 2;
                // The end tag must name this element and close at once.
                if (Name() != element.Name || text_[at_] != '>') return false;
                ++at_;
                return true;
            }
            // The child is built in place, then read into.
            element.Children.emplace_back();
            if (!ReadElement(element.Children.back())) return false;
        }
    }

    const std::string& text_;
    std::size_t at_ = 0;
};

// Splits on spaces, commas and parentheses: "translate(1 2) scale(0.5)" gives translate, 1, 2,
// scale, 0.5. The added space flushes the last word.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + ' ') {
        if (c == ' ' || c == ',' || c == '(' || c == ')') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// Expects a non-empty word. It takes an optional minus, digits, then optionally a point and one to
// six digits, the last not 0. "2.5" passes; "2.50", ".5" and "-0" fail.
bool IsNumber(const std::string& word) {
    std::size_t i = word[0] == '-' ? 1 : 0;
    const std::size_t digits = i;
    while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) ++i;
    if (i == digits) return false;
    if (i == word.size()) return word != "-0";
    if (word[i] != '.') return false;
    const std::size_t point = i++;
    while (i < word.size() && std::isdigit(static_cast<unsigned char>(word[i]))) ++i;
    // Up to six decimals, the last not 0.
    return i == word.size() && i - point - 1 >= 1 && i - point - 1 <= 6 && word.back() != '0';
}

// Parses the number at the start of the word, giving 0 when there is none.
double Read(const std::string& word) { return std::strtod(word.c_str(), nullptr); }

// Depth first, parents before children. The pointers stay good while the root lives.
std::vector<const XmlElement*> ElementsNamed(const XmlElement& root, const std::string& name) {
    std::vector<const XmlElement*> found;
    std::function<void(const XmlElement&)> visit = [&](const XmlElement& element) {
        if (element.Name == name) found.push_back(&element);
        for (const XmlElement& child : element.Children) visit(child);
    };
    visit(root);
    return found;
}

struct Entries {
    // Defaults are D1 1, D2 2, L 2, in one piece with the standard tab. A row's {1, 2, 2, 2} gives
    // two pieces, and a fifth entry of 0 gives no tab.
    double D1 = 1, D2 = 2, L = 2;
    int Pieces = 1;
    double TabInches = kGlueTabInches;
};

PatternOutline Outline(const Entries& entries) {
    // Builds the outline from the transition's angle and exact radii.
    const TransitionOutcome outcome = ComputeTransition(entries.D1, entries.D2, entries.L);
    return MakePatternOutline(outcome->Theta, outcome->R1Exact, outcome->R2Exact, entries.Pieces, entries.TabInches);
}

// A quarter turn between radii 1 and 2 without a tab: every corner is a
// multiple of the square root of 2.
PatternOutline QuarterTurn() { return MakePatternOutline(std::numbers::pi / 2, 1, 2, 1, 0); }

// The values line names the unit after each entry and ends with phi at 14.0 degrees.
PatternMarks Marks(const char* unit, double unitsPerInch) {
    PatternMarks marks;
    marks.Values = std::string("D1 1 ") + unit + "   D2 2 " + unit + "   L 2 " + unit + "   \u03c6 14.0\u00b0";
    marks.Unit = unit;
    marks.UnitsPerInch = unitsPerInch;
    return marks;
}

// Scales default to 1. With no marks, only piece labels may appear on the marks layer.
CanvasOptions Options(const char* unit, double unitsPerInch, double scaleX = 1, double scaleY = 1,
                      const PatternMarks* marks = nullptr) {
    CanvasOptions options;
    options.Unit = unit;
    options.UnitsPerInch = unitsPerInch;
    options.ScaleX = scaleX;
    options.ScaleY = scaleY;
    options.Marks = marks;
    options.Title = "Transition pattern";
    return options;
}

// Six decimals, trailing zeros trimmed: 0.0000005 rounds up to 0.000001, 1/72 gives 0.013889, and
// -0.0000004 rounds to minus zero, written "0".
TEST(SvgNumber, SixDecimalsTrimmedNeverMinusZero) {
    struct Row {
        double Value;
        const char* Text;
    };
    for (const Row& row :
         {Row{0, "0"}, Row{-0.0, "0"}, Row{-0.0000004, "0"}, Row{0.0000005, "0.000001"}, Row{2.5, "2.5"},
          Row{-1.25, "-1.25"}, Row{25.4, "25.4"}, Row{1.0 / 72, "0.013889"}, Row{4.1231056256, "4.123106"},
          Row{3.9999999, "4"}, Row{-7, "-7"}, Row{123456789.1234564, "123456789.123456"}})
        EXPECT_EQ(SvgNumber(row.Value), row.Text) << row.Value;
}

struct CanvasRow {
    std::string name;
    Entries Pattern;
    const char* Unit;
    double UnitsPerInch;
    double ScaleX, ScaleY;
    bool WithMarks;
};

class SvgCanvas : public ::testing::TestWithParam<CanvasRow> {};

TEST_P(SvgCanvas, LayersHoldTheirElementsAndNoTextIsStroked) {
    const CanvasRow& row = GetParam();
    const PatternOutline outline = Outline(row.Pattern);
    const PatternMarks marks = Marks(row.Unit, row.UnitsPerInch);
    const CanvasOptions options =
        Options(row.Unit, row.UnitsPerInch, row.ScaleX, row.ScaleY, row.WithMarks ? &marks : nullptr);
    const std::string svg = PatternSvg(outline, options);
    const std::unique_ptr<XmlElement> parsed = XmlReader(svg).Document();
    ASSERT_TRUE(parsed) << svg;
    const XmlElement& root = *parsed;

    // The canvas: the stretched outline and a quarter inch on each side, in the unit.
    const Size canvas = CanvasInches(outline, options);
    // The stretched bounds plus two quarter-inch margins, 0.5 in all.
    EXPECT_NEAR(canvas.Width, outline.Bounds.Width() * row.ScaleX + 0.5, 1e-12);
    EXPECT_NEAR(canvas.Height, outline.Bounds.Height() * row.ScaleY + 0.5, 1e-12);
    EXPECT_EQ(root.Name, "svg");
    EXPECT_EQ(root.Get("xmlns"), "http://www.w3.org/2000/svg");
    EXPECT_EQ(root.Get("xmlns:inkscape"), "http://www.inkscape.org/namespaces/inkscape");
    const std::vector<std::string> box = Words(root.Get("viewBox"));
    ASSERT_EQ(box.size(), 4u);
    // Joined, the two words are "00" only when the viewBox starts at 0 0.
    EXPECT_EQ(box[0] + box[1], "00");
    // The width is the viewBox width followed by the unit, so one viewBox unit is one unit of
    // length.
    EXPECT_EQ(root.Get("width"), box[2] + row.Unit);
    EXPECT_EQ(root.Get("height"), box[3] + row.Unit);
    // The viewBox is the canvas in inches times units per inch.
    EXPECT_NEAR(Read(box[2]), canvas.Width * row.UnitsPerInch, 1e-6);
    EXPECT_NEAR(Read(box[3]), canvas.Height * row.UnitsPerInch, 1e-6);

    // The title, then the three layers in order, and nothing else.
    ASSERT_EQ(root.Children.size(), 4u);
    EXPECT_EQ(root.Children[0].Name, "title");
    EXPECT_EQ(root.Children[0].Text, "Transition pattern");
    const char* ids[] = {"cut", "fold", "marks"};
    const char* labels[] = {"Cut", "Fold", "Marks"};
    for (int k = 0; k < 3; ++k) {
        // k + 1 skips the title at child 0.
        const XmlElement& layer = root.Children[std::size_t(k + 1)];
        EXPECT_EQ(layer.Name, "g");
        EXPECT_EQ(layer.Get("id"), ids[k]);
        EXPECT_EQ(layer.Get("inkscape:groupmode"), "layer");
        EXPECT_EQ(layer.Get("inkscape:label"), labels[k]);
    }
    const XmlElement& cut = root.Children[1];
    const XmlElement& fold = root.Children[2];
    const XmlElement& marksLayer = root.Children[3];
    EXPECT_EQ(cut.Get("fill"), "none");
    EXPECT_EQ(cut.Get("stroke"), outline_style::kCutColour);
    // The 0.5 pt cut line is 0.5 / 72 inch in the unit. Parsed values are compared, so only the
    // value counts, not how it is spelled.
    EXPECT_EQ(Read(cut.Get("stroke-width")), Read(SvgNumber(0.5 / 72 * row.UnitsPerInch)));
    // The fold is dashed 0.12 inch on and 0.06 inch off, in the unit.
    EXPECT_EQ(fold.Get("stroke-dasharray"),
              SvgNumber(0.12 * row.UnitsPerInch) + " " + SvgNumber(0.06 * row.UnitsPerInch));

    // One closed path per piece, and nothing else on the cut layer.
    ASSERT_EQ(cut.Children.size(), std::size_t(row.Pattern.Pieces));
    // Each piece must be exactly one subpath: a single M, closed by Z.
    for (int k = 0; k < row.Pattern.Pieces; ++k) {
        const XmlElement& path = cut.Children[std::size_t(k)];
        EXPECT_EQ(path.Name, "path");
        EXPECT_EQ(path.Get("id"), "cut-" + std::to_string(k + 1));
        const std::vector<std::string> data = Words(path.Get("d"));
        ASSERT_GE(data.size(), 4u);
        EXPECT_EQ(data.front(), "M");
        EXPECT_EQ(data.back(), "Z");
        int moves = 0;
        std::vector<Point> ends;
        // Steps through a command and its operands, stopping before the final Z. An arc has five
        // words before its end point: rx, ry, rotation and two flags.
        for (std::size_t i = 0; i + 1 < data.size();) {
            const std::string command = data[i++];
            moves += command == "M";
            ASSERT_TRUE(command == "M" || command == "L" || command == "A") << command;
            if (command == "A") {
                // rx ry rotation large sweep: the radius stretched by each factor.
                const double rx = Read(data[i]), ry = Read(data[i + 1]);
                // A circle's radius is stretched separately on each axis. In millimetres with
                // factors 1.02 and 0.98, 51.816 / 1.02 and 49.784 / 0.98 are both 50.8.
                EXPECT_NEAR(rx / row.ScaleX, ry / row.ScaleY, 1e-5 * row.UnitsPerInch);
                EXPECT_EQ(data[i + 2], "0");
                i += 5;
            }
            // Every command ends at a point, which is collected to compare the first with the
            // last.
            ends.push_back({Read(data[i]), Read(data[i + 1])});
            i += 2;
        }
        EXPECT_EQ(moves, 1);
        // The last point returns to the first.
        EXPECT_NEAR(ends.front().X, ends.back().X, 1e-6);
        EXPECT_NEAR(ends.front().Y, ends.back().Y, 1e-6);
        // Only end points are checked: each must lie inside the quarter-inch margins.
        for (const Point& end : ends) {
            EXPECT_GE(end.X, 0.25 * row.UnitsPerInch - 1e-6);
            EXPECT_LE(end.X, Read(box[2]) - 0.25 * row.UnitsPerInch + 1e-6);
            EXPECT_GE(end.Y, 0.25 * row.UnitsPerInch - 1e-6);
            EXPECT_LE(end.Y, Read(box[3]) - 0.25 * row.UnitsPerInch + 1e-6);
        }
    }
    // A fold for each tab; without tabs, none.
    EXPECT_EQ(fold.Children.size(), row.Pattern.TabInches > 0 ? std::size_t(row.Pattern.Pieces) : 0u);
    // Every fold is a line.
    for (const XmlElement& line : fold.Children) EXPECT_EQ(line.Name, "line");

    // The marks: each of several pieces labelled, and with marks every chord and the values.
    std::vector<std::string> texts;
    // Only texts are collected here; the chord lines are counted below.
    for (const XmlElement& mark : marksLayer.Children)
        if (mark.Name == "text") texts.push_back(mark.Text);
    std::vector<std::string> expected;
    // Piece labels appear only when there is more than one piece.
    for (int k = 0; row.Pattern.Pieces > 1 && k < row.Pattern.Pieces; ++k)
        expected.push_back(PieceLabel(k, row.Pattern.Pieces));
    int chordLines = 0;
    if (row.WithMarks) {
        for (const OutlinePiece& piece : outline.Pieces)
            for (const OutlineChord& chord : piece.Chords)
                if (!chord.Line.IsNull()) {
                    // With marks, each chord that has a line gets a text and a dashed line, and
                    // the values line comes last.
                    expected.push_back(ChordText(chord, marks));
                    ++chordLines;
                }
        expected.push_back(marks.Values);
    }
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(ElementsNamed(marksLayer, "line").size(), std::size_t(chordLines));

    // No text is stroked, by itself or by a group around it; each is in
    // points, scaled to the unit.
    for (const XmlElement* text : ElementsNamed(root, "text")) {
        // Walks from the text up through each parent to the root. Any attribute starting with
        // "stroke" on the way fails the check, the svg element's included.
        for (const XmlElement* around = text; around; around = around->Parent)
            for (const auto& [name, value] : around->Attributes)
                EXPECT_NE(name.rfind("stroke", 0), 0u) << around->Name << " " << name << " over " << text->Text;
        // The size is in points. The scale that follows is units per inch over 72, 25.4 / 72 =
        // 0.352778 in millimetres.
        EXPECT_EQ(text->Get("font-size"), "8");
        EXPECT_EQ(text->Get("fill"), outline_style::kMarkColour);
        const std::vector<std::string> transform = Words(text->Get("transform"));
        ASSERT_EQ(transform.size(), 5u) << text->Get("transform");
        EXPECT_EQ(transform[0], "translate");
        EXPECT_EQ(transform[3], "scale");
        EXPECT_EQ(transform[4], SvgNumber(row.UnitsPerInch / 72));
    }
    // The chords' lines dashed and thin, as the marks are.
    for (const XmlElement* line : ElementsNamed(marksLayer, "line")) {
        // Chord lines take their colour and their 0.02 inch on, 0.04 inch off dashes from the
        // group that holds them.
        EXPECT_EQ(line->Parent->Get("stroke"), outline_style::kMarkColour);
        EXPECT_EQ(line->Parent->Get("stroke-dasharray"),
                  SvgNumber(0.02 * row.UnitsPerInch) + " " + SvgNumber(0.04 * row.UnitsPerInch));
    }
    // The values' baseline in the margin below the outline, at its left.
    if (row.WithMarks) {
        // The values text is the marks layer's last child, and its translate gives its x and y.
        const std::vector<std::string> at = Words(marksLayer.Children.back().Get("transform"));
        EXPECT_EQ(at[1], SvgNumber(0.25 * row.UnitsPerInch));
        // The baseline is 0.08 inch above the canvas bottom, which puts it inside the bottom
        // quarter-inch margin.
        EXPECT_NEAR(Read(at[2]), (canvas.Height - 0.08) * row.UnitsPerInch, 1e-6);
        EXPECT_GT(Read(at[2]), Read(box[3]) - 0.25 * row.UnitsPerInch);
    }

    // Every number of every attribute: six decimals at most, no exponent, never "-0".
    for (const char* name : {"path", "line", "text", "g", "svg"}) {
        for (const XmlElement* element : ElementsNamed(root, name)) {
            for (const auto& [key, value] : element->Attributes) {
                // Names and namespace values are not numbers.
                if (key == "id" || key == "version" || key.rfind("xmlns", 0) == 0) continue;
                for (const std::string& word : Words(value)) {
                    // Takes the numeric start of each word: "0.5mm" gives "0.5", while "#0050d0"
                    // and "layer" give nothing.
                    const std::string number = word.substr(0, word.find_first_not_of("-.0123456789"));
                    // Only a start that ends in a digit is checked, so a lone "-" or "." is
                    // skipped.
                    if (!number.empty() && std::isdigit(static_cast<unsigned char>(number.back()))) {
                        EXPECT_TRUE(IsNumber(number)) << key << "=" << value;
                    }
                }
            }
        }
    }
    // The raw text must hold no "-0 " anywhere, in attributes or outside them.
    EXPECT_EQ(svg.find("-0 "), std::string::npos);
}

// The millimetre row enters 25, 50 and 50 mm as inches divided by 25.4. The D1 0 row gives a cone
// up to its apex.
INSTANTIATE_TEST_SUITE_P(
    Canvases, SvgCanvas,
    ::testing::Values(CanvasRow{"1 2 2 in inches", {}, "in", 1, 1, 1, false},
                      CanvasRow{"1 2 2 in inches, marks", {}, "in", 1, 1, 1, true},
                      CanvasRow{"1 2 2 in 2 pieces, marks", {1, 2, 2, 2}, "in", 1, 1, 1, true},
                      CanvasRow{
                          "25 50 50 in millimetres, marks", {25 / 25.4, 50 / 25.4, 50 / 25.4}, "mm", 25.4, 1, 1, true},
                      CanvasRow{"1 3 1 in 2 pieces, cm", {1, 3, 1, 2}, "cm", 2.54, 1, 1, false},
                      CanvasRow{"1 2 0.01 in 3 pieces, marks", {1, 2, 0.01, 3}, "in", 1, 1, 1, true},
                      CanvasRow{"D1 0: a cone to its apex, marks", {0, 1.6, 1.5}, "in", 1, 1, 1, true},
                      CanvasRow{"no tab", {1, 2, 2, 1, 0}, "in", 1, 1, 1, false},
                      CanvasRow{"no tab in 3 pieces, mm, marks", {1, 2, 0.01, 3, 0}, "mm", 25.4, 1, 1, true},
                      CanvasRow{"factors 1.02 across, 0.98 down, marks", {1, 2, 2, 2}, "in", 1, 1.02, 0.98, true},
                      CanvasRow{"factors 0.97 and 1.01 in cm, no tab", {1, 2, 2, 1, 0}, "cm", 2.54, 0.97, 1.01, false}),
    quillmere::testing::RowName<CanvasRow>);

// A unit and factors, with the exact width, height and path data they must write for the quarter
// turn.
struct PathRow {
    std::string name;
    const char* Unit;
    double UnitsPerInch;
    double ScaleX, ScaleY;
    const char* Width;
    const char* Height;
    const char* Data;
};

class SvgQuarterTurn : public ::testing::TestWithParam<PathRow> {};

// The quarter turn about the origin from 45 to 135 degrees: its top is the
// outer arc's crown, at -2, and its foot the inner arc's ends, at -sqrt 2 / 2;
// its sides reach +-sqrt 2. Moved to the margin's corner, out along the
// right edge to (2 sqrt 2, 2 - sqrt 2), counter-clockwise (SVG's sweep 0)
// over the outer arc to (0, 2 - sqrt 2), in to (sqrt 2 / 2, 2 - sqrt 2 / 2)
// and back clockwise over the inner arc.
TEST_P(SvgQuarterTurn, PathDataIsWorkedOutByHand) {
    const PathRow& row = GetParam();
    const PatternOutline outline = QuarterTurn();
    const CanvasOptions options = Options(row.Unit, row.UnitsPerInch, row.ScaleX, row.ScaleY);
    const std::string svg = PatternSvg(outline, options);
    const std::unique_ptr<XmlElement> parsed = XmlReader(svg).Document();
    ASSERT_TRUE(parsed) << svg;
    EXPECT_EQ(parsed->Get("width"), std::string(row.Width) + row.Unit);
    EXPECT_EQ(parsed->Get("height"), std::string(row.Height) + row.Unit);
    // The viewBox matches the width and height, so its numbers are in the unit.
    EXPECT_EQ(parsed->Get("viewBox"), std::string("0 0 ") + row.Width + " " + row.Height);
    ASSERT_EQ(parsed->Children.size(), 4u);
    // One piece gives exactly one path on the cut layer.
    ASSERT_EQ(parsed->Children[1].Children.size(), 1u);
    EXPECT_EQ(parsed->Children[1].Children[0].Get("d"), row.Data);
    // No tab, no fold; one piece without marks, no text.
    EXPECT_EQ(svg.find("<line"), std::string::npos);
    EXPECT_EQ(svg.find("<text"), std::string::npos);
    // With no tab, the fold layer is still written, empty, with its 0.35 pt stroke in the unit.
    EXPECT_NE(svg.find("<g id=\"fold\" inkscape:groupmode=\"layer\" inkscape:label=\"Fold\" fill=\"none\" "
                       "stroke=\"#0050d0\" stroke-width=\"" +
                       SvgNumber(0.35 / 72 * row.UnitsPerInch) + "\""),
              std::string::npos);
}

// Traced for inches: width 2√2 + 0.5 = 3.328427, height 2 - √2/2 + 0.5 = 1.792893. The start
// (√2/2, -√2/2) moved by √2 + 0.25 across and 2.25 down is (2.37132, 1.542893). In millimetres, x
// is first multiplied by 1.02 × 25.4 and y by 0.98 × 25.4, then the 6.35 margin is added.
INSTANTIATE_TEST_SUITE_P(
    Paths, SvgQuarterTurn,
    ::testing::Values(PathRow{"inches", "in", 1, 1, 1, "3.328427", "1.792893",
                              "M 2.37132 1.542893 L 3.078427 0.835786 A 2 2 0 0 0 0.25 0.835786 L 0.957107 1.542893 "
                              "A 1 1 0 0 1 2.37132 1.542893 Z"},
                      PathRow{"mm stretched 1.02 across and 0.98 down", "mm", 25.4, 1.02, 0.98, "85.97889", "44.882698",
                              "M 61.309167 38.532698 L 79.62889 20.931396 A 51.816 49.784 0 0 0 6.35 20.931396 "
                              "L 24.669722 38.532698 A 25.908 24.892 0 0 1 61.309167 38.532698 Z"},
                      PathRow{"cm", "cm", 2.54, 1, 1, "8.454205", "4.553949",
                              "M 6.023154 3.918949 L 7.819205 2.122898 A 5.08 5.08 0 0 0 0.635 2.122898 "
                              "L 2.431051 3.918949 A 2.54 2.54 0 0 1 6.023154 3.918949 Z"}),
    quillmere::testing::RowName<PathRow>);

TEST(SvgCanvasInches, IsTheStretchedOutlineAndTheMargins) {
    const PatternOutline outline = QuarterTurn();
    // Bounds 2√2 across and 2 - √2/2 down, each stretched by its factor, plus 0.5 inch of margins.
    const Size canvas = CanvasInches(outline, Options("mm", 25.4, 1.02, 0.98));
    EXPECT_NEAR(canvas.Width, 2 * std::numbers::sqrt2 * 1.02 + 0.5, 1e-12);
    EXPECT_NEAR(canvas.Height, (2 - std::numbers::sqrt2 / 2) * 0.98 + 0.5, 1e-12);
    // The unit does not change the canvas, only its numbers.
    EXPECT_EQ(CanvasInches(outline, Options("in", 1)), CanvasInches(outline, Options("cm", 2.54)));
    EXPECT_NEAR(CanvasInches(outline, Options("in", 1)).Width, 2 * std::numbers::sqrt2 + 0.5, 1e-12);
}

// The title and the values as the entries were typed, markup and all.
TEST(SvgText, TitleAndValuesAreEscapedAndKeepTheirLetters) {
    PatternMarks marks = Marks("mm", 25.4);
    marks.Values = "D1 <1> & D2 \"2\" \u03c6 14.0\u00b0 \u03b8 87.3\u00b0";
    CanvasOptions options = Options("mm", 25.4, 1, 1, &marks);
    // Markup characters must be escaped, while the dash and accented letters are written as UTF-8
    // as they are.
    options.Title = "Nose & tail <cone> \u2014 \u00e9t\u00e9";
    const std::string svg = PatternSvg(Outline({}), options);
    EXPECT_NE(svg.find("<title>Nose &amp; tail &lt;cone&gt; \u2014 \u00e9t\u00e9</title>"), std::string::npos);
    EXPECT_NE(svg.find(">D1 &lt;1&gt; &amp; D2 &quot;2&quot; \u03c6 14.0\u00b0 \u03b8 87.3\u00b0</text>"),
              std::string::npos)
        << svg;
    const std::unique_ptr<XmlElement> parsed = XmlReader(svg).Document();
    ASSERT_TRUE(parsed);
    // Read back, the title and the values are exactly what was given.
    EXPECT_EQ(parsed->Children[0].Text, options.Title);
    EXPECT_EQ(parsed->Children[3].Children.back().Text, marks.Values);
}

TEST(SvgText, ControlCharactersAreLeftOut) {
    CanvasOptions options = Options("in", 1);
    // U+0001 and U+001F are dropped. XML 1.0 allows neither, so the reader must still accept the
    // file.
    options.Title = std::string("a\x01") + "b\x1f" + "c";
    const std::string svg = PatternSvg(Outline({}), options);
    EXPECT_NE(svg.find("<title>abc</title>"), std::string::npos);
    EXPECT_TRUE(XmlReader(svg).Document());
}

TEST(SvgBytes, TheSameDocumentTwiceIsTheSameBytes) {
    const PatternMarks marks = Marks("in", 1);
    const CanvasOptions options = Options("in", 1, 1.01, 0.99, &marks);
    // Writing the same outline and options twice gives the same bytes, marks and stretch included.
    EXPECT_EQ(PatternSvg(Outline({1, 2, 2, 3}), options), PatternSvg(Outline({1, 2, 2, 3}), options));
}

struct HashRow {
    std::string name;
    Entries Pattern;
    const char* Unit;
    double UnitsPerInch;
    double ScaleX, ScaleY;
    bool WithMarks;
    const char* Hash;
};

class SvgHash : public ::testing::TestWithParam<HashRow> {};

TEST_P(SvgHash, BytesAreAlikeOnEveryEdition) {
    const HashRow& row = GetParam();
    const PatternMarks marks = Marks(row.Unit, row.UnitsPerInch);
    const CanvasOptions options =
        Options(row.Unit, row.UnitsPerInch, row.ScaleX, row.ScaleY, row.WithMarks ? &marks : nullptr);
    const std::string svg = PatternSvg(Outline(row.Pattern), options);
    // The SVG is printed on failure, so the changed bytes can be read.
    EXPECT_EQ(ByteHash(svg), row.Hash) << svg;
}

// Each hash covers every byte of the SVG, so any change to the output changes it.
INSTANTIATE_TEST_SUITE_P(
    Documents, SvgHash,
    ::testing::Values(
        HashRow{"1 2 2 in inches", {}, "in", 1, 1, 1, false, "5588c6af05b526e4"},
        HashRow{"1 2 2 in 2 pieces, marks", {1, 2, 2, 2}, "in", 1, 1, 1, true, "aa6211238a7b8e5c"},
        HashRow{"25 50 50 in millimetres, marks",
                {25 / 25.4, 50 / 25.4, 50 / 25.4},
                "mm",
                25.4,
                1,
                1,
                true,
                "d1250725e59d9f5b"},
        HashRow{"1 3 1 in 2 pieces, cm, no tab", {1, 3, 1, 2, 0}, "cm", 2.54, 1, 1, true, "80ea9e7b9667cf68"},
        HashRow{"D1 0: a cone to its apex", {0, 1.6, 1.5}, "in", 1, 1, 1, true, "b1a67e2c703bfc22"},
        HashRow{"1 12 10, factors 1.02 and 0.98, marks", {1, 12, 10}, "in", 1, 1.02, 0.98, true, "694a4d8c551b1c07"}),
    quillmere::testing::RowName<HashRow>);

}  // namespace
