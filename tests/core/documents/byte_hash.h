#pragma once

// A document's bytes as one 64-bit FNV-1a hash in hex, so that a table of
// expected files fits on a line a row and every edition checks the same.
//
//   ByteHash("") -> "cbf29ce484222325"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace quillmere::testing {

inline std::string ByteHash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3u;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace quillmere::testing
