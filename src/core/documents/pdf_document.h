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

#include <string>

#include "core/documents/paged_document.h"

namespace quillmere {

// The resolution the pages are drawn at: points.
inline constexpr double kPdfDotsPerInch = 72;

std::string PdfBytes(const PagedDocument& document);

// A number as the file holds it: rounded to a thousandth, trailing zeros
// trimmed, never "-0"; 0 for what is not finite.
//
//   PdfNumber(612) -> "612", PdfNumber(1.23456) -> "1.235",
//   PdfNumber(-2.5) -> "-2.5", PdfNumber(-0.0001) -> "0"
std::string PdfNumber(double value);

}  // namespace quillmere
