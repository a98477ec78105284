// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The master computer: what it may see, that its turns are the rules' turns, that a position
// gives one move however its thinking is sliced, and that it wins more than it loses against the
// expert; self-play's tally for any number of threads.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game/computer/computers.h"
#include "game/computer/self_play.h"
#include "game/rules/board.h"
#include "game/rules/shape_reach.h"
#include "storage/settings.h"

namespace zendrix::game_test {
namespace {

const ShapeTable& Shipped() {
    static const ShapeTable table = LoadShapeTable(Profile(ZENDRIX_SHIPPED_INI));
    return table;
}

// Seeded positions as games reach them: a deal, cards taken and played by both sides (down to an
// empty deck), and the board a stick move or two from the starting figure.
std::vector<Cards> Positions(int count, std::vector<Figure>& boards) {
    std::mt19937 random(29);
    std::vector<Cards> positions;
    for (int i = 0; i < count; ++i) {
        Cards cards(Shipped());
        Figure board = cards.NewDeal(DeckOrderOf(static_cast<uint32_t>(i + 1), Shipped().NumShapes));
        for (int turn = 0; turn < i % 50; ++turn) {
            const Side side = turn % 2 == 0 ? Side::Computer : Side::Player;
            if (random() % 3 == 0 && cards.CountOf(side) > 1) {
                cards.Discard(side, static_cast<int>(random() % static_cast<unsigned>(cards.CountOf(side))));
            } else {
                cards.TakeFromDeck(side);
            }
        }
        for (int moves = static_cast<int>(random() % 3); moves > 0; --moves) {
            std::vector<Figure> next;
            ForEachStickMove(board, [&](int, const FigureRow&, const Figure& moved) { next.push_back(moved); });
            if (!next.empty()) board = next[random() % next.size()];
        }
        positions.push_back(cards);
        boards.push_back(board);
    }
    return positions;
}

// The same cards with the player's hand dealt again from the shapes the computer has not seen.
Cards OtherHiddenCards(const Cards& cards, std::mt19937& random) {
    const ShapeReach reach(Shipped());
    std::array<bool, kShapeTableRows> used = cards.ShapeUsed();
    std::vector<int> hidden;
    for (int card = 0; card < cards.CountOf(Side::Player); ++card) {
        used[static_cast<std::size_t>(reach.ShapeOf(cards.HandOf(Side::Player)[static_cast<std::size_t>(card)]))] = false;
    }
    for (int shape = 0; shape < Shipped().NumShapes; ++shape) {
        if (!used[static_cast<std::size_t>(shape)]) hidden.push_back(shape);
    }
    std::shuffle(hidden.begin(), hidden.end(), random);
    Hand player{};
    for (int card = 0; card < cards.CountOf(Side::Player); ++card) {
        const int shape = hidden[static_cast<std::size_t>(card)];
        player[static_cast<std::size_t>(card)] = Shipped().Shapes[static_cast<std::size_t>(shape)];
        used[static_cast<std::size_t>(shape)] = true;
    }
    Cards other(Shipped());
    other.Restore(player, cards.CountOf(Side::Player), cards.HandOf(Side::Computer), cards.CountOf(Side::Computer), used,
                  cards.DeckCount(), cards.DiscardCount(), cards.Order());
    return other;
}

bool SameMove(const ComputerMove& a, const ComputerMove& b) {
    return a.matched == b.matched && a.card == b.card && a.stick == b.stick && a.place == b.place && a.after == b.after;
}

TEST(MasterComputer, OtherHiddenCardsNeverChangeItsMove) {
    std::vector<Figure> boards;
    const std::vector<Cards> positions = Positions(2000, boards);
    std::mt19937 random(5);
    Computers computers;
    int otherHands = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Cards other = OtherHiddenCards(positions[i], random);
        otherHands += other.HandOf(Side::Player) != positions[i].HandOf(Side::Player);
        const ComputerMove seen = computers.Decide(ComputerLevel::Master, ViewFor(positions[i], boards[i], Side::Computer),
                                                   Shipped(), false);
        const ComputerMove redealt =
            computers.Decide(ComputerLevel::Master, ViewFor(other, boards[i], Side::Computer), Shipped(), false);
        ASSERT_TRUE(SameMove(seen, redealt)) << "position " << i;
    }
    EXPECT_GT(otherHands, 1500) << "most positions have another hand to deal";
}

// It plays a card exactly when the expert can, the card it plays is on the board, a stick it
// moves goes to a new place, and the figure holds together.
TEST(MasterComputer, PlaysTheRulesTurnsAndSometimesAnotherThanTheExpert) {
    std::vector<Figure> boards;
    const std::vector<Cards> positions = Positions(1000, boards);
    const ShapeReach reach(Shipped());
    Computers computers;
    int differs = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const ComputerView view = ViewFor(positions[i], boards[i], Side::Computer);
        const ComputerMove master = computers.Decide(ComputerLevel::Master, view, Shipped(), false);
        const ComputerMove expert = computers.Decide(ComputerLevel::Expert, view, Shipped(), false);
        ASSERT_EQ(master.matched, expert.matched) << "position " << i;
        ASSERT_TRUE(CheckCandidateConnected(master.after));
        if (master.matched) {
            ASSERT_GE(master.card, 0);
            ASSERT_LT(master.card, view.count);
            EXPECT_EQ(reach.ShapeOf(master.after), reach.ShapeOf(view.hand[static_cast<std::size_t>(master.card)]));
        }
        if (master.stick != kNoStick) {
            EXPECT_EQ(std::find(view.board.begin(), view.board.end(), master.place), view.board.end());
        }
        differs += !SameMove(master, expert);
    }
    EXPECT_GT(differs, 50) << "it looks further than the expert";
}

// The window's way, a slice at a time on a computer that has thought about other positions in
// between, gives the move of one whole decision on a fresh computer.
TEST(MasterComputer, APositionGivesOneMoveHoweverItsThinkingIsSliced) {
    std::vector<Figure> boards;
    const std::vector<Cards> positions = Positions(300, boards);
    Computers sliced;
    int slicedTurns = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const ComputerView view = ViewFor(positions[i], boards[i], Side::Computer);
        sliced.Begin(ComputerLevel::Master, view, Shipped(), false);
        int slices = 1;
        while (sliced.ThinkSome()) {
            ++slices;
            if (slices == 2) sliced.Decide(ComputerLevel::Expert, view, Shipped(), false);
        }
        slicedTurns += slices > 1;
        EXPECT_EQ(sliced.Master().TurnsWeighed(), sliced.Master().TurnsToWeigh());
        const ComputerMove inSlices = sliced.Move();
        Computers fresh;
        ASSERT_TRUE(SameMove(inSlices, fresh.Decide(ComputerLevel::Master, view, Shipped(), false))) << "position " << i;
    }
    EXPECT_GT(slicedTurns, 10);
}

TEST(MasterComputer, WinsMoreThanItLosesAgainstTheExpert) {
    const SelfPlayTally tally = PlaySelfGames(ComputerLevel::Master, ComputerLevel::Expert, Shipped(), 400, 29, 4);
    EXPECT_GT(tally.firstWins, tally.secondWins) << tally.firstWins << " against " << tally.secondWins;
}

struct JobsCase {
    ComputerLevel first;
    ComputerLevel second;
};

class SelfPlayJobs : public ::testing::TestWithParam<JobsCase> {};

TEST_P(SelfPlayJobs, GiveTheSameTallyForAnyNumberOfThreads) {
    const JobsCase& c = GetParam();
    const SelfPlayTally one = PlaySelfGames(c.first, c.second, Shipped(), 120, 41, 1);
    EXPECT_EQ(one.firstWins + one.secondWins + one.unfinished, 120);
    for (const int jobs : {2, 5, 200}) {
        const SelfPlayTally many = PlaySelfGames(c.first, c.second, Shipped(), 120, 41, jobs);
        EXPECT_EQ(many.firstWins, one.firstWins) << jobs;
        EXPECT_EQ(many.secondWins, one.secondWins) << jobs;
        EXPECT_EQ(many.unfinished, one.unfinished) << jobs;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SelfPlayJobs,
                         ::testing::Values(JobsCase{ComputerLevel::Standard, ComputerLevel::Expert},
                                           JobsCase{ComputerLevel::Master, ComputerLevel::Beginner}));

}  // namespace
}  // namespace zendrix::game_test
