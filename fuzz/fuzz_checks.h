#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// A broken property ends the run the way a sanitizer does, with the input kept.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

// A shown number: optional minus, digits, at most one period, and for the
// general form an exponent "E+dd" / "E-dd". Never "nan" or "inf".
inline bool LooksLikeShownNumber(std::string_view text, bool exponent_allowed) {
    if (text.empty()) return false;
    std::size_t pos = text[0] == '-' ? 1 : 0;
    bool digits = false;
    bool period = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !period)
            period = true;
        else
            break;
    }
    if (!digits) return false;
    if (pos == text.size()) return true;
    if (!exponent_allowed || text[pos] != 'E' || pos + 3 > text.size()) return false;
    if (text[pos + 1] != '+' && text[pos + 1] != '-') return false;
    for (pos += 2; pos < text.size(); ++pos) {
        if (text[pos] < '0' || text[pos] > '9') return false;
    }
    return true;
}
