#include "sheet_check/page_text.h"

#include <array>

namespace quillmere::testing {

std::string HyphensAsHyphenMinus(std::string_view utf8) {
    static constexpr std::array<std::string_view, 2> kHyphens = {"\u00ad", "\u2010"};
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        bool hyphen = false;
        for (const std::string_view glyph : kHyphens) {
            if (utf8.substr(at, glyph.size()) == glyph) {
                text += '-';
                at += glyph.size();
                hyphen = true;
                break;
            }
        }
        if (!hyphen) text += utf8[at++];
    }
    return text;
}

}  // namespace quillmere::testing
