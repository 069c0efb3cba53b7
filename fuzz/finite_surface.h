/*
 * Each drawing call's points go through the two static Check helpers, and any non-finite value
 * aborts the run through FUZZ_CHECK. Save and Restore keep a nesting depth that Restore never lets
 * go below zero, and the caller asks Balanced once painting ends. Text is measured from the last
 * accepted font size, so layout code always gets finite, positive metrics.
 */
#pragma once

// A drawing surface that draws nothing and checks that every coordinate,
// width, dash, size and clip it is handed is a finite number, and that
// every restore has its save.

#include <cmath>
#include <string_view>

#include "core/drawing/drawing_surface.h"
#include "fuzz_checks.h"

namespace quillmere::fuzz {

class FiniteSurface final : public DrawingSurface {
public:
    void SetPen(const Pen& pen) override {
        FUZZ_CHECK(std::isfinite(pen.WidthDots) && pen.WidthDots >= 0);
        // An empty dash list passes, but every listed dash must be strictly positive.
        for (double dash : pen.DashDots) FUZZ_CHECK(std::isfinite(dash) && dash > 0);
    }
    void StrokePath(const FigurePath& path) override { Check(path); }
    void FillPath(const FigurePath& path, const Colour&) override { Check(path); }
    void StrokeLine(const Line& line) override {
        Check(line.From);
        Check(line.To);
    }
    void SetFontPoints(double points) override {
        FUZZ_CHECK(std::isfinite(points) && points > 0);
        points_ = points;
    }
    // Sizes are fixed multiples of the font size: at the default 8 points they are 64, 16 and 96.
    FontMetrics Metrics() const override { return {points_ * 8, points_ * 2, points_ * 12}; }
    double Advance(std::string_view text) const override { return double(text.size()) * points_ * 5; }
    void DrawTextAt(Point baseline, std::string_view) override { Check(baseline); }
    void ClipRect(const Rect& box) override {
        Check(box.TopLeft);
        Check(box.BottomRight());
    }
    void Save() override { ++depth_; }
    void Restore() override {
        FUZZ_CHECK(depth_ > 0);
        --depth_;
    }

    bool Balanced() const { return depth_ == 0; }

private:
    static void Check(Point point) { FUZZ_CHECK(std::isfinite(point.X) && std::isfinite(point.Y)); }
    // Cubic elements also carry two control points, while other kinds are checked by their end
    // point alone.
    static void Check(const FigurePath& path) {
        for (const PathElement& element : path.Elements()) {
            Check(element.To);
            if (element.Is == PathElement::Kind::Cubic) {
                Check(element.Control1);
                Check(element.Control2);
            }
        }
    }

    double points_ = 8;
    int depth_ = 0;
};

}  // namespace quillmere::fuzz
