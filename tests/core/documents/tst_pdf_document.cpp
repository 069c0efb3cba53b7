// The PDF writer's bytes: the content stream of each kind of mark, the pen
// and font written only when they change and again after a restore that
// undid them, the pages' boxes, the numbers' rounding, Helvetica's widths,
// the file's structure, and a table of the program's documents by hash,
// alike on every edition.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "byte_hash.h"
#include "core/documents/pdf_document.h"
#include "pdf_test_documents.h"
#include "row_name.h"

using namespace quillmere;
using quillmere::testing::ByteHash;
using quillmere::testing::kLetter;
using quillmere::testing::RealDocuments;

namespace {

using Paint = std::function<void(DrawingSurface&)>;

// Wraps a drawing in a one-page Letter portrait document titled "Test". The painter's resolution
// and page index are dropped, so the drawing sees only the surface; ContentOf and the advance and
// metrics tests draw through it.
PagedDocument OnePage(Paint paint) {
    return {kLetter, false, 1, "Test", [paint](DrawingSurface& surface, double, int) { paint(surface); }};
}

// Each content stream of the file, in the order of the pages.
std::vector<std::string> ContentStreams(const std::string& pdf) {
    // Gathers the data between each "stream\n" keyword and the "\nendstream" that follows it, so
    // both the dictionary before a stream and the line break that ends it are left out.
    std::vector<std::string> streams;
    // Resuming at end + 10, just past the ten bytes of "\nendstream", keeps the "stream\n" inside
    // "endstream\n" from being read as the start of another stream.
    for (std::size_t at = pdf.find("stream\n"); at != std::string::npos; at = pdf.find("stream\n", at)) {
        // 7 is the length of "stream\n", so start is the first byte of the stream's data.
        const std::size_t start = at + 7;
        const std::size_t end = pdf.find("\nendstream", start);
        // A stream with no end stops the scan and keeps only the streams found before it.
        if (end == std::string::npos) break;
        streams.push_back(pdf.substr(start, end - start));
        at = end + 10;
    }
    return streams;
}

// Gives the one content stream of a one-page drawing. A file with no stream or several gives a
// marker that no expected content equals, so the comparison fails and prints it.
std::string ContentOf(Paint paint) {
    const std::vector<std::string> streams = ContentStreams(PdfBytes(OnePage(std::move(paint))));
    return streams.size() == 1 ? streams[0] : "(not one stream)";
}

// Restarts one byte past each match, so overlapping matches are counted: "aa" occurs twice in
// "aaa".
std::size_t Occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(PdfDocument, SmallDrawingIsWrittenMarkForMark) {
    const std::vector<std::string> streams = ContentStreams(PdfBytes(quillmere::testing::SmallDrawing()));
    // An assertion rather than an expectation, because streams[0] is read next.
    ASSERT_EQ(streams.size(), 1u);
    // y turned from the top of the 792 pt page; the Greek letters in Symbol
    // (phi is its 'f', theta its 'q'), the degree sign Helvetica's \260.
    EXPECT_EQ(streams[0],
              "0 J 0 j\n"
              "0 0 0 RG\n0.5 w\n[] 0 d\n"
              "72 720 m 216 720 l S\n"
              "q\n72 432 288 216 re W n\n"
              "0 0.314 0.816 RG\n0.35 w\n[8.64 4.32] 0 d\n"
              "72 504 m\n144 648 216 648 288 504 c\nS\n"
              "Q\n"
              "0 0 0 rg\nBT\n72 360 Td\n"
              "/F2 8 Tf\n(f) Tj\n/F1 8 Tf\n( 14.0\\260 ) Tj\n/F2 8 Tf\n(q) Tj\n/F1 8 Tf\n( 87.3\\260 \\(r1\\)) Tj\n"
              "ET\n");
}

// One drawing and the stream it must write. The name is printed by PrintTo and used by RowName to
// name the case.
struct ContentRow {
    const char* name;
    Paint Draw;
    const char* Content;  // after the caps and joins that start every page
    friend void PrintTo(const ContentRow& row, std::ostream* os) { *os << row.name; }
};

class PdfContent : public ::testing::TestWithParam<ContentRow> {};

TEST_P(PdfContent, IsWrittenSo) {
    const ContentRow& row = GetParam();
    // Every page's stream opens with butt caps and miter joins, so each row spells only what
    // follows them.
    EXPECT_EQ(ContentOf(row.Draw), std::string("0 J 0 j\n") + row.Content);
}

// A width-2 red pen with no dashes. Each channel is divided by 255, so it is written "1 0 0 RG"
// with "2 w" and "[] 0 d".
const Pen kRed{{255, 0, 0}, 2, {}};

INSTANTIATE_TEST_SUITE_P(
    PdfDocument, PdfContent,
    ::testing::Values(
        ContentRow{"a hairline is the thinnest line",
                   [](DrawingSurface& s) {
                       // Width 0 is written "0 w", which PDF draws as the thinnest line the device
                       // can show. y is turned from the top of the 792 pt page, so (10, 0) becomes
                       // "10 792".
                       s.SetPen(Pen{{0, 0, 0}, 0, {}});
                       s.StrokeLine({{0, 0}, {10, 0}});
                   },
                   "0 0 0 RG\n0 w\n[] 0 d\n0 792 m 10 792 l S\n"},
        ContentRow{"an odd dash pattern is left for PDF to repeat",
                   [](DrawingSurface& s) {
                       // A one-entry array is written as it stands; PDF repeats it, so dashes and
                       // gaps are both 3.
                       s.SetPen(Pen{{0, 0, 0}, 1, {3}});
                       s.StrokeLine({{0, 0}, {10, 0}});
                   },
                   "0 0 0 RG\n1 w\n[3] 0 d\n0 792 m 10 792 l S\n"},
        ContentRow{"a dash pattern of nothing is solid",
                   [](DrawingSurface& s) {
                       // A pattern whose entries are all zero would draw nothing, so it is written
                       // as the solid "[]".
                       s.SetPen(Pen{{0, 0, 0}, 1, {0, 0}});
                       s.StrokeLine({{0, 0}, {10, 0}});
                   },
                   "0 0 0 RG\n1 w\n[] 0 d\n0 792 m 10 792 l S\n"},
        ContentRow{"a pen in force is not written again",
                   [](DrawingSurface& s) {
                       s.SetPen(kRed);
                       s.StrokeLine({{0, 0}, {10, 0}});
                       // Setting the same pen again writes nothing: the second line's "m l S"
                       // follows the first at once, with y 1 turned to 791.
                       s.SetPen(kRed);
                       s.StrokeLine({{0, 1}, {10, 1}});
                   },
                   "1 0 0 RG\n2 w\n[] 0 d\n0 792 m 10 792 l S\n0 791 m 10 791 l S\n"},
        ContentRow{"a pen first written within a save is written again after it",
                   [](DrawingSurface& s) {
                       s.SetPen(kRed);
                       // The pen is first written inside the save, and the "Q" throws it away, so
                       // the writer writes all three pen operators again before the next stroke.
                       s.Save();
                       s.StrokeLine({{0, 0}, {10, 0}});
                       s.Restore();
                       s.StrokeLine({{0, 1}, {10, 1}});
                   },
                   "q\n1 0 0 RG\n2 w\n[] 0 d\n0 792 m 10 792 l S\nQ\n1 0 0 RG\n2 w\n[] 0 d\n0 791 m 10 791 l S\n"},
        ContentRow{"a restore gives back the pen that the save kept",
                   [](DrawingSurface& s) {
                       s.SetPen(kRed);
                       s.StrokeLine({{0, 0}, {10, 0}});
                       s.Save();
                       // Only the colour differs from the pen in force, so only "0 0 1 RG" is
                       // written. After the "Q" the state is red again and the writer knows it, so
                       // the last line writes no pen.
                       s.SetPen(Pen{{0, 0, 255}, 2, {}});
                       s.StrokeLine({{0, 1}, {10, 1}});
                       s.Restore();
                       s.StrokeLine({{0, 2}, {10, 2}});
                   },
                   "1 0 0 RG\n2 w\n[] 0 d\n0 792 m 10 792 l S\nq\n0 0 1 RG\n0 791 m 10 791 l S\nQ\n"
                   "0 790 m 10 790 l S\n"},
        ContentRow{
            "a font first set within a save is set again after it",
            [](DrawingSurface& s) {
                s.SetFontPoints(8);
                // The font size is set before the save but first written as "Tf" inside it. After
                // the "Q" both the fill colour and the font are written again.
                s.Save();
                s.DrawTextAt({0, 0}, "a");
                s.Restore();
                s.DrawTextAt({0, 10}, "b");
            },
            "q\n0 0 0 rg\nBT\n0 792 Td\n/F1 8 Tf\n(a) Tj\nET\nQ\n0 0 0 rg\nBT\n0 782 Td\n/F1 8 Tf\n(b) Tj\nET\n"},
        ContentRow{"text is filled in the pen's colour",
                   [](DrawingSurface& s) {
                       s.SetPen(kRed);
                       s.SetFontPoints(10);
                       // Text is filled with "rg" in the pen's colour. Each call gets its own
                       // BT..ET with "Td" at its point, and the second call repeats neither colour
                       // nor font because both are still in force.
                       s.DrawTextAt({1, 2}, "ab");
                       s.DrawTextAt({1, 20}, "c");
                   },
                   "1 0 0 rg\nBT\n1 790 Td\n/F1 10 Tf\n(ab) Tj\nET\nBT\n1 772 Td\n(c) Tj\nET\n"},
        ContentRow{"characters in neither font and broken UTF-8 become question marks",
                   [](DrawingSurface& s) {
                       s.SetFontPoints(10);
                       // In WinAnsiEncoding the euro sign is octal \200 and e-acute \351. The
                       // Chinese character, the lone \xff byte and U+2212 each become "?", and the
                       // backslash is escaped as "\\".
                       s.DrawTextAt({0, 0}, "\u20ac\u4e2d\xff\u2212\u00e9\\");
                   },
                   "0 0 0 rg\nBT\n0 792 Td\n/F1 10 Tf\n(\\200\?\?\?\\351\\\\) Tj\nET\n"},
        ContentRow{"clips within one another narrow",
                   [](DrawingSurface& s) {
                       s.Save();
                       // A rectangle is given by its top-left corner and size, so its PDF y is 792
                       // minus y minus height: 792 - 20 - 50 = 722 and 792 - 10 - 10 = 772. Both
                       // clips stay in one save, and PDF intersects them.
                       s.ClipRect({{10, 20}, {100, 50}});
                       s.ClipRect({{30, 10}, {10, 10}});
                       s.Restore();
                   },
                   "q\n10 722 100 50 re W n\n30 772 10 10 re W n\nQ\n"},
        ContentRow{"a closed path of lines and cubics",
                   [](DrawingSurface& s) {
                       // With no pen set, the stroke writes black at width 0. Close becomes "h"
                       // before "S", and each point is written on its own line.
                       FigurePath path({0, 0});
                       path.LineTo({10, 0});
                       path.CubicTo({10, 5}, {5, 10}, {0, 10});
                       path.Close();
                       s.StrokePath(path);
                   },
                   "0 0 0 RG\n0 w\n[] 0 d\n0 792 m\n10 792 l\n10 787 5 782 0 782 c\nh\nS\n"},
        ContentRow{"a fill in its own colour leaves the pen alone",
                   [](DrawingSurface& s) {
                       FigurePath path({0, 0});
                       path.LineTo({10, 0});
                       path.LineTo({0, 10});
                       s.SetPen(kRed);
                       // The fill writes its colour with "rg" and fills with "f*" (even-odd); it
                       // does not close the path. The pen has not been written yet, so the stroke
                       // after it writes the whole pen.
                       s.FillPath(path, {0, 0, 255});
                       s.StrokeLine({{0, 0}, {10, 0}});
                   },
                   "0 0 1 rg\n0 792 m\n10 792 l\n0 782 l\nf*\n1 0 0 RG\n2 w\n[] 0 d\n0 792 m 10 792 l S\n"},
        ContentRow{"text after a fill sets its own colour, unless the fill left it in force",
                   [](DrawingSurface& s) {
                       s.SetPen(kRed);
                       s.SetFontPoints(10);
                       // Traced: "a" writes red with "rg". The white fill changes "rg", so "b"
                       // writes red again. The red fill leaves red in force, so "c" writes no
                       // colour. The font is written once, for "a".
                       s.DrawTextAt({0, 0}, "a");
                       s.FillPath(FigurePath({0, 0}), {255, 255, 255});
                       s.DrawTextAt({0, 10}, "b");
                       s.FillPath(FigurePath({0, 0}), {255, 0, 0});
                       s.DrawTextAt({0, 20}, "c");
                   },
                   "1 0 0 rg\nBT\n0 792 Td\n/F1 10 Tf\n(a) Tj\nET\n1 1 1 rg\n0 792 m\nf*\n"
                   "1 0 0 rg\nBT\n0 782 Td\n(b) Tj\nET\n0 792 m\nf*\nBT\n0 772 Td\n(c) Tj\nET\n"},
        ContentRow{"a fill within a save leaves no colour in force after it",
                   [](DrawingSurface& s) {
                       s.Save();
                       // After the "Q" the fill colour is unknown again, so the text writes black.
                       // No size was set, so the font is the 12 pt default.
                       s.FillPath(FigurePath({0, 0}), {0, 0, 0});
                       s.Restore();
                       s.DrawTextAt({0, 0}, "a");
                   },
                   "q\n0 0 0 rg\n0 792 m\nf*\nQ\n0 0 0 rg\nBT\n0 792 Td\n/F1 12 Tf\n(a) Tj\nET\n"},
        ContentRow{"every save is given back at the end of the page and no restore is unpaired",
                   [](DrawingSurface& s) {
                       // A restore with no save open writes nothing. The two saves still open are
                       // closed by two "Q" when the page ends.
                       s.Restore();
                       s.Save();
                       s.Save();
                   },
                   "q\nq\nQ\nQ\n"}),
    quillmere::testing::RowName<ContentRow>);

// A paper size in inches, the orientation, a page count, and the MediaBox that each page must
// carry.
struct PagesRow {
    const char* name;
    Size Paper;
    bool Landscape;
    int Pages;
    const char* MediaBox;
    friend void PrintTo(const PagesRow& row, std::ostream* os) { *os << row.name; }
};

class PdfPages : public ::testing::TestWithParam<PagesRow> {};

TEST_P(PdfPages, AreThePapersSizeAsTheyLie) {
    const PagesRow& row = GetParam();
    int painted = 0;
    const std::string pdf =
        PdfBytes({row.Paper, row.Landscape, row.Pages, "Pages", [&](DrawingSurface&, double dpi, int page) {
                      EXPECT_EQ(dpi, kPdfDotsPerInch);
                      EXPECT_EQ(page, painted);
                      ++painted;
                  }});
    EXPECT_EQ(painted, row.Pages);
    // The trailing space keeps "/Type /Pages" from being counted, so only page objects are
    // counted.
    EXPECT_EQ(Occurrences(pdf, "/Type /Page "), std::size_t(row.Pages));
    EXPECT_EQ(Occurrences(pdf, std::string("/MediaBox ") + row.MediaBox), std::size_t(row.Pages));
    // The trailing space keeps "/Count 1 " from matching "/Count 12".
    EXPECT_EQ(Occurrences(pdf, "/Count " + std::to_string(row.Pages) + " "), 1u);
    EXPECT_EQ(Occurrences(pdf, "/Rotate"), 0u);  // a landscape page is laid wide instead
}

// Boxes are the paper's inches times 72, turned wide for landscape: 8.27 × 72 = 595.44, 11.69 × 72
// = 841.68, and 16.54 × 72 = 1190.88 across for landscape A3.
INSTANTIATE_TEST_SUITE_P(
    PdfDocument, PdfPages,
    ::testing::Values(PagesRow{"Letter portrait", kLetter, false, 1, "[0 0 612 792]"},
                      PagesRow{"Letter landscape on three pages", kLetter, true, 3, "[0 0 792 612]"},
                      PagesRow{"A4 portrait", {8.27, 11.69}, false, 2, "[0 0 595.44 841.68]"},
                      PagesRow{"A3 landscape on twelve pages", {11.69, 16.54}, true, 12, "[0 0 1190.88 841.68]"}),
    quillmere::testing::RowName<PagesRow>);

struct NumberRow {
    const char* name;
    double Value;
    const char* Text;
    friend void PrintTo(const NumberRow& row, std::ostream* os) { *os << row.name; }
};

class PdfNumbers : public ::testing::TestWithParam<NumberRow> {};

// PdfNumber rounds to three decimals and trims trailing zeros. Rounding can carry into the whole
// number: 9.9996 gives 10.
TEST_P(PdfNumbers, AreRoundedToAThousandth) { EXPECT_EQ(PdfNumber(GetParam().Value), GetParam().Text); }

// Rounding can give minus zero (-0.0001 rounds to -0), and it is written "0". Not-a-number and
// infinity are also written "0".
INSTANTIATE_TEST_SUITE_P(
    PdfDocument, PdfNumbers,
    ::testing::Values(NumberRow{"whole", 612, "612"}, NumberRow{"zero", 0, "0"}, NumberRow{"negative zero", -0.0, "0"},
                      NumberRow{"tiny negative is zero", -0.0001, "0"}, NumberRow{"rounded up", 1.23456, "1.235"},
                      NumberRow{"rounded down", 1.23449, "1.234"},
                      NumberRow{"trailing zeros trimmed", 2.5000001, "2.5"},
                      NumberRow{"rounded up to whole", 9.9996, "10"}, NumberRow{"negative", -12.3456, "-12.346"},
                      NumberRow{"below a thousandth keeps its zeros", 0.05, "0.05"},
                      NumberRow{"one thousandth", 0.001, "0.001"}, NumberRow{"large", 123456.7894, "123456.789"},
                      NumberRow{"not a number", std::nan(""), "0"}, NumberRow{"infinite", HUGE_VAL, "0"}),
    quillmere::testing::RowName<NumberRow>);

TEST(PdfDocument, NoPagesDrawnIsTheFileOfNoPages) {
    // A document of no pages has an empty painter that is never called. Its bytes equal those of a
    // writer finished before any page was begun, with an empty Kids array.
    const PagedDocument none{{8.5, 11}, false, 0, "Transition pattern", {}};
    EXPECT_EQ(PdfWriter("Transition pattern").Finish(), PdfBytes(none));
    EXPECT_EQ(Occurrences(PdfBytes(none), "/Count 0 /Kids [\n] >>"), 1u);
}

TEST(PdfDocument, NumbersOneUlpApartAreTheSameBytes) {
    // Each value, including one computed as 72 × 8.27, must write the same text as its neighbours
    // one ulp above and below. A result that comes out one ulp higher or lower therefore writes
    // the same bytes.
    for (double value : {504.71328, 0.31372549019607843, -228.7444, 72.0 * 8.27}) {
        EXPECT_EQ(PdfNumber(value), PdfNumber(std::nextafter(value, HUGE_VAL))) << value;
        EXPECT_EQ(PdfNumber(value), PdfNumber(std::nextafter(value, -HUGE_VAL))) << value;
    }
}

struct AdvanceRow {
    const char* name;
    double Points;
    const char* Text;
    int Thousandths;  // of an em, added up by hand from the AFM widths
    friend void PrintTo(const AdvanceRow& row, std::ostream* os) { *os << row.name; }
};

class PdfAdvance : public ::testing::TestWithParam<AdvanceRow> {};

TEST_P(PdfAdvance, IsHelveticasWidth) {
    const AdvanceRow& row = GetParam();
    // -1 stays if the painter never runs. The advance is measured inside the painter because the
    // surface exists only while the page is painted.
    double advance = -1;
    PdfBytes(OnePage([&](DrawingSurface& s) {
        s.SetFontPoints(row.Points);
        advance = s.Advance(row.Text);
    }));
    // The width in points is thousandths of an em times the size: "Hello" is 2278 thousandths, so
    // 22.78 pt at 10 pt.
    EXPECT_NEAR(advance, row.Thousandths * row.Points / 1000, 1e-9);
}

// phi and theta are measured with Symbol's width of 521, and the space between them with
// Helvetica's 278. A character that neither font has is measured as "?", at 556.
INSTANTIATE_TEST_SUITE_P(
    PdfDocument, PdfAdvance,
    ::testing::Values(AdvanceRow{"Hello", 10, "Hello", 722 + 556 + 222 + 222 + 556},
                      AdvanceRow{"digits and a point", 8, "14.0", 556 + 556 + 278 + 556},
                      AdvanceRow{"the angles' letters from Symbol", 8, "\u03c6 \u03b8", 521 + 278 + 521},
                      AdvanceRow{"a degree sign and a W", 12, "W\u00b0", 944 + 400},
                      AdvanceRow{"a character in neither font is a question mark", 10, "\u4e2d", 556},
                      AdvanceRow{"nothing", 10, "", 0}),
    quillmere::testing::RowName<AdvanceRow>);

TEST(PdfDocument, MetricsAreHelveticasAtTheSize) {
    FontMetrics standard, ten;
    PdfBytes(OnePage([&](DrawingSurface& s) {
        // Read before any SetFontPoints, so it gives the default size.
        standard = s.Metrics();
        s.SetFontPoints(10);
        ten = s.Metrics();
    }));
    // At 10 pt, ascent 9.31, descent 2.25 and line spacing 11.56 are 0.931, 0.225 and 1.156 of the
    // size.
    EXPECT_NEAR(ten.Ascent, 9.31, 1e-12);
    EXPECT_NEAR(ten.Descent, 2.25, 1e-12);
    EXPECT_NEAR(ten.LineSpacing, 11.56, 1e-12);
    EXPECT_NEAR(standard.LineSpacing, 12 * 1.156, 1e-12);  // 12 pt until a page sets its size
}

struct TitleRow {
    const char* name;
    const char* Title;
    const char* Written;
    friend void PrintTo(const TitleRow& row, std::ostream* os) { *os << row.name; }
};

class PdfTitles : public ::testing::TestWithParam<TitleRow> {};

TEST_P(PdfTitles, AreEscapedAsPdfStrings) {
    // The page draws nothing; only the title in the info dictionary is checked.
    PagedDocument document = OnePage([](DrawingSurface&) {});
    document.Title = GetParam().Title;
    EXPECT_EQ(
        Occurrences(PdfBytes(document), std::string("<< /Title ") + GetParam().Written + " /Producer (Quillmere) >>"),
        1u);
}

// ASCII titles are literal strings with parentheses and backslashes escaped. Any other title is
// hex UTF-16BE after the FEFF mark: U+1F680 becomes the pair D83D DE80, and the lone \xc0 byte
// becomes FFFD.
INSTANTIATE_TEST_SUITE_P(
    PdfDocument, PdfTitles,
    ::testing::Values(TitleRow{"plain", "Transition pattern", "(Transition pattern)"},
                      TitleRow{"delimiters escaped", "a (b) \\c", "(a \\(b\\) \\\\c)"}, TitleRow{"empty", "", "()"},
                      TitleRow{"Greek as UTF-16", "\u03c6 1\u00b0",
                               "<FEFF03C6002000310"
                               "0B0>"},
                      TitleRow{"beyond the basic plane as a surrogate pair", "\U0001F680", "<FEFFD83DDE80>"},
                      TitleRow{"broken UTF-8 as the replacement character", "a\xc0", "<FEFF0061FFFD>"}),
    quillmere::testing::RowName<TitleRow>);

// What a reader needs and nothing that would change from run to run.
TEST(PdfDocument, CatalogAsksForNoScalingAndNothingDated) {
    const std::string pdf = PdfBytes(quillmere::testing::SmallDrawing());
    // rfind from 0 matches only at the start, so this checks that the file begins with the header.
    EXPECT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
    EXPECT_EQ(Occurrences(pdf, "/ViewerPreferences << /PrintScaling /None >>"), 1u);
    EXPECT_EQ(Occurrences(pdf, "/BaseFont /Helvetica /Encoding /WinAnsiEncoding"), 1u);
    EXPECT_EQ(Occurrences(pdf, "/BaseFont /Symbol"), 1u);
    // No embedded font, no creation date, no file ID and no compression filter: the streams stay
    // readable as text, and the bytes repeat from run to run.
    EXPECT_EQ(Occurrences(pdf, "/FontFile"), 0u);
    EXPECT_EQ(Occurrences(pdf, "/CreationDate"), 0u);
    EXPECT_EQ(Occurrences(pdf, "/ID"), 0u);
    EXPECT_EQ(Occurrences(pdf, "/Filter"), 0u);
}

// Reads the decimal digits starting at offset at, stopping at the first byte that is not a digit.
std::size_t NumberAt(const std::string& text, std::size_t at) {
    return std::size_t(std::strtoull(text.c_str() + at, nullptr, 10));
}

class RealPdf : public ::testing::TestWithParam<quillmere::testing::RealDocument> {};

// The cross-reference table points at each object, each stream's length
// ends it, and all pages share the one resources object.
TEST_P(RealPdf, HasAnExactCrossReferenceAndStreamLengths) {
    const std::string pdf = PdfBytes(GetParam().Document);
    // The last startxref is the one a reader follows.
    const std::size_t startxref = pdf.rfind("startxref\n");
    ASSERT_NE(startxref, std::string::npos);
    // 10 skips "startxref\n" and reaches the table's byte offset.
    const std::size_t xref = NumberAt(pdf, startxref + 10);
    ASSERT_EQ(pdf.compare(xref, 7, "xref\n0 "), 0);
    // The count after "0 " includes entry 0, the head of the free list.
    const std::size_t objects = NumberAt(pdf, xref + 7);
    const std::size_t entries = pdf.find('\n', xref + 7) + 1;
    // Every entry is exactly 20 bytes; entry 0 is the free one.
    ASSERT_EQ(pdf.compare(entries, 20, "0000000000 65535 f \n"), 0);
    for (std::size_t object = 1; object < objects; ++object) {
        // Object k's entry starts 20k bytes after entry 0: ten digits of offset, then " 00000 n
        // \n".
        const std::size_t entry = entries + 20 * object;
        ASSERT_EQ(pdf.compare(entry + 10, 10, " 00000 n \n"), 0) << object;
        const std::string header = std::to_string(object) + " 0 obj\n";
        // The offset must land exactly on that object's "k 0 obj\n" header.
        EXPECT_EQ(pdf.compare(NumberAt(pdf, entry), header.size(), header), 0) << object;
    }
    EXPECT_EQ(pdf.compare(entries + 20 * objects, 16, "trailer\n<< /Size"), 0);
    // Counting entry 0, that is six numbered objects besides two per page; the counts below show
    // one page object and one content stream per page.
    EXPECT_EQ(objects, std::size_t(7 + 2 * GetParam().Pages));

    std::size_t streams = 0;
    for (std::size_t at = pdf.find("<< /Length "); at != std::string::npos; at = pdf.find("<< /Length ", at + 1)) {
        // 10 skips ">>\nstream\n", reaching the first byte of data.
        const std::size_t data = pdf.find(">>\nstream\n", at) + 10;
        // 11 skips "<< /Length ". The stated length must end exactly where "\nendstream" begins.
        EXPECT_EQ(pdf.compare(data + NumberAt(pdf, at + 11), 10, "\nendstream"), 0);
        ++streams;
    }
    EXPECT_EQ(streams, std::size_t(GetParam().Pages));
    // Every page points at object 4 for its resources.
    EXPECT_EQ(Occurrences(pdf, "/Resources 4 0 R"), std::size_t(GetParam().Pages));
}

TEST_P(RealPdf, IsTheSameBytesEveryTime) { EXPECT_EQ(PdfBytes(GetParam().Document), PdfBytes(GetParam().Document)); }

// A caller that learns of each page as it comes, as a printer's job does,
// gets the file that the whole document gives: each page begun ends the
// one before, the file ends the last, and the writer can write it again.
TEST_P(RealPdf, IsTheSameBytesDrawnPageByPage) {
    const PagedDocument& document = GetParam().Document;
    PdfWriter writer(document.Title);
    for (int round = 0; round < 2; ++round) {
        // Both rounds use the same writer, so Finish must leave it ready for a new file and
        // PageCount must count only that round's pages.
        for (int page = 0; page < document.Pages; ++page)
            document.PaintPage(writer.BeginPage(document.PageInches()), kPdfDotsPerInch, page);
        EXPECT_EQ(writer.PageCount(), document.Pages);
        EXPECT_EQ(writer.Finish(), PdfBytes(document)) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(PdfDocument, RealPdf, ::testing::ValuesIn(RealDocuments()),
                         quillmere::testing::RowName<quillmere::testing::RealDocument>);

struct HashRow {
    const char* name;  // of a row of RealDocuments
    const char* Hash;
    friend void PrintTo(const HashRow& row, std::ostream* os) { *os << row.name; }
};

class PdfHashes : public ::testing::TestWithParam<HashRow> {};

// Every edition writes these bytes; the same files pass the readers.
TEST_P(PdfHashes, AreAlikeOnEveryEdition) {
    // Finds the document by name. A row naming no document in RealDocuments fails instead of
    // passing without a check.
    for (const auto& real : RealDocuments()) {
        if (std::string_view(real.name) != GetParam().name) continue;
        EXPECT_EQ(ByteHash(PdfBytes(real.Document)), GetParam().Hash);
        return;
    }
    ADD_FAILURE() << "no document " << GetParam().name;
}

// Each hash covers every byte of the file, so any change to the written output changes it.
INSTANTIATE_TEST_SUITE_P(PdfDocument, PdfHashes,
                         ::testing::Values(HashRow{"one page pattern", "9cd1b2a1c37132fe"},
                                           HashRow{"tiled pattern with marks on Letter", "ada79576561867e1"},
                                           HashRow{"landscape tile sheet", "92d2fc974ac2d876"},
                                           HashRow{"calibration sheet", "216e7f7e85ae5556"}),
                         quillmere::testing::RowName<HashRow>);

}  // namespace
