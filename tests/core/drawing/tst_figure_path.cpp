// The figure path: arcs as cubic pieces ending exactly on their angles and
// close to the circle, the tight box of lines and cubics, the rectangle test
// of a filled (odd-even) figure, and what moves, closes and maps do.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "core/drawing/arc_pieces.h"
#include "core/drawing/figure_path.h"
#include "row_name.h"

using namespace quillmere;

namespace {

constexpr double kPi = std::numbers::pi;

Point CubicAt(Point p0, const PathElement& cubic, double t) {
    const double u = 1 - t;
    return p0 * (u * u * u) + cubic.Control1 * (3 * u * u * t) + cubic.Control2 * (3 * u * t * t) +
           cubic.To * (t * t * t);
}

// The closed pattern-like figure: an annular sector between radii 3 and 5,
// from 60 to 120 degrees about the origin.
FigurePath Sector() {
    FigurePath path(PointOnEllipse({0, 0}, 3, 3, kPi / 3));
    path.ArcTo({0, 0}, 5, kPi / 3, kPi / 3);
    path.ArcTo({0, 0}, 3, 2 * kPi / 3, -kPi / 3);
    path.Close();
    return path;
}

FigurePath Square(double left, double top, double side) {
    FigurePath path({left, top});
    path.LineTo({left + side, top});
    path.LineTo({left + side, top + side});
    path.LineTo({left, top + side});
    path.Close();
    return path;
}

struct ArcRow {
    const char* name;
    double Radius;
    double Start;
    double Sweep;
};

class ArcTable : public ::testing::TestWithParam<ArcRow> {};

TEST_P(ArcTable, EndsOnItsAnglesAndFollowsTheCircle) {
    const ArcRow& row = GetParam();
    const Point centre{12.5, -3.25};
    FigurePath path({0, 0});
    path.ArcTo(centre, row.Radius, row.Start, row.Sweep);
    const auto& elements = path.Elements();
    ASSERT_GE(elements.size(), 3u);
    // A line joins the current point to the arc's start, bit for bit.
    EXPECT_EQ(elements[1].Is, PathElement::Kind::Line);
    EXPECT_EQ(elements[1].To, PointOnEllipse(centre, row.Radius, row.Radius, row.Start));
    EXPECT_EQ(elements.back().To, PointOnEllipse(centre, row.Radius, row.Radius, row.Start + row.Sweep));
    EXPECT_EQ(path.CurrentPoint(), elements.back().To);
    double worst = 0;
    Point at = elements[1].To;
    for (std::size_t i = 2; i < elements.size(); ++i) {
        ASSERT_EQ(elements[i].Is, PathElement::Kind::Cubic);
        for (double t = 0; t <= 1; t += 1.0 / 64) {
            const Point p = CubicAt(at, elements[i], t);
            worst = std::max(worst, std::fabs(std::hypot(p.X - centre.X, p.Y - centre.Y) - row.Radius));
        }
        at = elements[i].To;
    }
    // Within a ten-thousandth of the path's unit.
    EXPECT_LT(worst, 1e-4) << "pieces: " << elements.size() - 2;
}

INSTANTIATE_TEST_SUITE_P(FigurePath, ArcTable,
                         ::testing::Values(ArcRow{"small quarter turn counter-clockwise", 1, 0, kPi / 2},
                                           ArcRow{"small half turn clockwise", 2, kPi, -kPi},
                                           ArcRow{"pattern-sized sector of a large radius", 40, 1.2, 0.7},
                                           ArcRow{"whole turn", 10, 0.3, 2 * kPi},
                                           ArcRow{"roll-sized radius through a sliver", 100000, kPi / 2 - 3e-5, 6e-5},
                                           ArcRow{"sweep that passes through zero", 7, -0.5, 1},
                                           ArcRow{"no sweep", 3, 1, 0}),
                         quillmere::testing::RowName<ArcRow>);

TEST(FigurePath, ArcOnAnEmptyPathStartsThereWithoutALine) {
    FigurePath path;
    path.ArcTo({0, 0}, 2, 0, kPi / 2);
    ASSERT_FALSE(path.IsEmpty());
    EXPECT_EQ(path.Elements().front().Is, PathElement::Kind::Move);
    EXPECT_EQ(path.Elements().front().To, (Point{2, 0}));
    EXPECT_EQ(path.Elements()[1].Is, PathElement::Kind::Cubic);
}

TEST(FigurePath, ArcAlreadyAtItsStartAddsNoLine) {
    FigurePath path({2, 0});
    path.ArcTo({0, 0}, 2, 0, kPi / 2);
    EXPECT_EQ(path.Elements()[1].Is, PathElement::Kind::Cubic);
}

TEST(FigurePath, ArcPiecesOfACircleCallStayAsTheyWere) {
    // The circle outline's own pieces: a quarter turn of radius 1000 dots
    // in two pieces, within a tenth of a dot.
    const auto pieces = ArcPieces({0, 0}, 1000, 1000, 0, kPi / 2, LargestArcPiece(1000, 0.1));
    EXPECT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces.back().To, PointOnEllipse({0, 0}, 1000, 1000, kPi / 2));
}

TEST(FigurePath, MoveAfterMoveOnlyMovesTheStart) {
    FigurePath path({1, 1});
    path.MoveTo({2, 2});
    path.LineTo({3, 2});
    path.Close();
    ASSERT_EQ(path.Elements().size(), 3u);
    EXPECT_EQ(path.Elements()[0].To, (Point{2, 2}));
    EXPECT_EQ(path.Elements()[2].Is, PathElement::Kind::Close);
    EXPECT_EQ(path.Elements()[2].To, (Point{2, 2}));
    EXPECT_EQ(path.CurrentPoint(), (Point{2, 2}));
}

TEST(FigurePath, MappedMapsEveryPointAndKeepsTheKinds) {
    const FigurePath path = Sector();
    const Transform transform = Transform::Translation(1, 2).Then(Transform::Scaling(3, -1));
    const FigurePath mapped = path.Mapped(transform);
    ASSERT_EQ(mapped.Elements().size(), path.Elements().size());
    for (std::size_t i = 0; i < path.Elements().size(); ++i) {
        EXPECT_EQ(mapped.Elements()[i].Is, path.Elements()[i].Is);
        EXPECT_EQ(mapped.Elements()[i].To, transform.Map(path.Elements()[i].To));
    }
    EXPECT_EQ(mapped.CurrentPoint(), transform.Map(path.CurrentPoint()));
}

struct BoundsRow {
    const char* name;
    std::function<FigurePath()> Make;
    Rect Expected;
    // Arcs' cubics stray from the circle by up to a ten-thousandth.
    double Within = 1e-9;
};

class BoundsTable : public ::testing::TestWithParam<BoundsRow> {};

TEST_P(BoundsTable, IsTheTightBox) {
    const BoundsRow& row = GetParam();
    const Rect bounds = row.Make().Bounds();
    EXPECT_NEAR(bounds.Left(), row.Expected.Left(), row.Within);
    EXPECT_NEAR(bounds.Top(), row.Expected.Top(), row.Within);
    EXPECT_NEAR(bounds.Right(), row.Expected.Right(), row.Within);
    EXPECT_NEAR(bounds.Bottom(), row.Expected.Bottom(), row.Within);
}

INSTANTIATE_TEST_SUITE_P(
    FigurePath, BoundsTable,
    ::testing::Values(
        BoundsRow{"empty path", [] { return FigurePath(); }, Rect{}},
        BoundsRow{"lone point", [] { return FigurePath({3, 4}); }, Rect{{3, 4}, {0, 0}}},
        BoundsRow{"closed triangle of lines",
                  [] {
                      FigurePath p({0, 0});
                      p.LineTo({2, 0});
                      p.LineTo({2, 1});
                      p.Close();
                      return p;
                  },
                  Rect{{0, 0}, {2, 1}}},
        // The top of the outer arc is its middle, which no end point reaches:
        // x from 5 cos 120 to 5 cos 60, y from -5 to -3 sin 60.
        BoundsRow{"sector bulging past its corners", Sector,
                  Rect::FromCorners({-2.5, -5}, {2.5, -3 * std::sin(kPi / 3)}), 1e-4},
        // A cubic's control points lie far outside; its curve reaches 3/4 of
        // the way: 0.75 * 4 at t = 1/2.
        BoundsRow{"cubic whose controls lie beyond it",
                  [] {
                      FigurePath p({0, 0});
                      p.CubicTo({0, 4}, {2, 4}, {2, 0});
                      return p;
                  },
                  Rect{{0, 0}, {2, 3}}},
        BoundsRow{"whole circle",
                  [] {
                      FigurePath p;
                      p.ArcTo({1, 1}, 2, 0.4, 2 * kPi);
                      return p;
                  },
                  Rect{{-1, -1}, {4, 4}}, 1e-4}),
    quillmere::testing::RowName<BoundsRow>);

struct IntersectsRow {
    const char* name;
    std::function<FigurePath()> Make;
    Rect Box;
    bool Expected;
};

class IntersectsTable : public ::testing::TestWithParam<IntersectsRow> {};

TEST_P(IntersectsTable, AsAnOddEvenFill) {
    const IntersectsRow& row = GetParam();
    EXPECT_EQ(row.Make().Intersects(row.Box), row.Expected);
}

FigurePath SquareWithHole() {
    FigurePath path = Square(0, 0, 10);
    path.Append(Square(3, 3, 4));
    return path;
}

FigurePath OpenElbow() {
    FigurePath path({0, 0});
    path.LineTo({10, 0});
    path.LineTo({10, 10});
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    FigurePath, IntersectsTable,
    ::testing::Values(
        IntersectsRow{"empty path meets nothing", [] { return FigurePath(); }, Rect{{-1, -1}, {2, 2}}, false},
        IntersectsRow{"box across an edge", [] { return Square(0, 0, 10); }, Rect{{-1, 4}, {2, 2}}, true},
        IntersectsRow{"box wholly inside the figure", [] { return Square(0, 0, 10); }, Rect{{4, 4}, {1, 1}}, true},
        IntersectsRow{"box wholly outside beside it", [] { return Square(0, 0, 10); }, Rect{{11, 4}, {1, 1}}, false},
        IntersectsRow{"box touching an edge", [] { return Square(0, 0, 10); }, Rect{{10, 4}, {1, 1}}, true},
        IntersectsRow{"figure wholly inside the box", [] { return Square(0, 0, 10); }, Rect{{-5, -5}, {20, 20}}, true},
        IntersectsRow{"box in the hole of the odd-even fill", SquareWithHole, Rect{{4, 4}, {2, 2}}, false},
        IntersectsRow{"box in the ring of the odd-even fill", SquareWithHole, Rect{{1, 1}, {1, 1}}, true},
        // Open figures fill as if closed: the box lies inside the triangle.
        IntersectsRow{"box inside an open figure closed by its fill", OpenElbow, Rect{{7, 2}, {1, 1}}, true},
        IntersectsRow{"box beyond the closing line of an open figure", OpenElbow, Rect{{2, 7}, {1, 1}}, false},
        // Inside the sector's box, beside the outer arc's bulge: the chord
        // between the corners would put it inside.
        IntersectsRow{"box between an arc and its chord", Sector, Rect{{-0.05, -4.97}, {0.1, 0.04}}, true},
        // At 75 degrees, radius 4.9: inside the arc, outside the chord
        // between the ends of its piece from 60 to 90 degrees (radius 4.83).
        IntersectsRow{"box between an arc's piece and its chord", Sector,
                      Rect{{4.9 * std::cos(5 * kPi / 12) - 0.01, -4.9 * std::sin(5 * kPi / 12) - 0.01}, {0.02, 0.02}},
                      true},
        // Across the arc at 75 degrees from radius 4.87 out, its centre
        // outside: it meets the curve alone, not the chord at 4.83.
        IntersectsRow{"box across an arc's piece beyond its chord", Sector, Rect{{1.28, -5.1}, {0.02, 0.4}}, true},
        IntersectsRow{"box just beyond the arc's top", Sector, Rect{{-0.05, -5.02}, {0.1, 0.015}}, false},
        IntersectsRow{"box inside the sector's inner arc", Sector, Rect{{-0.05, -2.9}, {0.1, 0.1}}, false},
        IntersectsRow{"box inside the sector between its arcs", Sector, Rect{{-0.1, -4.1}, {0.2, 0.2}}, true},
        IntersectsRow{"box given from its bottom-right corner", [] { return Square(0, 0, 10); }, Rect{{5, 5}, {-1, -1}},
                      true}),
    quillmere::testing::RowName<IntersectsRow>);

}  // namespace
