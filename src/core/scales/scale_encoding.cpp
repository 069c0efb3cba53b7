/*
 * Converts the scales' file between its bytes on disk and the UTF-8 text that the lines are read
 * as. DecodeScaleText looks at the leading byte order mark. A UTF-16 mark sends the rest through
 * FromUtf16, which joins surrogate pairs and writes every unit as UTF-8; a UTF-8 mark is dropped,
 * and any other bytes pass through unchecked. EncodeScaleText reverses this, using the encoding
 * that decoding reported. For UTF-16 it walks the text with NextCode and splits code points above
 * 0xFFFF into pairs. NextCode accepts the three-byte forms that AppendUtf8 writes for lone
 * surrogates, so text decoded from UTF-16 encodes back.
 */
#include "core/scales/scale_encoding.h"

namespace quillmere {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

bool IsBigEndian(ScaleTextEncoding encoding) { return encoding == ScaleTextEncoding::Utf16BeWithBom; }

// Takes a code point up to 0x10FFFF and writes one to four bytes, with the lead byte's prefix
// (0xC0, 0xE0, 0xF0) marking the length; 0xD800 to 0xDFFF take the three-byte branch like any
// other code below 0x10000.
void AppendUtf8(std::string& text, unsigned long code) {
    const auto put = [&](unsigned long bits) { text += static_cast<char>(bits); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | code >> 6);
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | code >> 12);
        put(0x80 | (code >> 6 & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | code >> 18);
        put(0x80 | (code >> 12 & 0x3F));
        put(0x80 | (code >> 6 & 0x3F));
        put(0x80 | (code & 0x3F));
    }
}

// Writes one 16-bit unit as two bytes in the file's order; the unit is at most 0xFFFF, because
// larger code points are split into pairs before this is called.
void AppendUtf16(std::string& bytes, unsigned long unit, bool bigEndian) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
}

bool IsHighSurrogate(unsigned long unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(unsigned long unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

DecodedScaleText FromUtf16(std::string_view bytes, ScaleTextEncoding encoding) {
    DecodedScaleText decoded;
    decoded.Encoding = encoding;
    const bool bigEndian = IsBigEndian(encoding);
    // An odd count leaves no text at all: Problem is set and Text stays empty, so the reader
    // refuses the file rather than guess at the last byte.
    if (bytes.size() % 2 != 0) {
        decoded.Problem = "it is UTF-16 and ends in half a character";
        return decoded;
    }
    const auto unitAt = [&](std::size_t i) {
        const auto byte = [&](std::size_t at) {
            return static_cast<unsigned long>(static_cast<unsigned char>(bytes[at]));
        };
        return bigEndian ? byte(i) << 8 | byte(i + 1) : byte(i) | byte(i + 1) << 8;
    };
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const unsigned long unit = unitAt(i);
        // A high surrogate followed by a low one is one code point: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600, and both units are consumed. Any other unit, a lone
        // surrogate included, is written as it stands.
        if (IsHighSurrogate(unit) && i + 2 < bytes.size() && IsLowSurrogate(unitAt(i + 2))) {
            AppendUtf8(decoded.Text, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00));
            i += 2;
        } else {
            AppendUtf8(decoded.Text, unit);
        }
    }
    return decoded;
}

// The code point of the sequence at the start and its length, surrogates'
// three-byte forms included; a length of 0 when it is no such sequence.
std::size_t NextCode(std::string_view text, unsigned long& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || text.size() < length) return 0;
    // The lead byte keeps all 7 bits in ASCII, then 5, 4 or 3 bits for two, three or four bytes,
    // as the mask 0x7F >> length leaves them.
    code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Overlong forms and values above 0x10FFFF are refused, but surrogates are not, so a lone one
    // decoded from UTF-16 comes back as the unit it was.
    if (code < smallest[length] || code > 0x10FFFF) return 0;
    return length;
}

std::optional<std::string> ToUtf16(std::string_view text, ScaleTextEncoding encoding) {
    const bool bigEndian = IsBigEndian(encoding);
    std::string bytes(bigEndian ? kUtf16BeMark : kUtf16LeMark);
    while (!text.empty()) {
        unsigned long code = 0;
        const std::size_t length = NextCode(text, code);
        // A single byte that starts no such sequence fails the whole text, because UTF-16 has no
        // unit for it.
        if (length == 0) return std::nullopt;
        // 0x1F600 less 0x10000 is 0xF600: its top ten bits, 0x3D, give 0xD83D, and its low ten
        // bits, 0x200, give 0xDE00.
        if (code >= 0x10000) {
            AppendUtf16(bytes, 0xD800 + ((code - 0x10000) >> 10), bigEndian);
            AppendUtf16(bytes, 0xDC00 + ((code - 0x10000) & 0x3FF), bigEndian);
        } else {
            AppendUtf16(bytes, code, bigEndian);
        }
        text.remove_prefix(length);
    }
    return bytes;
}

}  // namespace

DecodedScaleText DecodeScaleText(std::string_view bytes) {
    // The marks are looked for before the bytes are taken as UTF-8; a UTF-16 text without a mark
    // cannot be told from UTF-8 and passes through as its bytes.
    if (bytes.starts_with(kUtf16LeMark)) {
        return FromUtf16(bytes.substr(kUtf16LeMark.size()), ScaleTextEncoding::Utf16LeWithBom);
    }
    if (bytes.starts_with(kUtf16BeMark)) {
        return FromUtf16(bytes.substr(kUtf16BeMark.size()), ScaleTextEncoding::Utf16BeWithBom);
    }
    DecodedScaleText decoded;
    if (bytes.starts_with(kUtf8Mark)) {
        decoded.Encoding = ScaleTextEncoding::Utf8WithBom;
        bytes.remove_prefix(kUtf8Mark.size());
    }
    // Bytes after a UTF-8 mark, or with no mark, are not checked here, and Problem stays empty.
    decoded.Text = bytes;
    return decoded;
}

std::optional<std::string> EncodeScaleText(std::string_view text, ScaleTextEncoding encoding) {
    switch (encoding) {
        case ScaleTextEncoding::Utf8:
            return std::string(text);
        case ScaleTextEncoding::Utf8WithBom:
            return std::string(kUtf8Mark) + std::string(text);
        case ScaleTextEncoding::Utf16LeWithBom:
        case ScaleTextEncoding::Utf16BeWithBom:
            return ToUtf16(text, encoding);
    }
    return std::nullopt;
}

}  // namespace quillmere
