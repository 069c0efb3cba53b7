#pragma once

// A rendered page as Ghostscript's binary PGM gives it, read without any
// image library, and the few measures a pattern page needs. Dark is ink.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace quillmere::testing {

struct Dot {
    double X = 0;
    double Y = 0;
};

class GreyPage {
public:
    // The page of a binary (P5) PGM file with 8-bit samples; none if the
    // file is not one.
    static std::optional<GreyPage> Read(const std::filesystem::path& file);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsInk(int x, int y) const;

    // The page turned a quarter turn clockwise: a landscape drawing that the
    // printer turned into a portrait page, seen the right way up.
    GreyPage TurnedClockwise() const;
    GreyPage TurnedCounterClockwise() const;

    // The first row with ink, or -1.
    int FirstInkRow() const;
    // The middle of the ink in a row.
    double InkMiddle(int row) const;
    // The middles of the runs of ink met going out from the centre at the
    // angle (radians, counter-clockwise on the page), between two distances;
    // a slanted hairline is met wherever the ray crosses it.
    std::vector<double> InkAlongRay(Dot centre, double angle, double from, double to) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> grey_;
};

Dot PointAt(Dot centre, double angle, double distance);

}  // namespace quillmere::testing
