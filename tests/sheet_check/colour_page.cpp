/*
 * Keeps a page's pixels row by row in one vector and reads PPM pages through ReadPnmHeader.
 * Turning and cropping each build a new page, laying draws one page over another in place, and
 * every pixel is copied through At and Set.
 */
#include "sheet_check/colour_page.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "sheet_check/pnm_header.h"

namespace quillmere::testing {

ColourPage::ColourPage(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

std::vector<ColourPage> ColourPage::ReadPpmPages(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<ColourPage> pages;
    for (;;) {
        int width = 0, height = 0;
        // Stops at end of file, at a header of another kind, or at a malformed one; a page whose
        // samples run short is dropped as well.
        if (!ReadPnmHeader(in, '6', width, height)) break;
        ColourPage page(width, height);
        std::vector<char> samples(page.pixels_.size() * 3);
        if (!in.read(samples.data(), static_cast<std::streamsize>(samples.size()))) break;
        for (std::size_t k = 0; k < page.pixels_.size(); ++k)
            page.pixels_[k] = {static_cast<std::uint8_t>(samples[3 * k]), static_cast<std::uint8_t>(samples[3 * k + 1]),
                               static_cast<std::uint8_t>(samples[3 * k + 2])};
        pages.push_back(std::move(page));
        // Blanks or nothing between pages.
        while (in.peek() == '\n' || in.peek() == '\r' || in.peek() == ' ') in.get();
    }
    return pages;
}

ColourPage ColourPage::TurnedClockwise() const {
    ColourPage turned(height_, width_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) turned.Set(height_ - 1 - y, x, At(x, y));
    return turned;
}

ColourPage ColourPage::Cropped(int width, int height) const {
    // Sizes are clamped to the page, so a larger size keeps the whole page and a negative one
    // gives an empty page.
    ColourPage part(std::clamp(width, 0, width_), std::clamp(height, 0, height_));
    for (int y = 0; y < part.height_; ++y)
        for (int x = 0; x < part.width_; ++x) part.Set(x, y, At(x, y));
    return part;
}

void ColourPage::Lay(const ColourPage& other, int x, int y) {
    for (int row = 0; row < other.height_; ++row)
        for (int column = 0; column < other.width_; ++column)
            if (Valid(x + column, y + row)) Set(x + column, y + row, other.At(column, row));
}

bool ColourPage::WritePpm(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << width_ << ' ' << height_ << "\n255\n";
    for (const Rgb& pixel : pixels_)
        out.put(static_cast<char>(pixel.Red)).put(static_cast<char>(pixel.Green)).put(static_cast<char>(pixel.Blue));
    // False if the file could not be opened or any write failed.
    return static_cast<bool>(out);
}

}  // namespace quillmere::testing
