#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game/game.h"
#include "game/scripted_host.h"
#include "search_positions.h"

namespace zendrix {
namespace {

using testing::PositionMaker;

struct Decision {
    bool matched = false;
    int card = 0;
    Figure figure{};
    int lastMoveStick = 0;
    int fallbackStick = 0;
    int placements = 0, rotations = 0, flips = 0;
    bool operator==(const Decision&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Decision& d) {
    return out << (d.matched ? "card " : "no card ") << d.card << ", stick " << d.lastMoveStick << ", fallback "
               << d.fallbackStick << ", counters " << d.placements << "/" << d.rotations << "/" << d.flips;
}

Decision Decide(const Figure& board, const std::vector<Figure>& cards, bool byKey, bool watch) {
    ScriptedHost host;
    Profile profile{"computer-search-test.INI"};
    Game game(host, profile);
    game.board.SetFigure(board);
    std::copy(cards.begin(), cards.end(), game.ComputerHand.begin());
    game.ComputerCardCount = static_cast<int16_t>(cards.size());
    game.WatchComputer = watch;
    game.search.CompareByKey = byKey;
    game.FindComputerMove();
    return {game.search.ShapeMatched, game.search.MatchedCard, game.board.ToFigure(), game.LastMoveStick,
            game.FallbackStick, game.PlacementsTried, game.search.RotationsTried, game.search.FlipsTried};
}

// The keyed comparison is only a shortcut: over random positions (hands of up to 49 cards,
// damaged figures among them) the computer plays exactly the move, card and orientation that
// row-by-row comparison gives, and while watched it counts exactly as many turns and flips.
TEST(ComputerSearch, KeyedSearchDecidesExactlyAsRowByRow) {
    PositionMaker maker(19960307);
    int matched = 0, withoutMove = 0;
    for (int round = 0; round < 700; ++round) {
        Figure board = maker.ConnectedFigure();
        if (maker.OneIn(10)) board = maker.Damaged(board);
        const int count = maker.OneIn(4) ? maker.Below(50) : 1 + maker.Below(8);
        std::vector<Figure> cards;
        switch (round % 3) {
            case 0: cards = maker.HandFor(board, count); break;
            case 1:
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
    EXPECT_GT(matched, 250);
    EXPECT_GT(withoutMove, 80);
    EXPECT_GT(700 - matched, 250);
}

}  // namespace
}  // namespace zendrix
