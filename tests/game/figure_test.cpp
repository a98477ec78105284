// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "figure_builders.h"

namespace zendrix {
namespace {

using testing::LShape;
using testing::MakeFigure;
using testing::Normalized;
using testing::PlusWithTail;
using testing::Shifted;
using testing::StraightRow;

// Checks the geometry of five-stick figures: moving to the origin, comparing, turning, mirroring,
// bounds and clamping. Figures are written as grid sticks and become rows (X1, X2, Y1, Y2) in
// twips, with 500 to a grid step, so this board side is ten steps. The comparison looks at
// absolute coordinates, so tests that compare shapes put both sides through Normalized first.
// Turns, mirrors and NormalizeFigure change their argument in place, which is why the helpers work
// on copies.
constexpr int kBoard = 5000;

// Takes the figure by value, so the caller's figure stays as it was. The result is not normalized:
// it lies where the turns on the board put it.
Figure Turned(Figure figure, int turns) {
    for (int i = 0; i < turns; ++i) QuarterTurn(figure, kBoard);
    return figure;
}

// A staircase looks the same after a half turn.
Figure Staircase() { return MakeFigure({{2, 2, 'h'}, {3, 2, 'v'}, {3, 3, 'h'}, {4, 3, 'v'}, {4, 4, 'h'}}); }

// The L's smallest X1 and Y1 are both 1000, so normalizing must equal a shift by -1000 in each
// direction, with the rows still in their order.
TEST(NormalizeFigure, MovesSmallestX1AndY1ToZero) {
    const Figure figure = Normalized(LShape());
    EXPECT_EQ(figure, Shifted(LShape(), -1000, -1000));
    const Bounds bounds = FigureBounds(figure);
    EXPECT_EQ(bounds.minX1, 0);
    EXPECT_EQ(bounds.minY1, 0);
}

// The shift puts the smallest corner at (-2000, -1000), so here normalizing has to add to the
// coordinates instead of subtracting.
TEST(NormalizeFigure, ShiftsNegativeCoordinatesUp) {
    EXPECT_EQ(Normalized(Shifted(LShape(), -3000, -2000)), Normalized(LShape()));
}

// Normalizing removes the offset, so a figure and its moved copy end up with the same rows. The
// offsets cover one axis alone, opposite signs and both axes together.
TEST(FiguresEqual, TranslatesCompareEqual) {
    for (const Figure& figure : {StraightRow(), LShape(), PlusWithTail(), Staircase()}) {
        for (const auto& [dx, dy] :
             std::initializer_list<std::pair<int, int>>{{500, 0}, {0, -500}, {-1000, 1500}, {2500, 2500}}) {
            EXPECT_TRUE(FiguresEqual(Normalized(figure), Normalized(Shifted(figure, dx, dy))));
        }
    }
}

// Rows are matched by content and not by index. A reversed and a rotated row list both describe
// the same sticks.
TEST(FiguresEqual, RowOrderDoesNotMatter) {
    Figure reversed = PlusWithTail();
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_TRUE(FiguresEqual(Normalized(PlusWithTail()), Normalized(reversed)));
    Figure rotatedRows = LShape();
    std::rotate(rotatedRows.begin(), rotatedRows.begin() + 2, rotatedRows.end());
    EXPECT_TRUE(FiguresEqual(Normalized(LShape()), Normalized(rotatedRows)));
}

// Both ends move by 3000, so the row remains a proper stick but lies where the L has none. Both
// argument orders are tried because the comparison is not symmetric in general.
TEST(FiguresEqual, OneStickElsewhereIsUnequal) {
    for (int stick = 0; stick < kSticks; ++stick) {
        Figure moved = LShape();
        moved[stick][Y1] = ToCoordinate(moved[stick][Y1] + 3000);
        moved[stick][Y2] = ToCoordinate(moved[stick][Y2] + 3000);
        EXPECT_FALSE(FiguresEqual(LShape(), moved)) << "stick " << stick;
        EXPECT_FALSE(FiguresEqual(moved, LShape())) << "stick " << stick;
    }
}

// A single twip in one column is enough to leave row 4 without a partner, so all four columns have
// to take part in the comparison.
TEST(FiguresEqual, DifferentInOnlyOneColumnIsUnequal) {
    for (int column : {X1, X2, Y1, Y2}) {
        Figure changed = LShape();
        changed[4][column] = ToCoordinate(changed[4][column] + 1);
        EXPECT_FALSE(FiguresEqual(LShape(), changed)) << "column " << column;
    }
}

// The comparison only asks that each row of the first figure occurs in the second. Five copies of
// one L row pass that way round, but the L's other rows find no partner the other way. With five
// distinct rows in the first figure, the one-way check already means equal sets.
TEST(FiguresEqual, ARowOfBMayPartnerSeveralRowsOfA) {
    Figure repeated{};
    repeated.fill(LShape()[3]);
    EXPECT_TRUE(FiguresEqual(repeated, LShape()));
    EXPECT_FALSE(FiguresEqual(LShape(), repeated));
}

TEST(FiguresEqual, QuarterTurnIsUnequalUnlessSymmetric) {
    // No five unit sticks look the same after a quarter turn; a staircase does after a half turn.
    for (const Figure& figure : {StraightRow(), LShape(), PlusWithTail(), Staircase()}) {
        EXPECT_FALSE(FiguresEqual(Normalized(figure), Normalized(Turned(figure, 1))));
    }
    // A half turn moves the staircase's X range from 1000..2500 to 2500..4000, so the two only
    // compare equal after normalizing.
    EXPECT_TRUE(FiguresEqual(Normalized(Staircase()), Normalized(Turned(Staircase(), 2))));
    EXPECT_FALSE(FiguresEqual(Normalized(LShape()), Normalized(Turned(LShape(), 2))));
}

// The sticks include ones touching the board's edges, where a result must come out as exactly 0 or
// 5000.
TEST(QuarterTurn, MapsEachRowAndTurnsClockwise) {
    Figure figure = MakeFigure({{1, 3, 'h'}, {4, 1, 'v'}, {0, 0, 'h'}, {9, 9, 'v'}, {2, 2, 'h'}});
    QuarterTurn(figure, kBoard);
    // (X1, X2, Y1, Y2) -> (W - Y2, W - Y1, X1, X2): a horizontal stick becomes vertical.
    EXPECT_EQ(figure[0], (FigureRow{3500, 3500, 500, 1000}));
    // The stick has X 2000 and Y 500..1000, giving X1 = 5000 - 1000 and X2 = 5000 - 500. Taking Y2
    // for X1 keeps the smaller end first.
    EXPECT_EQ(figure[1], (FigureRow{4000, 4500, 2000, 2000}));
    EXPECT_EQ(figure[2], (FigureRow{5000, 5000, 0, 500}));
    EXPECT_EQ(figure[3], (FigureRow{0, 500, 4500, 4500}));
}

// Compared without normalizing: four turns on the same board must bring back the exact coordinates
// and row order, not just the shape.
TEST(QuarterTurn, FourTurnsRestoreTheFigure) {
    for (const Figure& figure : {StraightRow(), LShape(), PlusWithTail(), Staircase()}) {
        EXPECT_EQ(Turned(figure, 4), figure);
    }
}

TEST(Mirror, MapsRowsAndKeepsEndsInOrder) {
    Figure figure = MakeFigure({{1, 3, 'h'}, {4, 1, 'v'}, {0, 0, 'h'}, {9, 9, 'v'}, {2, 2, 'h'}});
    const Figure original = figure;
    MirrorTopBottom(figure, kBoard);
    // Y 500..1000 becomes 4000..4500: the two ends trade places when subtracted from 5000, so that
    // Y1 stays the smaller one.
    EXPECT_EQ(figure[1], (FigureRow{2000, 2000, 4000, 4500}));
    EXPECT_EQ(figure[3], (FigureRow{4500, 4500, 0, 500}));
    MirrorTopBottom(figure, kBoard);
    EXPECT_EQ(figure, original);
    MirrorLeftRight(figure, kBoard);
    EXPECT_EQ(figure[0], (FigureRow{4000, 4500, 1500, 1500}));
    EXPECT_EQ(figure[2], (FigureRow{4500, 5000, 0, 0}));
    MirrorLeftRight(figure, kBoard);
    EXPECT_EQ(figure, original);
}

TEST(FigureBounds, SmallestStartsAndLargestEnds) {
    const Bounds bounds = FigureBounds(LShape());
    EXPECT_EQ(bounds.minX1, 1000);
    EXPECT_EQ(bounds.minY1, 1000);
    EXPECT_EQ(bounds.maxX2, 2000);
    EXPECT_EQ(bounds.maxY2, 2500);
}

// The L's true right end would be -2000 after this shift, yet the maximum is reported as 0. The
// minimum has no such floor and does go negative.
TEST(FigureBounds, LargestEndsNeverFallBelowZero) {
    const Bounds bounds = FigureBounds(Shifted(LShape(), -4000, -4000));
    EXPECT_EQ(bounds.minX1, -3000);
    EXPECT_EQ(bounds.maxX2, 0);
    EXPECT_EQ(bounds.maxY2, 0);
}

// The first pair is the first and last row, the second pair two neighbours, so comparing
// neighbouring rows alone would not do.
TEST(HasRepeatedRow, FindsTwoSticksOnOnePlaceWhereverTheyStand) {
    EXPECT_FALSE(HasRepeatedRow(LShape()));
    Figure figure = LShape();
    figure[4] = figure[0];
    EXPECT_TRUE(HasRepeatedRow(figure));
    figure = LShape();
    figure[3] = figure[2];
    EXPECT_TRUE(HasRepeatedRow(figure));
}

TEST(ToCoordinate, HoldsValuesInTheSixteenBitRange) {
    EXPECT_EQ(ToCoordinate(40000), 32767);
    EXPECT_EQ(ToCoordinate(-40000), -32768);
    EXPECT_EQ(ToCoordinate(-999), -999);
}

TEST(Transforms, ExtremeValuesSaturateInsteadOfWrapping) {
    Figure figure{};
    // Every row is filled, since a row left at zero would turn to X1 = 5000 and change the minimum
    // used by the normalizing below.
    figure.fill({-32768, 32767, -32768, -32768});
    QuarterTurn(figure, kBoard);
    // 5000 + 32768 is 37768, which is held at 32767. Wrapped to sixteen bits it would come out
    // negative.
    EXPECT_EQ(figure[0], (FigureRow{32767, 32767, -32768, 32767}));
    NormalizeFigure(figure);
    // Y2 would be 32767 + 32768 = 65535 after the shift and is held at 32767, so a saturated
    // figure may lose its true length.
    EXPECT_EQ(figure[0], (FigureRow{0, 0, 0, 32767}));
}

}  // namespace
}  // namespace zendrix
