// The outline of a circle call: which arc, which straight lines to the
// centre, closed and filled or not, the path's pieces ending exactly on the
// arc, close to the true curve, and nothing for angles that are not numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "core/drawing/arc_pieces.h"
#include "core/printing/circle_outline.h"
#include "row_name.h"

using namespace quillmere;

namespace {

// A full turn in radians, the sweep of a whole circle.
constexpr double kTurn = 2 * std::numbers::pi;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A centre away from the origin, so a point wrongly taken from (0, 0) does not pass.
constexpr Point kCentre{6150.0, 5064.0};

// One MakeCircleOutline call and the figure it should give; From and Sweep are the expected arc in
// radians.
struct OutlineRow {
    const char* name;
    double RadiusX;
    double RadiusY;
    // An empty optional is an angle left out of the call.
    std::optional<float> Start;
    std::optional<float> End;
    bool Draws;
    bool LineAtStart;
    bool LineAtEnd;
    bool Closed;
    // From and Sweep are not checked in rows where Draws is false.
    double From;
    double Sweep;
};

class CircleOutlineTable : public ::testing::TestWithParam<OutlineRow> {};

// Point at parameter t of the cubic from p0 through the piece's two controls to its end, in
// Bernstein form. At t = 0 it gives p0, at t = 1 the piece's end.
Point CubicAt(Point p0, const PathElement& piece, double t) {
    const double u = 1 - t;
    auto mix = [&](double a, double b, double c, double d) {
        return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
    };
    return {mix(p0.X, piece.Control1.X, piece.Control2.X, piece.To.X),
            mix(p0.Y, piece.Control1.Y, piece.Control2.Y, piece.To.Y)};
}

TEST_P(CircleOutlineTable, DescribesTheFigure) {
    const OutlineRow& row = GetParam();
    const CircleOutline outline = MakeCircleOutline(kCentre, row.RadiusX, row.RadiusY, row.Start, row.End);
    ASSERT_EQ(outline.Draws(), row.Draws);
    EXPECT_EQ(outline.Closed, row.Closed);
    // Filled follows Closed in every row.
    EXPECT_EQ(outline.Filled(), row.Closed);
    if (!row.Draws) {
        EXPECT_TRUE(outline.Path.IsEmpty());
        EXPECT_FALSE(outline.Arc);
        return;
    }
    EXPECT_EQ(outline.LineAtStart, row.LineAtStart);
    EXPECT_EQ(outline.LineAtEnd, row.LineAtEnd);

    const OutlineArc& arc = *outline.Arc;
    EXPECT_EQ(arc.Centre, kCentre);
    EXPECT_EQ(arc.RadiusX, row.RadiusX);
    EXPECT_EQ(arc.RadiusY, row.RadiusY);
    EXPECT_EQ(arc.From, row.From);
    // Rows give Sweep as a difference of angles worked in double, which may differ from the
    // outline's by a rounding.
    EXPECT_NEAR(arc.Sweep, row.Sweep, 1e-12);
    // The ends of the arc are its points at From and From + Sweep, bit for bit.
    EXPECT_EQ(arc.StartPoint, PointOnEllipse(kCentre, row.RadiusX, row.RadiusY, arc.From));
    EXPECT_EQ(arc.EndPoint, PointOnEllipse(kCentre, row.RadiusX, row.RadiusY, arc.From + arc.Sweep));

    // The path: a move to the centre or the arc's start, the line out, the
    // cubics, the line back, and the close of a closed figure.
    const std::vector<PathElement>& path = outline.Path.Elements();
    // At least a move and one further element.
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front().Is, PathElement::Kind::Move);
    std::size_t first = 1;
    std::size_t last = path.size();
    if (row.Closed) {
        EXPECT_EQ(path.back().Is, PathElement::Kind::Close);
        // last now marks the end of the drawing elements, before the close.
        last -= 1;
    }
    if (row.LineAtStart) {
        EXPECT_EQ(path.front().To, kCentre);
        ASSERT_GE(last, 2u);
        EXPECT_EQ(path[1].Is, PathElement::Kind::Line);
        EXPECT_EQ(path[1].To, arc.StartPoint);
        first = 2;
    } else {
        EXPECT_EQ(path.front().To, arc.StartPoint);
    }
    if (row.LineAtEnd) {
        ASSERT_GE(last, first + 1);
        EXPECT_EQ(path[last - 1].Is, PathElement::Kind::Line);
        EXPECT_EQ(path[last - 1].To, kCentre);
        last -= 1;
    }
    ASSERT_GT(last, first);
    // No cubic covers more than a quarter turn; the last ends exactly on the
    // arc's end.
    EXPECT_GE(double(last - first), std::ceil(arc.Sweep / (kTurn / 4) - 1e-9));
    EXPECT_EQ(path[last - 1].To, arc.EndPoint);

    Point at = arc.StartPoint;
    // The pieces are taken as equal shares: piece k ends at From + k × Sweep / n.
    const double step = arc.Sweep / double(last - first);
    for (std::size_t i = first; i < last; ++i) {
        const PathElement& piece = path[i];
        ASSERT_EQ(piece.Is, PathElement::Kind::Cubic) << "piece " << i;
        // Every piece ends on the ellipse at its share of the sweep.
        const double angle = arc.From + step * double(i + 1 - first);
        const Point on = PointOnEllipse(kCentre, row.RadiusX, row.RadiusY, angle);
        EXPECT_NEAR(piece.To.X, on.X, 1e-8) << "piece " << i;
        EXPECT_NEAR(piece.To.Y, on.Y, 1e-8) << "piece " << i;
        // On a circle, within a tenth of a dot of it all along.
        if (row.RadiusX == row.RadiusY) {
            for (const double t : {0.25, 0.5, 0.75}) {
                const Point p = CubicAt(at, piece, t);
                const double off = std::hypot(p.X - kCentre.X, p.Y - kCentre.Y) - row.RadiusX;
                // A tenth of a dot, on radii of thousands of dots.
                EXPECT_LE(std::fabs(off), 0.1) << "piece " << i << " at " << t;
            }
        }
        // Each cubic starts where the previous one ended.
        at = piece.To;
    }
}

// A negative angle means its magnitude with a line to the centre at that end, and -0 counts as
// negative. Whole circles and slices with both lines are closed. An end below the start sweeps
// through 0: 6 to 0.5 gives 0.5 - 6 + 2π. A missing start is 0 and a missing end the full turn as
// a float. Angles past two turns are brought within one, those within two are kept, and any NaN or
// infinite angle draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Calls, CircleOutlineTable,
    ::testing::Values(
        OutlineRow{"whole circle, closed and filled", 4944, 4944, std::nullopt, std::nullopt, true, false, false, true,
                   0, kTurn},
        OutlineRow{"whole ellipse of aspect one half", 4944, 2472, std::nullopt, std::nullopt, true, false, false, true,
                   0, kTurn},
        OutlineRow{"whole circle of no radius", 0, 0, std::nullopt, std::nullopt, true, false, false, true, 0, kTurn},
        OutlineRow{"arc of a quarter turn, open", 2472, 2472, 0.0f, 1.5707964f, true, false, false, false, 0,
                   double(1.5707964f)},
        OutlineRow{"pie slice, both ends negative", 4944, 4944, -0.5f, -2.0f, true, true, true, true, 0.5, 1.5},
        OutlineRow{"-0 at the start draws its line", 4944, 4944, -0.0f, 1.0f, true, true, false, false, 0, 1},
        OutlineRow{"line at the end only", 4944, 4944, 1.0f, -2.0f, true, false, true, false, 1, 1},
        OutlineRow{"arc through 0", 4944, 4944, 6.0f, 0.5f, true, false, false, false, 6, 0.5 - 6 + kTurn},
        OutlineRow{"missing start is 0", 4944, 4944, std::nullopt, 1.0f, true, false, false, false, 0, 1},
        OutlineRow{"missing end is the full turn", 4944, 4944, 1.0f, std::nullopt, true, false, false, false, 1,
                   double(static_cast<float>(kTurn)) - 1},
        OutlineRow{"angle past two turns brought within one", 4944, 4944, 20.0f, -1.0f, true, false, true, false,
                   std::fmod(20.0, kTurn), 1 - std::fmod(20.0, kTurn) + kTurn},
        OutlineRow{"angle within two turns kept", 4944, 4944, 7.0f, 12.0f, true, false, false, false, 7, 5},
        OutlineRow{"pattern sector as printed", 4944, 4944, -0.8088488f, -2.3327439f, true, true, true, true,
                   double(0.8088488f), double(2.3327439f) - double(0.8088488f)},
        OutlineRow{"NaN start draws nothing", 4944, 4944, kNaN, 1.0f, false, false, false, false, 0, 0},
        OutlineRow{"NaN end draws nothing", 4944, 4944, 1.0f, kNaN, false, false, false, false, 0, 0},
        OutlineRow{"negative NaN draws no line either", 4944, 4944, -kNaN, -1.0f, false, false, false, false, 0, 0},
        OutlineRow{"infinite end draws nothing", 4944, 4944, 1.0f, -kInfinity, false, false, false, false, 0, 0},
        OutlineRow{"missing end and infinite start draw nothing", 4944, 4944, kInfinity, std::nullopt, false, false,
                   false, false, 0, 0}),
    quillmere::testing::RowName<OutlineRow>);

}  // namespace
