#pragma once

// The header of a binary PNM page as Ghostscript writes them, page after
// page in one file: "P5" (grey) or "P6" (colour), width, height and a
// largest sample of 255, each number after blanks or "#" comment lines.
//
//   "P6\n# made by gs\n850 1100\n255\n<samples>" -> 'P6', 850, 1100; the stream at the samples

#include <istream>
#include <string>

namespace quillmere::testing {

// The size of the page whose header comes next, of the kind ('5' or '6');
// false when none does.
inline bool ReadPnmHeader(std::istream& in, char kind, int& width, int& height) {
    const auto number = [&in](int& value) {
        for (;;) {
            const int next = in.peek();
            if (next == '#') {
                std::string comment;
                std::getline(in, comment);
            } else if (next == ' ' || next == '\t' || next == '\n' || next == '\r') {
                in.get();
            } else {
                break;
            }
        }
        return static_cast<bool>(in >> value);
    };
    char magic[2] = {};
    int maximum = 0;
    if (!in.read(magic, 2) || magic[0] != 'P' || magic[1] != kind) return false;
    if (!number(width) || !number(height) || !number(maximum)) return false;
    if (maximum != 255 || width <= 0 || height <= 0) return false;
    in.get();  // the one blank before the samples
    return true;
}

}  // namespace quillmere::testing
