#pragma once

// A drawing surface that keeps what is drawn on it: each stroke, fill and
// text with the pen, font and clip in force, and whether saves and restores
// pair.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/drawing/drawing_surface.h"

namespace quillmere::testing {

class RecordingSurface final : public DrawingSurface {
public:
    struct Stroke {
        Pen With;
        FigurePath Path;  // a line as a path of one segment
        std::optional<Rect> Clip;
    };
    struct Fill {
        Colour With;
        FigurePath Path;
        std::optional<Rect> Clip;
        std::size_t StrokesBefore = 0;  // where it lies among the strokes
    };
    struct Text {
        Point Baseline;
        std::string Words;
        Pen With;
        double Points = 0;
    };

    std::vector<Stroke> Strokes;
    std::vector<Fill> Fills;
    std::vector<Text> Texts;
    int Depth = 0;
    bool RestoredUnsaved = false;

    // Each character as wide as half its size, in dots of the resolution.
    explicit RecordingSurface(double dotsPerInch) : dpi_(dotsPerInch) {}

    void SetPen(const Pen& pen) override { state_.With = pen; }
    void StrokePath(const FigurePath& path) override { Strokes.push_back({state_.With, path, state_.Clip}); }
    void StrokeLine(const Line& line) override {
        FigurePath path(line.From);
        path.LineTo(line.To);
        StrokePath(path);
    }
    void FillPath(const FigurePath& path, const Colour& colour) override {
        Fills.push_back({colour, path, state_.Clip, Strokes.size()});
    }
    void SetFontPoints(double points) override { state_.Points = points; }
    FontMetrics Metrics() const override {
        const double size = state_.Points / 72 * dpi_;
        return {0.8 * size, 0.2 * size, 1.2 * size};
    }
    double Advance(std::string_view text) const override { return double(text.size()) * state_.Points / 144 * dpi_; }
    void DrawTextAt(Point baseline, std::string_view text) override {
        Texts.push_back({baseline, std::string(text), state_.With, state_.Points});
    }
    void ClipRect(const Rect& box) override {
        if (!state_.Clip) {
            state_.Clip = box;
            return;
        }
        const Rect& clip = *state_.Clip;
        state_.Clip = Rect::FromCorners({std::max(clip.Left(), box.Left()), std::max(clip.Top(), box.Top())},
                                        {std::min(clip.Right(), box.Right()), std::min(clip.Bottom(), box.Bottom())});
    }
    void Save() override {
        saved_.push_back(state_);
        ++Depth;
    }
    void Restore() override {
        if (saved_.empty()) {
            RestoredUnsaved = true;
            return;
        }
        state_ = saved_.back();
        saved_.pop_back();
        --Depth;
    }

    bool HasText(std::string_view words) const {
        for (const Text& text : Texts)
            if (text.Words == words) return true;
        return false;
    }

private:
    struct State {
        Pen With;
        double Points = 0;
        std::optional<Rect> Clip;
    };
    double dpi_;
    State state_;
    std::vector<State> saved_;
};

}  // namespace quillmere::testing
