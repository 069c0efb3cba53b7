/*
 * Reads an 8-bit binary PGM into a row-major grey buffer and measures ink on it; a sample below
 * 128 counts as ink. A turn copies each sample into a buffer with width and height swapped, and a
 * counter-clockwise turn is three clockwise ones. InkAlongRay walks a ray in quarter-pixel steps
 * and gives the middle distance of each run of ink it crosses.
 */
#include "windows/pgm_page.h"

#include <cmath>
#include <fstream>
#include <string>

#include "sheet_check/pnm_header.h"

namespace quillmere::testing {

std::optional<GreyPage> GreyPage::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    GreyPage page;
    if (!ReadPnmHeader(in, '5', page.width_, page.height_)) return std::nullopt;
    // Sizes are widened before multiplying so that large pages do not overflow int. A file shorter
    // than width × height samples fails the read.
    page.grey_.resize(static_cast<std::size_t>(page.width_) * static_cast<std::size_t>(page.height_));
    if (!in.read(reinterpret_cast<char*>(page.grey_.data()), static_cast<std::streamsize>(page.grey_.size())))
        return std::nullopt;
    return page;
}

bool GreyPage::IsInk(int x, int y) const {
    // Outside the page reads as no ink, so callers may probe neighbours past the edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return grey_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] < 128;
}

GreyPage GreyPage::TurnedClockwise() const {
    GreyPage turned;
    turned.width_ = height_;
    turned.height_ = width_;
    turned.grey_.resize(grey_.size());
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            turned.grey_[static_cast<std::size_t>(x) * static_cast<std::size_t>(turned.width_) +
                         static_cast<std::size_t>(height_ - 1 - y)] =
                grey_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    return turned;
}

GreyPage GreyPage::TurnedCounterClockwise() const { return TurnedClockwise().TurnedClockwise().TurnedClockwise(); }

int GreyPage::FirstInkRow() const {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (IsInk(x, y)) return y;
    return -1;
}

double GreyPage::InkMiddle(int row) const {
    double sum = 0;
    int count = 0;
    for (int x = 0; x < width_; ++x) {
        if (IsInk(x, row)) {
            // x + 0.5 is the dot's centre, so a row inked only at x = 4 gives 4.5. A row with no
            // ink gives -1.
            sum += x + 0.5;
            ++count;
        }
    }
    return count ? sum / count : -1;
}

Dot PointAt(Dot centre, double angle, double distance) {
    // Y is subtracted because page rows grow downward, which makes a positive angle turn
    // counter-clockwise on the page.
    return {centre.X + distance * std::cos(angle), centre.Y - distance * std::sin(angle)};
}

std::vector<double> GreyPage::InkAlongRay(Dot centre, double angle, double from, double to) const {
    std::vector<double> middles;
    double runStart = -1;
    constexpr double kStep = 0.25;
    for (double d = from; d <= to; d += kStep) {
        const Dot p = PointAt(centre, angle, d);
        // The four dots whose centres surround the point: a thin line drawn
        // at a slant has dots that touch only at their corners, which a ray
        // across it could pass between.
        const int x = static_cast<int>(std::floor(p.X - 0.5));
        const int y = static_cast<int>(std::floor(p.Y - 0.5));
        const bool ink = IsInk(x, y) || IsInk(x + 1, y) || IsInk(x, y + 1) || IsInk(x + 1, y + 1);
        if (ink && runStart < 0) runStart = d;
        if (!ink && runStart >= 0) {
            // The run's last ink was one step back, at d - kStep. Its middle is halfway between
            // its first and last inked distances.
            middles.push_back((runStart + d - kStep) / 2);
            runStart = -1;
        }
    }
    // A run still open at the end of the ray is closed at to.
    if (runStart >= 0) middles.push_back((runStart + to) / 2);
    return middles;
}

}  // namespace quillmere::testing
