/*
 * Writes a string as a JSON string literal, byte by byte, with its quote marks.
 */
#include "web/json_text.h"

#include <cstdio>

namespace quillmere::web_edition {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                    out += escape;
                } else {
                    out += c;
                }
        }
    }
    // Empty input gives just the two quote marks.
    return out + "\"";
}

}  // namespace quillmere::web_edition
