#pragma once

// A rendered page in colour, 8 bits a sample, read from a binary PPM (as
// Ghostscript writes it) or filled from any other image; what the checks of
// printed sheets need of it, with no image library.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace quillmere::testing {

struct Rgb {
    std::uint8_t Red = 255, Green = 255, Blue = 255;
    int Grey() const { return (Red * 11 + Green * 16 + Blue * 5) / 32; }
};

class ColourPage {
public:
    ColourPage() = default;
    // White.
    ColourPage(int width, int height);
    // The pages of a binary (P6) PPM file with 8-bit samples, one after
    // another as Ghostscript writes several; none if the file is not one.
    static std::vector<ColourPage> ReadPpmPages(const std::filesystem::path& file);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Valid(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Rgb colour) { pixels_[Index(x, y)] = colour; }

    // A quarter turn clockwise: a landscape drawing that a printer turned
    // into a portrait page, the right way up.
    ColourPage TurnedClockwise() const;
    // The part from the top-left corner of the size.
    ColourPage Cropped(int width, int height) const;
    // The other page laid over this one with its corner at the point.
    void Lay(const ColourPage& other, int x, int y);
    bool WritePpm(const std::filesystem::path& file) const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

}  // namespace quillmere::testing
