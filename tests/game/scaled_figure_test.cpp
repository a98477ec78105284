// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/present/scaled_figure.h"

#include <gtest/gtest.h>

#include "case_names.h"
#include "figure_builders.h"

namespace zendrix {
namespace {

using testing::LShape;
using testing::StraightRow;

// Checks how ScaleFigure fits a figure into a picture: distances from the figure's origin shrink
// to three tenths, and the offsets centre the result. The parameterised cases vary the picture
// around one straight row to pin down the offsets, and the other tests pin down the scaled
// coordinates, their rounding and the ends of the 16-bit range.
struct PictureCase {
    int width;
    int height;
    int offsetX;
    int offsetY;
};

class ScaleStraightRowTest : public ::testing::TestWithParam<PictureCase> {};

// The straight row is 2500 twips long and 750 after reduction.
TEST_P(ScaleStraightRowTest, CentresWithTheFractionDroppedTowardZero) {
    const PictureCase& picture = GetParam();
    const ScaledFigure scaled = ScaleFigure(StraightRow(), picture.width, picture.height);
    EXPECT_EQ(scaled.offsetX, picture.offsetX);
    EXPECT_EQ(scaled.offsetY, picture.offsetY);
}

// A width of 700 gives (700 - 750) / 2 = -25, so a figure wider than its picture starts left of
// it. At 749 the half of -1 becomes 0, where rounding down would give -1.
INSTANTIATE_TEST_SUITE_P(Pictures, ScaleStraightRowTest,
                         ::testing::Values(PictureCase{700, 1000, -25, 500}, PictureCase{1005, 1005, 127, 502},
                                           PictureCase{751, 1, 0, 0}, PictureCase{748, 3, -1, 1},
                                           PictureCase{749, 0, 0, 0}),
                         [](const auto& test) {
                             return CaseName(test.index, test.param.width, "by", test.param.height);
                         });

TEST(ScaleFigure, ReducesDistancesFromTheSmallestValues) {
    const ScaledFigure scaled = ScaleFigure(StraightRow(), 700, 1000);
    for (int i = 0; i < kSticks; ++i) {
        // Each stick of 500 twips becomes 150, so stick i runs from 150 * i to the start of the
        // next.
        EXPECT_EQ(scaled.figure[i],
                  (FigureRow{static_cast<int16_t>(150 * i), static_cast<int16_t>(150 * (i + 1)), 0, 0}));
    }
}

TEST(ScaleFigure, RoundsEachCoordinate) {
    // Distances of 5 and 8 twips become 1.5 and 2.4: rounded to 2 and 2.
    Figure odd = LShape();
    odd[4] = {1005, 1008, 1000, 1000};
    const ScaledFigure scaled = ScaleFigure(odd, 1000, 1000);
    EXPECT_EQ(scaled.figure[4], (FigureRow{2, 2, 0, 0}));
    EXPECT_EQ(scaled.figure[2], (FigureRow{0, 0, 300, 450}));
    EXPECT_EQ(scaled.offsetX, (1000 - 150) / 2);
    EXPECT_EQ(scaled.offsetY, (1000 - 450) / 2);
}

TEST(ScaleFigure, ExtremeValuesStayInRange) {
    Figure extreme{};
    extreme.fill({32767, -32768, 32767, -32768});
    const ScaledFigure scaled = ScaleFigure(extreme, 700, 700);
    // The first ends are the origin even where the second ends are smaller. The distance of -65535
    // does not fit in 16 bits, but its three tenths, -19660.5, fit once rounded to -19661.
    EXPECT_EQ(scaled.figure[0], (FigureRow{0, -19661, 0, -19661}));
}

}  // namespace
}  // namespace zendrix
