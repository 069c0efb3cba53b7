// The SVG as librsvg draws it, through rsvg-convert's PostScript and
// Ghostscript's raster: each text comes out as the same words set on a
// canvas measured in points, where librsvg lays text out right, at its
// place and of its size, in every unit; and the cut outline lies a margin
// in from each edge of the canvas. A missing reader is a failure.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/documents/svg_document.h"
#include "core/geometry/transition.h"
#include "core/sheets/outline_style.h"
#include "row_name.h"

using namespace quillmere;

namespace {

constexpr double kPointsPerInch = 72;

struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<unsigned char> Rgb;

    const unsigned char* At(int x, int y) const {
        return &Rgb[(std::size_t(y) * std::size_t(Width) + std::size_t(x)) * 3];
    }
};

// A binary PPM (P6) of 8-bit samples, as Ghostscript's ppmraw writes it.
Image ReadPpm(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    std::vector<int> header;
    std::string magic;
    while (header.size() < 3 && at < bytes.size()) {
        if (bytes[at] == '#') {
            at = bytes.find('\n', at);
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(bytes[at]))) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[end]))) ++end;
        const std::string word = bytes.substr(at, end - at);
        if (magic.empty())
            magic = word;
        else
            header.push_back(std::atoi(word.c_str()));
        at = end;
    }
    Image image;
    if (magic != "P6" || header.size() != 3 || header[2] != 255) return image;
    ++at;  // the one blank after the header
    const std::size_t size = std::size_t(header[0]) * std::size_t(header[1]) * 3;
    if (bytes.size() < at + size) return image;
    image.Width = header[0];
    image.Height = header[1];
    image.Rgb.assign(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + size));
    return image;
}

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The SVG drawn by rsvg-convert as PostScript and rasterised by Ghostscript.
class Renderer {
public:
    Renderer() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillmere-svg-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
    }
    ~Renderer() {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    Image Render(const std::string& svg, const std::string& name, int dotsPerInch) const {
        const std::filesystem::path svgFile = folder_ / (name + ".svg");
        const std::filesystem::path psFile = folder_ / (name + ".ps");
        const std::filesystem::path ppmFile = folder_ / (name + ".ppm");
        std::ofstream(svgFile, std::ios::binary) << svg;
        const std::string command = "rsvg-convert -f ps -o " + Quoted(psFile) + " " + Quoted(svgFile) +
                                    " && gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=ppmraw -r" +
                                    std::to_string(dotsPerInch) + " -sOutputFile=" + Quoted(ppmFile) + " " +
                                    Quoted(psFile);
        if (std::system(command.c_str()) != 0) return {};
        return ReadPpm(ppmFile);
    }

private:
    std::filesystem::path folder_;
};

// The marks' green, told apart from the black cut and the blue fold.
bool IsMarkInk(const unsigned char* rgb) { return rgb[1] > rgb[0] + 50 && rgb[1] > rgb[2] + 30; }
bool IsCutInk(const unsigned char* rgb) { return rgb[0] < 80 && rgb[1] < 80 && rgb[2] < 80; }

struct Box {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;  // dots, right and bottom beyond the last
};

// The dots of ink within a box of the image.
struct Ink {
    std::vector<bool> Dots;
    int Count = 0;
    Box Extent{1 << 30, 1 << 30, -1, -1};
};

template <class IsInk>
Ink InkWithin(const Image& image, Box box, IsInk isInk) {
    box = {std::max(box.Left, 0), std::max(box.Top, 0), std::min(box.Right, image.Width),
           std::min(box.Bottom, image.Height)};
    Ink ink;
    for (int y = box.Top; y < box.Bottom; ++y) {
        for (int x = box.Left; x < box.Right; ++x) {
            const bool dot = isInk(image.At(x, y));
            ink.Dots.push_back(dot);
            if (!dot) continue;
            ++ink.Count;
            ink.Extent = {std::min(ink.Extent.Left, x), std::min(ink.Extent.Top, y), std::max(ink.Extent.Right, x + 1),
                          std::max(ink.Extent.Bottom, y + 1)};
        }
    }
    return ink;
}

// The share of the dots inked in one of the two and not in the other.
double Mismatch(const Ink& one, const Ink& other) {
    int either = 0, onlyOne = 0;
    for (std::size_t i = 0; i < one.Dots.size() && i < other.Dots.size(); ++i) {
        either += one.Dots[i] || other.Dots[i];
        onlyOne += one.Dots[i] != other.Dots[i];
    }
    return either == 0 ? 1 : double(onlyOne) / either;
}

PatternOutline TwoPieces() {
    const TransitionOutcome outcome = ComputeTransition(1, 2, 2);
    return MakePatternOutline(outcome->Theta, outcome->R1Exact, outcome->R2Exact, 2);
}

// Where a point of the pattern lands on the canvas, inches.
Point OnCanvas(const PatternOutline& outline, const CanvasOptions& options, Point inches) {
    return {(inches.X - outline.Bounds.Left()) * options.ScaleX + kCanvasMarginInches,
            (inches.Y - outline.Bounds.Top()) * options.ScaleY + kCanvasMarginInches};
}

struct PlacedText {
    std::string Text;
    Point BaselineInches;
    bool Centred;
};

// The same texts on a canvas of the same size whose user unit is the point.
std::string PointsCanvas(Size canvasInches, const std::vector<PlacedText>& texts) {
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
        << SvgNumber(canvasInches.Width) << "in\" height=\"" << SvgNumber(canvasInches.Height) << "in\" viewBox=\"0 0 "
        << SvgNumber(canvasInches.Width * kPointsPerInch) << " " << SvgNumber(canvasInches.Height * kPointsPerInch)
        << "\">\n";
    for (const PlacedText& text : texts)
        svg << "<text x=\"" << SvgNumber(text.BaselineInches.X * kPointsPerInch) << "\" y=\""
            << SvgNumber(text.BaselineInches.Y * kPointsPerInch) << "\""
            << (text.Centred ? " text-anchor=\"middle\"" : "")
            << " font-family=\"DejaVu Sans, sans-serif\" font-size=\"8\" fill=\"" << outline_style::kMarkColour << "\">"
            << text.Text << "</text>\n";
    svg << "</svg>\n";
    return svg.str();
}

// The page as PostScript gives it, in whole points: the canvas, rounded up.
void ExpectPageOf(const Image& image, Size canvasInches, int dotsPerInch) {
    const double point = dotsPerInch / kPointsPerInch;
    EXPECT_GE(image.Width, std::floor(canvasInches.Width * dotsPerInch));
    EXPECT_LE(image.Width, canvasInches.Width * dotsPerInch + point + 1);
    EXPECT_GE(image.Height, std::floor(canvasInches.Height * dotsPerInch));
    EXPECT_LE(image.Height, canvasInches.Height * dotsPerInch + point + 1);
}

// The characters that a line of text shows: UTF-8's lead bytes, each run
// of blanks one, as SVG collapses them.
double Characters(const std::string& text) {
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xc0) == 0x80;
        const bool repeatedBlank = text[i] == ' ' && i > 0 && text[i - 1] == ' ';
        characters += !continuation && !repeatedBlank;
    }
    return characters;
}

TEST(SvgReaders, RsvgConvertAndGhostscriptAreThere) {
    EXPECT_EQ(std::system("rsvg-convert --version > /dev/null"), 0);
    EXPECT_EQ(std::system("gs --version > /dev/null"), 0);
}

struct UnitRow {
    std::string name;
    const char* Unit;
    double UnitsPerInch;
    double ScaleX, ScaleY;
};

class SvgTextRendering : public ::testing::TestWithParam<UnitRow> {};

// The values line and the first piece's label, each measured in a band from
// 9 points above its baseline to 3 below, as wide as the canvas allows.
TEST_P(SvgTextRendering, TextsComeOutAsOnACanvasOfPoints) {
    constexpr int kDpi = 150;
    const UnitRow& row = GetParam();
    const PatternOutline outline = TwoPieces();
    PatternMarks marks;
    marks.Values = "D1 1 in   D2 2 in   L 2 in   \u03c6 14.0\u00b0   \u03b8 87.3\u00b0   r1 2.06 in   r2 4.12 in";
    CanvasOptions options;
    options.Unit = row.Unit;
    options.UnitsPerInch = row.UnitsPerInch;
    options.ScaleX = row.ScaleX;
    options.ScaleY = row.ScaleY;
    options.Marks = &marks;
    options.Title = "Transition pattern";
    const Size canvas = CanvasInches(outline, options);
    const std::vector<PlacedText> texts{
        {marks.Values, {kCanvasMarginInches, canvas.Height - 0.08}, false},
        {PieceLabel(0, 2), OnCanvas(outline, options, outline.Pieces[0].LabelAt), true}};

    const Renderer renderer;
    const Image svg = renderer.Render(PatternSvg(outline, options), "marks-" + std::string(row.Unit), kDpi);
    const Image control = renderer.Render(PointsCanvas(canvas, texts), "points-" + std::string(row.Unit), kDpi);
    ASSERT_GT(svg.Width, 0) << "rsvg-convert or gs failed";
    ASSERT_EQ(svg.Width, control.Width);
    ASSERT_EQ(svg.Height, control.Height);
    ExpectPageOf(svg, canvas, kDpi);

    for (const PlacedText& text : texts) {
        SCOPED_TRACE(text.Text);
        const double baseline = text.BaselineInches.Y * kDpi;
        const double point = double(kDpi) / kPointsPerInch;
        // A label clear of its neighbour's, an inch either way.
        const int left = text.Centred ? int((text.BaselineInches.X - 1) * kDpi) : 0;
        const int right = text.Centred ? int((text.BaselineInches.X + 1) * kDpi) : svg.Width;
        const Box band{left, int(baseline - 9 * point), right, int(baseline + 3 * point)};
        const Ink drawn = InkWithin(svg, band, IsMarkInk);
        const Ink expected = InkWithin(control, band, IsMarkInk);
        // Glyphs, not a smudge or nothing: a hundred dots and more, the
        // same dots as on the canvas of points but for a few at the edges.
        EXPECT_GT(drawn.Count, 100);
        EXPECT_LT(Mismatch(drawn, expected), 0.1) << drawn.Count << " dots against " << expected.Count;
        EXPECT_NEAR(drawn.Extent.Left, expected.Extent.Left, 2);
        EXPECT_NEAR(drawn.Extent.Right, expected.Extent.Right, 2);
        // At its place, of 8 points: the digits and ascenders some 6 points
        // tall above the baseline.
        const double height = (baseline - drawn.Extent.Top) / point;
        EXPECT_GT(height, 5);
        EXPECT_LT(height, 7.5);
        if (text.Centred)
            EXPECT_NEAR((drawn.Extent.Left + drawn.Extent.Right) / 2.0, text.BaselineInches.X * kDpi, 3);
        else
            EXPECT_NEAR(drawn.Extent.Left, text.BaselineInches.X * kDpi, 3);
        // Some 4.5 points a character, as 8-point DejaVu Sans sets them.
        const double width = (drawn.Extent.Right - drawn.Extent.Left) / point;
        EXPECT_GT(width, 3.5 * Characters(text.Text));
        EXPECT_LT(width, 5.5 * Characters(text.Text));
    }
}

INSTANTIATE_TEST_SUITE_P(Units, SvgTextRendering,
                         ::testing::Values(UnitRow{"inches", "in", 1, 1, 1}, UnitRow{"millimetres", "mm", 25.4, 1, 1},
                                           UnitRow{"centimetres", "cm", 2.54, 1, 1},
                                           UnitRow{"inches stretched 1.02 and 0.98", "in", 1, 1.02, 0.98}),
                         quillmere::testing::RowName<UnitRow>);

class SvgCutRendering : public ::testing::TestWithParam<UnitRow> {};

// The black of the cut outline spans the canvas but for the margin on each
// side, to a dot or two: the half-point line reaches a third of a dot out.
TEST_P(SvgCutRendering, OutlineLiesAMarginInFromEachEdge) {
    constexpr int kDpi = 100;
    const UnitRow& row = GetParam();
    const PatternOutline outline = TwoPieces();
    CanvasOptions options;
    options.Unit = row.Unit;
    options.UnitsPerInch = row.UnitsPerInch;
    options.ScaleX = row.ScaleX;
    options.ScaleY = row.ScaleY;
    const Size canvas = CanvasInches(outline, options);
    const Renderer renderer;
    const Image image = renderer.Render(PatternSvg(outline, options), "cut-" + std::string(row.Unit), kDpi);
    ASSERT_GT(image.Width, 0) << "rsvg-convert or gs failed";
    ExpectPageOf(image, canvas, kDpi);
    const Ink cut = InkWithin(image, {0, 0, image.Width, image.Height}, IsCutInk);
    const double margin = kCanvasMarginInches * kDpi;
    EXPECT_NEAR(cut.Extent.Left, margin, 1.5);
    EXPECT_NEAR(cut.Extent.Top, margin, 1.5);
    EXPECT_NEAR(cut.Extent.Right, canvas.Width * kDpi - margin, 1.5);
    EXPECT_NEAR(cut.Extent.Bottom, canvas.Height * kDpi - margin, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Units, SvgCutRendering,
                         ::testing::Values(UnitRow{"inches", "in", 1, 1, 1}, UnitRow{"millimetres", "mm", 25.4, 1, 1},
                                           UnitRow{"centimetres", "cm", 2.54, 1, 1},
                                           UnitRow{"millimetres stretched 1.03 and 0.96", "mm", 25.4, 1.03, 0.96}),
                         quillmere::testing::RowName<UnitRow>);

}  // namespace
