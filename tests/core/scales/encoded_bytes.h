#pragma once

// The bytes of a scales file as Notepad saves it, for the tables that
// read and write one.

#include <string>
#include <string_view>

namespace quillmere::testing {

inline const std::string kUtf8Mark = "\xEF\xBB\xBF";
inline const std::string kUtf16Mark = "\xFF\xFE";
inline const std::string kUtf16BigEndianMark = "\xFE\xFF";

// UTF-16 LE of ASCII text: each character and a zero byte.
inline std::string Wide(std::string_view ascii) {
    std::string bytes;
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// UTF-16 BE of ASCII text: a zero byte and each character.
inline std::string WideBigEndian(std::string_view ascii) {
    std::string bytes;
    for (const char c : ascii) {
        bytes += '\0';
        bytes += c;
    }
    return bytes;
}

}  // namespace quillmere::testing
