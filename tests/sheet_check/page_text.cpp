/*
 * Copies UTF-8 byte by byte, replacing each of three sequences by one ASCII character; every other
 * byte, multi-byte characters included, passes through unchanged.
 */
#include "sheet_check/page_text.h"

#include <algorithm>
#include <array>

namespace quillmere::testing {

std::string TextAsTyped(std::string_view utf8) {
    struct Glyph {
        std::string_view Read;
        char Typed;
    };
    static constexpr std::array<Glyph, 3> kTyped = {{{"\u00ad", '-'}, {"\u2010", '-'}, {"\u00a0", ' '}}};
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto glyph = std::find_if(kTyped.begin(), kTyped.end(),
                                        [&](const Glyph& g) { return utf8.substr(at, g.Read.size()) == g.Read; });
        if (glyph == kTyped.end()) {
            text += utf8[at++];
        } else {
            text += glyph->Typed;
            at += glyph->Read.size();
        }
    }
    return text;
}

}  // namespace quillmere::testing
