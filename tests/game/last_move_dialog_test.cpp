// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/present/last_move_dialog.h"

#include <gtest/gtest.h>

#include "figure_builders.h"

namespace zendrix {
namespace {

// Checks how the two figures of a last move are prepared for drawing: wherever a row stood on the
// board, it is shifted to the origin, shrunk and centred. A 500-unit stick becomes 150, so five
// span 750; offsets 127 and 502 leave equal margins, as 2 * 127 + 750 and 2 * 502 + 0 both give
// 1004.
TEST(LastMoveDialog, AStraightRowIsReducedAndCentredInItsPicture) {
    const std::array<Figure, 2> figures{testing::StraightRowAt(1000, 2000), testing::StraightRowAt(500, 3500)};
    for (int i = 0; i < 2; ++i) {
        const LastMoveDrawing drawing = PrepareLastMoveFigure(figures, -1, i);
        EXPECT_EQ(drawing.scaled.figure[0], (FigureRow{0, 150, 0, 0}));
        EXPECT_EQ(drawing.scaled.figure[4], (FigureRow{600, 750, 0, 0}));
        EXPECT_EQ(drawing.scaled.offsetX, 127);
        EXPECT_EQ(drawing.scaled.offsetY, 502);
    }
}

// Starting at -1 covers a turn without a stick move: no j equals it, so all sticks must stay
// black.
TEST(LastMoveDialog, OnlyTheMovedStickIsRedInBothPictures) {
    const std::array<Figure, 2> figures{testing::StraightRowAt(1000, 2000), testing::StraightRowAt(1000, 2500)};
    for (int16_t moved = -1; moved < kSticks; ++moved) {
        for (int i = 0; i < 2; ++i) {
            const LastMoveDrawing drawing = PrepareLastMoveFigure(figures, moved, i);
            for (int j = 0; j < kSticks; ++j) EXPECT_EQ(drawing.colour[j], j == moved ? kSelectedStickColour : kBlack);
        }
    }
}

}  // namespace
}  // namespace zendrix
