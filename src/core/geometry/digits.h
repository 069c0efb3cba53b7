#pragma once

// Digits of the number texts, in the bases they are written in: 10, and 16
// and 8 after &H and &O. ASCII only, whatever the locale.

namespace quillmere::detail {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// '7' → 7, 'b' or 'B' → 11 in base 16; -1 when the character is no digit of
// the base (up to 16).
inline int DigitValue(char c, int base) {
    int value = -1;
    if (IsDigit(c))
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

}  // namespace quillmere::detail
