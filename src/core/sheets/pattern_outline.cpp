#include "core/sheets/pattern_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/printing/drawing_limits.h"

namespace quillmere {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kGapBetweenPiecesInches = 0.25;
constexpr double kChordClearanceInches = 0.1;

Point At(Point centre, double radius, double angle) {
    return centre + Point{radius * std::cos(angle), -radius * std::sin(angle)};
}

// The tab's width as asked, narrower only on a pattern too small for it.
double TabWidth(double asked, double r2) { return std::max(0.0, std::min(asked, LargestTabWidth(r2))); }

// The angle at which the tab's outer edge, the line at the tab's width
// beside the edge at angle edge, meets the circle of the radius.
double TabCornerAngle(double edge, double radius, double width) { return edge + std::asin(width / radius); }

OutlineStep StraightTo(Point to) { return OutlineStep{to, false, {}, 0, 0, 0}; }

OutlineStep Arc(Point centre, double radius, double start, double sweep) {
    return OutlineStep{At(centre, radius, start + sweep), true, centre, radius, start, sweep};
}

OutlineChord ChordOf(Point centre, double radius, double from, double to, bool outer) {
    const Line line{At(centre, radius, from), At(centre, radius, to)};
    const double length = line.Length();
    OutlineChord chord;
    chord.Length = length;
    chord.Outer = outer;
    if (length > 4 * kChordClearanceInches) {
        const double inset = kChordClearanceInches / length;
        chord.Line = Line{line.At(inset), line.At(1 - inset)};
    }
    return chord;
}

// One piece with its centre at the origin, symmetric about the vertical.
OutlinePiece PieceAtOrigin(double angle, double r1, double r2, double tabWidth) {
    const Point centre{0, 0};
    const double start = kQuarterTurn - angle / 2;
    const double end = kQuarterTurn + angle / 2;
    const double width = TabWidth(tabWidth, r2);
    OutlinePiece piece;
    piece.Centre = centre;
    piece.Start = At(centre, r1, start);
    piece.Steps.push_back(StraightTo(At(centre, r2, start)));
    const double outerCorner = TabCornerAngle(end, r2, width);
    piece.Steps.push_back(Arc(centre, r2, start, outerCorner - start));
    // Along the tab's outer edge, parallel to the fold, to the inner arc.
    const Point along{std::cos(end), -std::sin(end)};
    const Point across{-std::sin(end), -std::cos(end)};
    if (width == 0) {
        // No tab: the edge is a plain cut line.
        piece.Steps.push_back(StraightTo(At(centre, r1, end)));
        if (r1 > 0) piece.Steps.push_back(Arc(centre, r1, end, start - end));
    } else if (r1 > width) {
        const double innerCorner = TabCornerAngle(end, r1, width);
        piece.Steps.push_back(StraightTo(At(centre, r1, innerCorner)));
        piece.Steps.push_back(Arc(centre, r1, innerCorner, start - innerCorner));
    } else {
        // The inner arc is too small to meet the tab's edge: the tab ends
        // square across at r1.
        piece.Steps.push_back(StraightTo(centre + along * r1 + across * width));
        piece.Steps.push_back(StraightTo(At(centre, r1, end)));
        if (r1 > 0) piece.Steps.push_back(Arc(centre, r1, end, start - end));
    }
    if (width > 0) piece.Fold = Line{At(centre, r1, end), At(centre, r2, end)};
    piece.LabelAt = At(centre, (r1 + r2) / 2, kQuarterTurn);
    piece.Chords.push_back(ChordOf(centre, r2, start, end, true));
    if (r1 > 0) piece.Chords.push_back(ChordOf(centre, r1, start, end, false));
    return piece;
}

void Translate(OutlinePiece& piece, Point by) {
    const auto move = [&](Point& point) { point = point + by; };
    move(piece.Start);
    for (OutlineStep& step : piece.Steps) {
        move(step.To);
        move(step.Centre);
    }
    move(piece.Fold.From);
    move(piece.Fold.To);
    move(piece.Centre);
    move(piece.LabelAt);
    for (OutlineChord& chord : piece.Chords) {
        move(chord.Line.From);
        move(chord.Line.To);
    }
}

}  // namespace

FigurePath OutlinePiece::Cut() const {
    FigurePath path(Start);
    for (const OutlineStep& step : Steps) {
        if (step.Arc)
            path.ArcTo(step.Centre, step.Radius, step.StartAngle, step.Sweep);
        else
            path.LineTo(step.To);
    }
    path.Close();
    return path;
}

PatternOutline MakePatternOutline(double theta, double r1, double r2, int pieces, double tabWidth) {
    pieces = std::clamp(pieces, 1, kMostPieces);
    PatternOutline outline;
    double left = 0;
    for (int k = 0; k < pieces; ++k) {
        OutlinePiece piece = PieceAtOrigin(theta / pieces, std::max(r1, 0.0), r2, tabWidth);
        const Rect box = piece.Cut().Bounds();
        Translate(piece, Point{left - box.Left(), -box.Top()});
        left += box.Width() + kGapBetweenPiecesInches;
        outline.Bounds = k == 0 ? piece.Cut().Bounds() : outline.Bounds.United(piece.Cut().Bounds());
        outline.Pieces.push_back(std::move(piece));
    }
    return outline;
}

std::optional<double> TabOverlap(double theta, double r1, double r2, int pieces, double tabWidth) {
    const double width = TabWidth(tabWidth, r2);
    // The tab is widest in angle at the inner arc, or square across near the centre.
    const double tabAngle = width == 0 ? 0 : r1 > width ? std::asin(width / r1) : kQuarterTurn;
    const double over = theta / std::max(pieces, 1) + tabAngle - 2 * std::numbers::pi;
    if (over <= 0) return std::nullopt;
    return over;
}

int FewestClearPieces(double theta, double r1, double r2, double tabWidth) {
    int pieces = 1;
    while (pieces < kMostPieces && TabOverlap(theta, r1, r2, pieces, tabWidth)) ++pieces;
    return pieces;
}

}  // namespace quillmere
