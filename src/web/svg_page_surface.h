#pragma once

// The core's drawing surface as one page of SVG, for the page's print view:
// the paper's size in inches, drawn in dots of the given resolution from its
// corner, every line a true path, every text in the browser's Helvetica (or
// the sans-serif face that stands in for it) at the core's metrics.

#include <string>
#include <vector>

#include "core/drawing/drawing_surface.h"

namespace quillmere::web_edition {

class SvgPageSurface final : public DrawingSurface {
public:
    SvgPageSurface(Size pageInches, double dotsPerInch);

    void SetPen(const Pen& pen) override;
    void StrokePath(const FigurePath& path) override;
    void StrokeLine(const Line& line) override;
    void FillPath(const FigurePath& path, const Colour& colour) override;
    void SetFontPoints(double points) override;
    FontMetrics Metrics() const override;
    double Advance(std::string_view text) const override;
    void DrawTextAt(Point baseline, std::string_view text) override;
    void ClipRect(const Rect& box) override;
    void Save() override;
    void Restore() override;

    // The page's SVG document, with every group closed.
    std::string Finish();

private:
    struct State {
        Pen CurrentPen;
        double FontPoints = 10;
        int OpenGroups = 0;
    };

    std::string StrokeAttributes() const;

    double dotsPerInch_;
    std::string svg_;
    State state_;
    std::vector<State> saved_;
    int clips_ = 0;
};

}  // namespace quillmere::web_edition
