// The scales' file in the encodings Notepad saves: read as UTF-8 lines, and
// written back in the encoding it came in, byte for byte.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/scales/scale_encoding.h"
#include "row_name.h"
#include "scales/encoded_bytes.h"

using namespace quillmere;
using namespace quillmere::testing;
using namespace std::string_literals;

namespace {

// Bytes is the file as it lies on disk, Encoding what DecodeScaleText should find, and Text the
// UTF-8 it should give.
struct EncodingRow {
    const char* name;
    std::string Bytes;
    ScaleTextEncoding Encoding;
    std::string Text;
};

class ScaleTextEncodings : public ::testing::TestWithParam<EncodingRow> {};

// Decoding must report no problem. Encoding the text in the encoding found must give the very
// bytes read, so a file is written back as it came.
TEST_P(ScaleTextEncodings, ReadAsUtf8AndWrittenBackAsTheyCame) {
    const EncodingRow& row = GetParam();
    const DecodedScaleText decoded = DecodeScaleText(row.Bytes);
    EXPECT_EQ(decoded.Problem, "");
    EXPECT_EQ(decoded.Encoding, row.Encoding);
    EXPECT_EQ(decoded.Text, row.Text);
    EXPECT_EQ(EncodeScaleText(decoded.Text, decoded.Encoding), row.Bytes);
}

// Without a mark, the file is taken as UTF-8, and bytes that are not UTF-8 pass unchanged. A mark
// alone decodes to empty text but keeps its encoding, so a later write puts the mark back. A lone
// surrogate gets a three-byte form in the text, which encodes back to the same two bytes. The ""s
// literals keep their zero bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, ScaleTextEncodings,
    ::testing::Values(
        EncodingRow{"UTF-8 without a mark", "Office 1.01 0.99\r\n", ScaleTextEncoding::Utf8, "Office 1.01 0.99\r\n"},
        EncodingRow{"UTF-8 with a mark", kUtf8Mark + "Office 1.01 0.99\r\n", ScaleTextEncoding::Utf8WithBom,
                    "Office 1.01 0.99\r\n"},
        EncodingRow{"a mark alone", kUtf8Mark, ScaleTextEncoding::Utf8WithBom, ""},
        EncodingRow{"UTF-16 of ASCII", kUtf16Mark + Wide("Office 1.01 0.99\r\n"), ScaleTextEncoding::Utf16LeWithBom,
                    "Office 1.01 0.99\r\n"},
        EncodingRow{"UTF-16 of Latin letters", kUtf16Mark + "B\0\xFC\0r\0o\0"s, ScaleTextEncoding::Utf16LeWithBom,
                    "B\xC3\xBCro"},
        EncodingRow{"UTF-16 of the euro sign and CJK", kUtf16Mark + "\xAC\x20\x70\x53"s,
                    ScaleTextEncoding::Utf16LeWithBom, "\xE2\x82\xAC\xE5\x8D\xB0"},
        EncodingRow{"UTF-16 of a surrogate pair", kUtf16Mark + "\x3D\xD8\x80\xDE"s, ScaleTextEncoding::Utf16LeWithBom,
                    "\xF0\x9F\x9A\x80"},
        EncodingRow{"a lone surrogate goes through as it stood",
                    kUtf16Mark + "\x3D\xD8"
                                 "a\0"s,
                    ScaleTextEncoding::Utf16LeWithBom,
                    "\xED\xA0\xBD"
                    "a"},
        EncodingRow{"a mark of UTF-16 alone", kUtf16Mark, ScaleTextEncoding::Utf16LeWithBom, ""},
        EncodingRow{"big-endian UTF-16 of ASCII", kUtf16BigEndianMark + WideBigEndian("Office 1.01 0.99\r\n"),
                    ScaleTextEncoding::Utf16BeWithBom, "Office 1.01 0.99\r\n"},
        EncodingRow{"big-endian UTF-16 of the euro sign and CJK", kUtf16BigEndianMark + "\x20\xAC\x53\x70"s,
                    ScaleTextEncoding::Utf16BeWithBom, "\xE2\x82\xAC\xE5\x8D\xB0"},
        EncodingRow{"big-endian UTF-16 of a surrogate pair", kUtf16BigEndianMark + "\xD8\x3D\xDE\x80"s,
                    ScaleTextEncoding::Utf16BeWithBom, "\xF0\x9F\x9A\x80"},
        EncodingRow{"a mark of big-endian UTF-16 alone", kUtf16BigEndianMark, ScaleTextEncoding::Utf16BeWithBom, ""},
        EncodingRow{"bytes that are not UTF-8 stay as they are", "\xFF junk\n", ScaleTextEncoding::Utf8,
                    "\xFF junk\n"}),
    quillmere::testing::RowName<EncodingRow>);

// A UTF-16 file must have an even number of bytes after its mark. In either byte order, one byte
// left over is refused.
TEST(ScaleTextEncodings, UTF16ThatEndsInHalfACharacterIsRefused) {
    for (const std::string& bytes :
         {kUtf16Mark + Wide("Office 1 1\n") + "x", kUtf16BigEndianMark + WideBigEndian("Office 1 1\n") + "x"}) {
        EXPECT_EQ(DecodeScaleText(bytes).Problem, "it is UTF-16 and ends in half a character");
    }
}

// nullopt means the text can't be put into UTF-16, here because of a byte that is not UTF-8. UTF-8
// with a mark passes such bytes on unchanged.
TEST(ScaleTextEncodings, UTF16CannotHoldBytesThatAreNotUtf8) {
    EXPECT_EQ(EncodeScaleText("B\xFCro 1 1\n", ScaleTextEncoding::Utf16LeWithBom), std::nullopt);
    EXPECT_EQ(EncodeScaleText("B\xFCro 1 1\n", ScaleTextEncoding::Utf8WithBom), kUtf8Mark + "B\xFCro 1 1\n");
}

}  // namespace
