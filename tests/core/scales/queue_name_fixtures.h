#pragma once

// Two ways a print system may compare printer names, for the tests: CUPS's,
// ASCII letters alone without case, and one like Windows' spooler that
// takes the Latin-1 letters without case too (BÜRO is Büro).

#include <string>
#include <string_view>

namespace quillmere::testing {

inline bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// The UTF-8 of U+00C0 to U+00DE (but U+00D7, the times sign) is C3 80 to
// C3 9E, and its small letter is 0x20 further on.
inline std::string LatinLower(std::string_view name) {
    std::string lower;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 'A' && c <= 'Z') {
            lower += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < name.size()) {
            const unsigned char next = static_cast<unsigned char>(name[++i]);
            lower += static_cast<char>(c);
            lower += static_cast<char>(next >= 0x80 && next <= 0x9E && next != 0x97 ? next + 0x20 : next);
        } else {
            lower += static_cast<char>(c);
        }
    }
    return lower;
}

inline bool SameIgnoringLatinCase(std::string_view a, std::string_view b) { return LatinLower(a) == LatinLower(b); }

}  // namespace quillmere::testing
