#pragma once

// The encodings that the scales' file is kept in as Windows users edit it:
// Notepad saves "UTF-8" (no mark), "UTF-8 with BOM", "Unicode" (UTF-16,
// little-endian, with its byte order mark) and "Unicode big endian". The lines are read as UTF-8
// whichever it is, and a change is written back in the file's own encoding:
//
//   "Office 1 1\n"                   -> Utf8,           "Office 1 1\n"
//   "\xEF\xBB\xBFOffice 1 1\n"       -> Utf8WithBom,    "Office 1 1\n"
//   "\xFF\xFEO\0f\0f\0..."            -> Utf16LeWithBom, "Office 1 1\n"
//   "\xFE\xFF\0O\0f\0f..."            -> Utf16BeWithBom, "Office 1 1\n"
//
// A text of any other bytes is taken as UTF-8, as the lines have always
// been; a lone surrogate of UTF-16 goes through as its three-byte form, so
// that a line the user wrote is written back as it stood.

#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

enum class ScaleTextEncoding { Utf8, Utf8WithBom, Utf16LeWithBom, Utf16BeWithBom };

struct DecodedScaleText {
    ScaleTextEncoding Encoding = ScaleTextEncoding::Utf8;
    std::string Text;     // in UTF-8, without the mark
    std::string Problem;  // why it cannot be taken whole; empty when it can
};

DecodedScaleText DecodeScaleText(std::string_view bytes);

// The UTF-8 text in the encoding, with its mark; nothing when UTF-16 cannot
// hold it (bytes that are not UTF-8).
std::optional<std::string> EncodeScaleText(std::string_view text, ScaleTextEncoding encoding);

}  // namespace quillmere
