// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file shipped beside the program: default options and a playable shape table.

#include <gtest/gtest.h>

#include "game/rules/board.h"
#include "game/rules/shapes.h"
#include "storage/settings.h"

namespace zendrix {
namespace {

// Loads the shipped settings file through Profile and checks its options and its shape table.
// ShippedShapes parses the table afresh for each test that uses it, so the tests share no state
// and run in any order. The shape tests first judge each shape by itself, then compare the shapes
// in pairs with the help of Orientations.
constexpr int kBoard = 5000;

ShapeTable ShippedShapes() { return LoadShapeTable(Profile(ZENDRIX_SHIPPED_INI)); }

// The second end has to be the right or the lower one: a stick stored from 1000 back to 500 fails
// even though it covers the same grid edge.
bool IsUnitGridStickOnTheBoard(const FigureRow& stick) {
    const bool horizontal = stick[Y1] == stick[Y2] && stick[X2] == stick[X1] + kGridStep;
    const bool vertical = stick[X1] == stick[X2] && stick[Y2] == stick[Y1] + kGridStep;
    return (horizontal || vertical) && stick[X1] % kGridStep == 0 && stick[Y1] % kGridStep == 0 &&
           stick[X1] >= 0 && stick[Y1] >= 0 && stick[X2] <= kBoard && stick[Y2] <= kBoard;
}

// The eight orientations of a figure, each in normal form.
std::array<Figure, 8> Orientations(Figure figure) {
    std::array<Figure, 8> orientations{};
    for (int i = 0; i < 8; ++i) {
        // Four quarter turns have brought the figure back to its start here, so the last four
        // results are the turns of its mirror image. NormalizeFigure works on the copy, and the
        // turns go on from the raw figure.
        if (i == 4) MirrorLeftRight(figure, kBoard);
        orientations[i] = figure;
        NormalizeFigure(orientations[i]);
        QuarterTurn(figure, kBoard);
    }
    return orientations;
}

TEST(ShippedOptions, AreTheDefaults) {
    const Profile profile(ZENDRIX_SHIPPED_INI);
    EXPECT_EQ(profile.Read(AppTitle, "Timer", 20), "0");
    EXPECT_EQ(profile.Read(AppTitle, "Debug", 20), "No");
    EXPECT_EQ(profile.Read(AppTitle, "Watch", 20), "No");
    EXPECT_EQ(profile.Read(AppTitle, "Confirm", 20), "YES");
}

TEST(ShippedShapes, TheTableIsFull) { EXPECT_EQ(ShippedShapes().NumShapes, kMaxShapes); }

TEST(ShippedShapes, EveryShapeIsFiveDistinctConnectedGridSticks) {
    const ShapeTable table = ShippedShapes();
    for (int k = 0; k < table.NumShapes; ++k) {
        const Figure& shape = table.Shapes[k];
        EXPECT_TRUE(CheckCandidateConnected(shape)) << ShapeKey(k + 1);
        for (int i = 0; i < kSticks; ++i) {
            EXPECT_TRUE(IsUnitGridStickOnTheBoard(shape[i])) << ShapeKey(k + 1) << " stick " << i;
            for (int j = 0; j < i; ++j) EXPECT_NE(shape[i], shape[j]) << ShapeKey(k + 1);
        }
    }
}

TEST(ShippedShapes, NoTwoShapesAreAlikeInAnyOrientation) {
    const ShapeTable table = ShippedShapes();
    for (int a = 0; a < table.NumShapes; ++a) {
        Figure normal = table.Shapes[a];
        NormalizeFigure(normal);
        // Each pair is met once; turning only one of the two is enough to find any match.
        for (int b = 0; b < a; ++b) {
            for (const Figure& oriented : Orientations(table.Shapes[b])) {
                EXPECT_FALSE(FiguresEqual(normal, oriented)) << ShapeKey(a + 1) << " and " << ShapeKey(b + 1);
            }
        }
    }
}

}  // namespace
}  // namespace zendrix
