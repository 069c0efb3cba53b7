#pragma once

// The drawing surface over a QPainter whose device units are dots from the
// paper's corner: a PDF page, an image. Pens are
// Qt's with flat caps and mitred joins, a hairline Qt's cosmetic pen, a
// dashed pen Qt's own dash pattern, so that a dashed line is one stroke.

#include <QFont>
#include <QPainter>

#include <vector>

#include "core/drawing/drawing_surface.h"

namespace quillmere::linux_edition {

class PainterSurface final : public DrawingSurface {
public:
    // The painter must be active on its device, and outlive this surface.
    explicit PainterSurface(QPainter& painter);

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

private:
    QPainter& painter_;
};

// Qt's pen for the surface's pen: the dash lengths, in dots, as Qt's
// pattern in pen widths.
QPen ToQtPen(const Pen& pen);

}  // namespace quillmere::linux_edition
