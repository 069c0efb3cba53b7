#pragma once

// The exporter's pattern as a cutter needs it: for each piece one closed
// outline around the sector and its glue tab, from r1, r2 and the sector
// angle; the fold line between sector and tab apart; and the marks (label,
// chords, centre) that must never be taken for a cut. Lengths in inches, y
// growing downward, angles counter-clockwise as seen on the page.
//
// The glue tab is a strip of constant width along the counter-clockwise
// straight edge, bounded by the two arcs; at a width of 0 there is none, and
// no fold line: that edge is cut like the other. With --pieces the sector is cut
// into equal gores, each with its own tab, laid side by side.

#include <optional>
#include <string>
#include <vector>

#include "core/drawing/figure_path.h"
#include "core/drawing/plane.h"

namespace quillmere {

inline constexpr double kGlueTabInches = 0.25;
inline constexpr int kMostPieces = 12;

// One step of an outline from the point where the previous one ended: a
// straight line, or an arc about Centre from StartAngle through Sweep
// (radians, positive counter-clockwise). Not a path's element: the arc is
// the circle itself, which the DXF writes as an ARC and the SVG as an
// elliptical arc, where a path holds only the cubics that come near it
// (Cut() makes them).
struct OutlineStep {
    Point To;
    bool Arc = false;
    Point Centre;
    double Radius = 0;
    double StartAngle = 0;
    double Sweep = 0;
};

struct OutlineChord {
    quillmere::Line Line;  // kept clear of the cut line at both ends; null when too short
    double Length = 0;     // between the arc's ends, inches
    bool Outer = true;
};

struct OutlinePiece {
    Point Start;  // where the closed outline begins and ends
    std::vector<OutlineStep> Steps;
    Line Fold;      // between sector and tab; null without a tab
    Point Centre;   // the centre of the arcs
    Point LabelAt;  // inside the piece, between the arcs
    std::vector<OutlineChord> Chords;

    FigurePath Cut() const;  // closed
};

struct PatternOutline {
    std::vector<OutlinePiece> Pieces;  // left to right
    Rect Bounds;                       // of every cut outline

    int PieceCount() const { return int(Pieces.size()); }
};

// The pattern of sector angle theta (radians) and radii r1 <= r2 (inches),
// cut into the number of pieces (1 to kMostPieces), with a tab of the width
// (inches; 0 for none).
PatternOutline MakePatternOutline(double theta, double r1, double r2, int pieces, double tabWidth = kGlueTabInches);

// When a piece's tab would lie over the piece itself (theta so near a full
// turn that the sector's own edges close in on the tab): how far it reaches
// over, in radians at the inner arc; nothing when it does not.
std::optional<double> TabOverlap(double theta, double r1, double r2, int pieces, double tabWidth = kGlueTabInches);

// The fewest pieces whose tabs lie clear of their pieces.
int FewestClearPieces(double theta, double r1, double r2, double tabWidth = kGlueTabInches);

}  // namespace quillmere
