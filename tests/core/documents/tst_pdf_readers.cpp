// The PDF writer's files as programs that no one here wrote read them:
// qpdf finds nothing to warn of, Ghostscript draws every page without a
// complaint, poppler counts the pages and their size in points and takes
// the texts back out, Greek letters and all, and its rasteriser lands a line
// where it was drawn, as long as it was drawn. A missing reader fails.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/documents/pdf_document.h"
#include "pdf_test_documents.h"
#include "row_name.h"

using namespace quillmere;

namespace {

struct ReaderRun {
    // Stays -1 when popen fails.
    int Status = -1;
    std::string Output;  // standard output and error together
};

ReaderRun RunCommand(const std::string& command) {
    ReaderRun run;
    // "2>&1" routes the reader's error output into Output as well.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // Reads in 4096-byte chunks until fread returns 0 at the end of the output.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.Output.append(buffer, read);
    // pclose gives the wait status, which is 0 only when the command exited with status 0.
    run.Status = pclose(pipe);
    return run;
}

// Single quotes pass a path with spaces to the shell as one word.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// A folder of this process's own: the cases run side by side, each in its
// own process, and one's file must never be written over while another
// reads it.
struct OwnFolder {
    std::filesystem::path Path;
    OwnFolder() {
        // mkdtemp replaces the six X's in place, so the pattern must be a writable buffer.
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "quillmere-pdf-XXXXXX").string();
        // Path stays empty if mkdtemp fails.
        if (mkdtemp(pattern.data())) Path = pattern;
    }
    ~OwnFolder() {
        std::error_code ignored;
        // Removes the folder and every file in it, ignoring errors.
        if (!Path.empty()) std::filesystem::remove_all(Path, ignored);
    }
};

const std::filesystem::path& ProcessFolder() {
    // A function-local static: the folder is made on first use, shared by every case in the
    // process, and removed at exit.
    static const OwnFolder folder;
    return folder.Path;
}

std::filesystem::path WritePdf(const PagedDocument& document, const std::string& name) {
    const std::filesystem::path path = ProcessFolder() / (name + ".pdf");
    // Binary mode writes the bytes exactly as PdfBytes made them.
    std::ofstream(path, std::ios::binary) << PdfBytes(document);
    return path;
}

// Turns a row's name into a file name by replacing spaces with dashes.
std::string FileName(const char* name) {
    std::string file = name;
    for (char& c : file)
        if (c == ' ') c = '-';
    return file;
}

class PdfReaders : public ::testing::TestWithParam<quillmere::testing::RealDocument> {};

TEST_P(PdfReaders, QpdfFindsNothingToWarnOf) {
    const ReaderRun check =
        RunCommand("qpdf --check " + Quoted(WritePdf(GetParam().Document, FileName(GetParam().name))));
    EXPECT_EQ(check.Status, 0) << check.Output;
    // qpdf --check prints this line only when the file's syntax and streams read without error.
    EXPECT_NE(check.Output.find("No syntax or stream encoding errors found"), std::string::npos) << check.Output;
    EXPECT_EQ(check.Output.find("WARNING"), std::string::npos) << check.Output;
}

TEST_P(PdfReaders, GhostscriptDrawsEveryPageWithoutComplaint) {
    // The nullpage device renders each page and writes nothing. With -q, any output at all is a
    // complaint.
    const ReaderRun draw = RunCommand("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=nullpage " +
                                      Quoted(WritePdf(GetParam().Document, FileName(GetParam().name))));
    EXPECT_EQ(draw.Status, 0) << draw.Output;
    EXPECT_EQ(draw.Output, "");
}

TEST_P(PdfReaders, PdfinfoCountsThePagesOfTheirSize) {
    const auto& row = GetParam();
    // -f 1 -l 1000 makes pdfinfo print size and rotation lines for each page up to 1000.
    const ReaderRun info = RunCommand("pdfinfo -f 1 -l 1000 " + Quoted(WritePdf(row.Document, FileName(row.name))));
    ASSERT_EQ(info.Status, 0) << info.Output;
    EXPECT_NE(info.Output.find("Pages:           " + std::to_string(row.Pages) + "\n"), std::string::npos)
        << info.Output;
    char size[80];
    for (int page = 1; page <= row.Pages; ++page) {
        // %g prints whole sizes bare, for example "612 x 792"; the padding matches pdfinfo's
        // layout.
        std::snprintf(size, sizeof size, "Page %4d size:  %g x %g pts", page, row.PagePoints.Width,
                      row.PagePoints.Height);
        EXPECT_NE(info.Output.find(size), std::string::npos) << size << "\n" << info.Output;
        std::snprintf(size, sizeof size, "Page %4d rot:   0\n", page);
        EXPECT_NE(info.Output.find(size), std::string::npos) << size << "\n" << info.Output;
    }
    // No size line may appear for a page beyond the last one.
    std::snprintf(size, sizeof size, "Page %4d size:", row.Pages + 1);
    EXPECT_EQ(info.Output.find(size), std::string::npos) << info.Output;
    EXPECT_NE(info.Output.find("Title:           " + std::string(row.Document.Title) + "\n"), std::string::npos)
        << info.Output;
    EXPECT_NE(info.Output.find("Producer:        Quillmere\n"), std::string::npos) << info.Output;
    EXPECT_NE(info.Output.find("PDF version:     1.4\n"), std::string::npos) << info.Output;
}

TEST_P(PdfReaders, PdftotextTakesTheTextsBackOut) {
    const auto& row = GetParam();
    const ReaderRun text =
        RunCommand("pdftotext -enc UTF-8 " + Quoted(WritePdf(row.Document, FileName(row.name))) + " -");
    ASSERT_EQ(text.Status, 0) << text.Output;
    ASSERT_FALSE(row.Texts.empty());
    for (const std::string& words : row.Texts) EXPECT_NE(text.Output.find(words), std::string::npos) << words;
}

std::vector<quillmere::testing::RealDocument> Documents() {
    std::vector<quillmere::testing::RealDocument> documents = quillmere::testing::RealDocuments();
    // The small drawing is checked too. Its Symbol letters must come back out as the Greek phi and
    // theta.
    documents.push_back({"small drawing",
                         quillmere::testing::SmallDrawing(),
                         1,
                         {612, 792},
                         {"\u03c6 14.0\u00b0 \u03b8 87.3\u00b0 (r1)"}});
    return documents;
}

INSTANTIATE_TEST_SUITE_P(PdfDocument, PdfReaders, ::testing::ValuesIn(Documents()),
                         quillmere::testing::RowName<quillmere::testing::RealDocument>);

// The dark pixels of a grey image that poppler draws at the resolution.
struct DarkPixels {
    // -1 means no dark pixel was found.
    int Left = -1, Right = -1, Top = -1, Bottom = -1;
};

// Reads a binary PGM file: the magic, width, height and largest value, then one byte of pixel data
// per pixel.
DarkPixels DarkPixelsOf(const std::filesystem::path& pgm) {
    std::ifstream in(pgm, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, most = 0;
    in >> magic >> width >> height >> most;
    // Skips the single blank that separates the header from the pixels.
    in.get();
    DarkPixels dark;
    // Only 8-bit binary grey images are read; anything else reports no dark pixel.
    if (magic != "P5" || most != 255) return dark;
    const std::vector<char> pixels{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(width) + std::size_t(x);
            // A pixel darker than mid-grey (below 128) counts. Pixels past the end of short data
            // are skipped.
            if (at >= pixels.size() || static_cast<unsigned char>(pixels[at]) >= 128) continue;
            if (dark.Left < 0 || x < dark.Left) dark.Left = x;
            if (x > dark.Right) dark.Right = x;
            // Rows are scanned from the top, so the first dark row is Top and the last is Bottom.
            if (dark.Top < 0) dark.Top = y;
            dark.Bottom = y;
        }
    }
    return dark;
}

TEST(PdfDocument, PdftoppmLandsTheLineWhereItWasDrawn) {
    constexpr int kDpi = 100;
    const std::filesystem::path pdf = WritePdf(quillmere::testing::Ruler(), "ruler");
    // With -singlefile, pdftoppm writes this name plus ".pgm", with no page number added.
    const std::filesystem::path image = pdf.parent_path() / "ruler";
    const ReaderRun draw =
        RunCommand("pdftoppm -r " + std::to_string(kDpi) + " -gray -singlefile " + Quoted(pdf) + " " + Quoted(image));
    ASSERT_EQ(draw.Status, 0) << draw.Output;
    const DarkPixels dark = DarkPixelsOf(image.string() + ".pgm");
    ASSERT_GE(dark.Left, 0) << "nothing dark drawn";
    // Flat caps: the line ends where it was drawn to.
    EXPECT_NEAR(dark.Right + 1 - dark.Left, quillmere::testing::kRulerInches * kDpi, 1);
    EXPECT_NEAR(dark.Left, quillmere::testing::kRulerLeftInches * kDpi, 1);
    // Rows Top to Bottom cover from Top to Bottom + 1 in pixel space, so their middle is (Top +
    // Bottom + 1) / 2.
    EXPECT_NEAR((dark.Top + dark.Bottom + 1) / 2.0, quillmere::testing::kRulerDownInches * kDpi, 1);
    // 3 pt at 100 dpi is 3 / 72 × 100 ≈ 4.2 pixels.
    EXPECT_LE(dark.Bottom - dark.Top, 5);  // 3 pt is 4.2 pixels
}

}  // namespace
