// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint proposes only moves the player can make: every place it marks is one the player's own
// placement rule accepts, on figures pushed against each edge of the board, where the computer's
// search (which centres its figure afterwards) often finds a place beyond the edge. Where only a
// place beyond the edge would do, the hint asks for Rotate first, which centres the figure.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/computer/computer_player.h"
#include "game/computer/hint.h"
#include "game/rules/player_move.h"
#include "search_positions.h"

namespace zendrix::game_test {
namespace {

using testing::PositionMaker;
using testing::ShiftedCells;

bool OnBoard(const FigureRow& place) {
    return place[X1] >= 0 && place[Y1] >= 0 && place[X2] <= kBoardWidth && place[Y2] <= kBoardHeight;
}

// The figure moved against the left, top, right or bottom edge.
Figure AgainstEdge(const Figure& figure, int edge) {
    const Bounds box = FigureBounds(figure);
    const int cells[4][2] = {{-box.minX1 / kGridStep, 0},
                             {0, -box.minY1 / kGridStep},
                             {(kBoardWidth - box.maxX2) / kGridStep, 0},
                             {0, (kBoardHeight - box.maxY2) / kGridStep}};
    return ShiftedCells(figure, cells[edge][0], cells[edge][1]);
}

Hand HandOf(const std::vector<Figure>& cards) {
    Hand hand{};
    std::copy(cards.begin(), cards.end(), hand.begin());
    return hand;
}

// A figure against one of the edges, by the seed, and a hand of one to ten cards for it.
struct Position {
    Figure board;
    Hand hand;
    int count;
};

Position EdgePosition(uint32_t seed) {
    PositionMaker maker(seed);
    const Figure board = AgainstEdge(maker.ConnectedFigure(), static_cast<int>(seed % 4));
    const std::vector<Figure> cards = maker.HandFor(board, 1 + maker.Below(10));
    return {board, HandOf(cards), static_cast<int>(cards.size())};
}

// The board after so many presses of Rotate.
Board Rotated(const Figure& figure, int presses) {
    Board board(figure);
    for (int press = 0; press < presses; ++press) board.Rotate();
    return board;
}

TEST(HintPlacement, EveryHintedPlaceIsOneThePlayersPlacementRuleAccepts) {
    int hintedMoves = 0, computerBeyondEdge = 0;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto [board, hand, count] = EdgePosition(seed);
        ComputerPlayer computer;
        const auto [hint, rotationsFirst] = FindHint(computer, board, hand, count, true);
        if (hint.matched && hint.stick != kNoStick) {
            ++hintedMoves;
            EXPECT_TRUE(PlayerMove::Fits(Rotated(board, rotationsFirst), hint.stick, hint.place));
        }
        const ComputerMove own = ComputerPlayer().Decide(board, hand, count, false);
        if (own.matched && own.stick != kNoStick && !OnBoard(own.place)) {
            ++computerBeyondEdge;
            if (hint.matched && hint.stick != kNoStick) EXPECT_TRUE(OnBoard(hint.place));
        }
    }
    EXPECT_GT(hintedMoves, 500);
    EXPECT_GT(computerBeyondEdge, 10) << "the positions reach the case the hint must avoid";
}

// Against an edge, where no move of the figure as it stands shows a card but one of the figure
// after some presses of Rotate does: the hint asks for those presses, and on the turned figure
// marks a move the player can make, which shows the card.
TEST(HintPlacement, WhereOnlyTheTurnedFigureHasAMoveTheHintAsksForRotateFirst) {
    int rotateFirst = 0;
    for (uint32_t seed = 1; seed <= 20000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto [board, hand, count] = EdgePosition(seed);
        ComputerPlayer computer;
        if (computer.DecideForPlayer(board, hand, count).matched) continue;
        int turnedWithMove = -1;
        for (int presses = 1; presses <= 4 && turnedWithMove < 0; ++presses) {
            if (computer.DecideForPlayer(Rotated(board, presses).Sticks(), hand, count).matched) turnedWithMove = presses;
        }
        const PlayerHint hint = FindHint(computer, board, hand, count, true);
        if (turnedWithMove < 0) {
            EXPECT_FALSE(hint.move.matched);
            continue;
        }
        ++rotateFirst;
        ASSERT_TRUE(hint.move.matched);
        EXPECT_EQ(hint.rotationsFirst, turnedWithMove);
        // Once turned, the hint is a stick move on the board as it then stands.
        Board turned = Rotated(board, hint.rotationsFirst);
        const PlayerHint again = FindHint(computer, turned.Sticks(), hand, count, true);
        ASSERT_TRUE(again.move.matched);
        EXPECT_EQ(again.rotationsFirst, 0);
        ASSERT_NE(again.move.stick, kNoStick);
        ASSERT_TRUE(PlayerMove::Fits(turned, again.move.stick, again.move.place));
        turned.MoveStick(again.move.stick, again.move.place);
        EXPECT_TRUE(FindHint(computer, turned.Sticks(), hand, count, false).move.matched);
    }
    EXPECT_GT(rotateFirst, 60) << "the positions reach the edge's case";
}

// The player's rule itself: a place beyond any edge is refused, one on the edge's line is not.
TEST(HintPlacement, ThePlacementRuleRefusesEveryPlaceBeyondAnEdge) {
    const Board board(AgainstEdge(testing::StraightRow(), 1));  // the row on the top edge
    const FigureRow first = board.Sticks()[0];
    EXPECT_FALSE(PlayerMove::Fits(board, 4, {first[X1], first[X1], ToCoordinate(-kGridStep), 0}));
    EXPECT_TRUE(PlayerMove::Fits(board, 4, {first[X1], first[X1], 0, ToCoordinate(kGridStep)}));
    const Board left(AgainstEdge(testing::StraightRow(), 0));
    EXPECT_FALSE(PlayerMove::Fits(left, 4, {ToCoordinate(-kGridStep), 0, left.Sticks()[0][Y1], left.Sticks()[0][Y1]}));
}

}  // namespace
}  // namespace zendrix::game_test
