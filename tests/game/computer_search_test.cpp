// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <vector>

#include "game/computer/computer_player.h"
#include "game/rules/shapes.h"
#include "search_positions.h"

namespace zendrix {
namespace {

using testing::PositionMaker;

struct Decision {
    bool matched = false;
    int card = 0;
    Figure figure{};
    int lastMoveStick = 0;  // the stick the last-move record shows, -1 for none
    int fallbackStick = 0;
    int placements = 0, rotations = 0, flips = 0;
    bool operator==(const Decision&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Decision& d) {
    return out << (d.matched ? "card " : "no card ") << d.card << ", stick " << d.lastMoveStick << ", fallback "
               << d.fallbackStick << ", counters " << d.placements << "/" << d.rotations << "/" << d.flips;
}

Decision Decide(const Figure& board, const std::vector<Figure>& cards, bool byKey, bool watch) {
    ComputerPlayer computer;
    computer.SetCompareByKey(byKey);
    Hand hand{};
    std::copy(cards.begin(), cards.end(), hand.begin());
    const ComputerMove move = computer.Decide(board, hand, static_cast<int>(cards.size()), watch);
    return {move.matched, move.card, move.after, move.stick, move.fallbackStick, move.placements, move.rotations,
            move.flips};
}

// Hands as a game deals them: different shapes of the shipped table, each as its card shows it.
std::vector<Figure> DealtHand(PositionMaker& maker, const ShapeTable& table, int count) {
    std::vector<Figure> shapes(table.Shapes.begin(), table.Shapes.begin() + table.NumShapes);
    std::shuffle(shapes.begin(), shapes.end(), std::mt19937(static_cast<uint32_t>(maker.Below(1 << 30))));
    shapes.resize(std::min<std::size_t>(static_cast<std::size_t>(count), shapes.size()));
    return shapes;
}

// The keyed comparison is only a shortcut: over random positions (hands of up to 49 cards,
// damaged figures among them) the computer plays exactly the move, card and orientation that
// row-by-row comparison gives, and while watched it counts exactly as many turns and flips.
TEST(ComputerSearch, KeyedSearchDecidesExactlyAsRowByRow) {
    const ShapeTable shipped = LoadShapeTable(Profile(ZENDRIX_SHIPPED_INI));
    ASSERT_EQ(shipped.NumShapes, 55);
    PositionMaker maker(19960307);
    constexpr int kRounds = 800;
    int matched = 0, withoutMove = 0;
    for (int round = 0; round < kRounds; ++round) {
        Figure board = maker.ConnectedFigure();
        if (maker.OneIn(10)) board = maker.Damaged(board);
        const int count = maker.OneIn(4) ? maker.Below(50) : 1 + maker.Below(8);
        std::vector<Figure> cards;
        switch (round % 4) {
            case 0: cards = maker.HandFor(board, count); break;
            case 1: cards = DealtHand(maker, shipped, count); break;
            case 2:
                for (int k = 0; k < count % 4; ++k) cards.push_back(maker.ConnectedFigure());
                break;
            default:
                // Far from the board: no move of a straight row reaches these.
                board = maker.AnyOrientation(testing::StraightRow());
                for (const Figure& card : testing::ShapesAwayFromStraightRow()) cards.push_back(maker.AnyOrientation(card));
                cards.resize(static_cast<std::size_t>(count % 13));
                break;
        }
        const bool watch = round % 5 == 0;
        const Decision expected = Decide(board, cards, false, watch);
        ASSERT_EQ(Decide(board, cards, true, watch), expected) << "round " << round;
        matched += expected.matched;
        withoutMove += expected.matched && expected.lastMoveStick == -1;
    }
    EXPECT_GT(matched, 350);
    EXPECT_GT(withoutMove, 120);
    EXPECT_GT(kRounds - matched, 250);
}

}  // namespace
}  // namespace zendrix
