#pragma once

// The pattern as Print draws it, kept as figures in inches instead of being
// put on a page: the same calls of the same drawing code, so that a file, a
// set of sheets and the printed page all show one outline.

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <string_view>
#include <vector>

namespace quillmere {

struct DrawnFigure {
    QPainterPath Outline;        // inches, y growing downward
    QColor Pen;                  // the outline's colour
    std::optional<QColor> Fill;  // a closed figure under a solid fill
};

struct RecordedPattern {
    std::vector<DrawnFigure> Figures;  // in the order drawn; later ones cover earlier ones
    QPointF Centre;                    // the centre of every arc, inches
    // The box of the ink: what the white disc clears and white outlines do
    // not count, so that a narrow pattern is not laid out as wide as its disc.
    QRectF InkBounds;
};

// Records the pattern of sector angle theta (radians) and the radii read
// from the two texts, in inches, exactly as the Print command would draw it.
RecordedPattern RecordPattern(float theta, std::string_view r1InchesText, std::string_view r2InchesText);

}  // namespace quillmere
