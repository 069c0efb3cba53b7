#pragma once

// A page's text as a reader of the printed page gives it back, made
// independent of the font it was set in. Some fonts name their hyphen glyph
// after the soft hyphen or the Unicode hyphen, and their space after the
// no-break space, and a text extractor that goes by glyph names then
// returns those for every "-" and " " on the page:
//
//   "quillmere\u00adpattern\u00a0\u00ad\u00adremember\u00adscale" -> "quillmere-pattern --remember-scale"
//   "r\u20101"                                                     -> "r-1"
//
// Plain C++ on UTF-8, for both editions' tests.

#include <string>
#include <string_view>

namespace quillmere::testing {

// The UTF-8 text with U+00AD and U+2010 read as "-", and U+00A0 as " ".
std::string TextAsTyped(std::string_view utf8);

}  // namespace quillmere::testing
