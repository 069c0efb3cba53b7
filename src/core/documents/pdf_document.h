#pragma once

// A paged document as the bytes of a vector PDF 1.4: each page its paper's
// size in points, a landscape page laid wide as it lies (its MediaBox turned,
// no /Rotate), lines and cubic pieces, dashes, clips, and text in the
// standard Helvetica (Symbol for the Greek letters; '?' for a character in
// neither), so that nothing needs embedding. The same document gives the
// same bytes on every run and every edition: no date, no /ID, and every
// number written rounded to a thousandth of a point.
//
//   PdfBytes({{8.5, 11}, false, 1, "Transition pattern", paint})
//     -> "%PDF-1.4\n…" with one page whose /MediaBox is [0 0 612 792]
//   PdfBytes({{8.5, 11}, true, 3, "Transition pattern", paint})
//     -> three pages whose /MediaBox is [0 0 792 612]
//
// The surface that the pages are painted on measures text in Helvetica:
// ascent 0.931 em and descent 0.225 em (its font box), lines 1.156 em
// apart; its font is 12 points until the page sets one.

#include <cstddef>
#include <memory>
#include <string>

#include "core/documents/paged_document.h"

namespace quillmere {

// The resolution the pages are drawn at: points.
inline constexpr double kPdfDotsPerInch = 72;

std::string PdfBytes(const PagedDocument& document);

// The same file drawn page by page by a caller that learns of each page as
// it comes, as a printer's job does; PdfBytes is written over it, so that a
// document gives the same bytes either way.
//
//   PdfWriter pdf("Transition pattern");
//   Draw(pdf.BeginPage({11, 8.5}));  // in points from the page's top-left
//   pdf.Finish()  -> one page whose /MediaBox is [0 0 792 612]
class PdfWriter {
public:
    explicit PdfWriter(std::string title);
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;
    ~PdfWriter();

    // Starts the next page, its size as it lies, ending the one before: the
    // surface to draw it on until EndPage, in points.
    DrawingSurface& BeginPage(Size pageInches);
    // Ends the page begun, if any.
    void EndPage();
    int PageCount() const;
    // Room for a file of about this size, and the size so far.
    void Reserve(std::size_t bytes);
    std::size_t BytesSoFar() const;
    // The file of the pages so far, the one begun ended; the writer starts
    // afresh on another file of the same title.
    std::string Finish();

private:
    struct Pages;
    std::unique_ptr<Pages> pages_;
};

// A number as the file holds it: rounded to a thousandth, trailing zeros
// trimmed, never "-0"; 0 for what is not finite.
//
//   PdfNumber(612) -> "612", PdfNumber(1.23456) -> "1.235",
//   PdfNumber(-2.5) -> "-2.5", PdfNumber(-0.0001) -> "0"
std::string PdfNumber(double value);

}  // namespace quillmere
