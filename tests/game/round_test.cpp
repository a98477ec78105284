// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The state of a game as one value: what each phase of the turn allows, how the phase follows a
// stick move and the computer's turn, and the phases a game goes through.

#include <gtest/gtest.h>

#include <variant>

#include "case_names.h"
#include "game/rules/round.h"
#include "game_driver.h"

namespace zendrix::game_test {
namespace {

// Checks the game's phase first as plain rules and then inside a running game. A table gives, for
// each phase, the answers expected from the round's queries and from the two functions that work
// out the next phase. The later tests drive a whole game through GameDriver: Start, Deal and
// SetBoard come first, so that fixed click points hit known sticks. Holding the host's replies
// stops the game in the middle of a flow, where a phase that would otherwise pass unseen can be
// read.
struct PhaseCase {
    Phase phase;
    bool inProgress, mayMoveStick, passAllowed;
    Phase afterPlacement, afterComputersTurn;
};

// A placement changes the phase in one row, PlayerMayMove. The end of the computer's turn leads to
// PlayerMayMove from every row but Over, so a finished game stays finished.
const PhaseCase kPhases[] = {
    {Phase::NoGame, false, false, false, Phase::NoGame, Phase::PlayerMayMove},
    {Phase::Dealing, false, false, false, Phase::Dealing, Phase::PlayerMayMove},
    {Phase::PlayerMayMove, true, true, false, Phase::PlayerHasMoved, Phase::PlayerMayMove},
    {Phase::PlayerHasMoved, true, false, true, Phase::PlayerHasMoved, Phase::PlayerMayMove},
    {Phase::ComputersTurn, true, false, false, Phase::ComputersTurn, Phase::PlayerMayMove},
    {Phase::Over, false, false, false, Phase::Over, Phase::Over},
};

class PhaseRules : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(PhaseRules, AllowWhatThePhaseAllows) {
    const ShapeTable shapes{};
    Round round(shapes);
    round.phase = GetParam().phase;
    EXPECT_EQ(InProgress(round), GetParam().inProgress);
    EXPECT_EQ(MayMoveStick(round), GetParam().mayMoveStick);
    EXPECT_EQ(PassAllowed(round), GetParam().passAllowed);
}

TEST_P(PhaseRules, FollowTheMoveAndTheComputersTurn) {
    const Phase phase = GetParam().phase;
    EXPECT_EQ(AfterMove(phase, MoveResult::Placed), GetParam().afterPlacement);
    // A click that places no stick must leave the phase alone; if a mere selection ended the stick
    // move, the player would lose the placement.
    for (MoveResult result : {MoveResult::Missed, MoveResult::Selected, MoveResult::Released, MoveResult::Refused})
        EXPECT_EQ(AfterMove(phase, result), phase);
    EXPECT_EQ(AfterComputersTurn(phase), GetParam().afterComputersTurn);
}

INSTANTIATE_TEST_SUITE_P(Phases, PhaseRules, ::testing::ValuesIn(kPhases),
                         [](const auto& info) { return CaseName(info.index, static_cast<int>(info.param.phase)); });

// A point that picks the fifth stick of kHook, index 4. It depends on that figure, so SetBoard has
// to come before the clicks.
constexpr float kStick5X = 2750, kStick5Y = 1000;

TEST(RoundOfAGame, GoesFromNoGameThroughTheTurnsPhases) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    d.Start();
    EXPECT_EQ(d.game.round().phase, Phase::NoGame);
    d.Deal();
    EXPECT_EQ(d.game.round().phase, Phase::PlayerMayMove);
    EXPECT_EQ(d.game.round().winner, Winner::None);
    d.SetBoard(kHook);
    d.Click(kStick5X, kStick5Y);
    EXPECT_EQ(d.game.round().phase, Phase::PlayerMayMove);
    EXPECT_EQ(d.game.round().move.Selected(), 4);
    // The stick is already selected, so this second click puts it down; the placement uses up the
    // stick move, the selection did not.
    d.Click(1100, 1900);
    EXPECT_EQ(d.game.round().phase, Phase::PlayerHasMoved);
    d.game.Invoke(CommandId::Undo);
    EXPECT_EQ(d.game.round().phase, Phase::PlayerMayMove);
    d.Click(kStick5X, kStick5Y);
    d.Click(1100, 1900);
    d.host.hold = true;  // the computer's turn waits for its replies
    d.game.Invoke(CommandId::Pass);
    EXPECT_EQ(d.game.round().phase, Phase::ComputersTurn);
    d.host.ReplyAll();
    // The test does not choose the dealt cards, so it accepts both endings: Winner() is 0 while
    // nobody has won.
    EXPECT_EQ(d.game.round().phase, d.game.Winner() == 0 ? Phase::PlayerMayMove : Phase::Over);
}

TEST(RoundOfAGame, HistoryHoldsEachTurnWithItsMovesAndTheRoundsAroundThem) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    d.SetBoard(kHook);
    const Game& g = d.game;
    ASSERT_EQ(g.history().size(), 1u);
    EXPECT_EQ(g.history()[0].side, Side::Player);
    EXPECT_EQ(g.history()[0].before.phase, Phase::PlayerMayMove);
    d.Click(kStick5X, kStick5Y);
    d.Click(1100, 1900);
    // A copy taken before the pass, because the computer's turn may change the board that
    // g.board() shows.
    const Figure moved = g.board().Sticks();
    d.game.Invoke(CommandId::Pass);
    d.host.ReplyAll();
    ASSERT_GE(g.history().size(), 2u);
    const Turn& pass = g.history()[0];
    ASSERT_EQ(pass.moves.size(), 3u);  // the selection, the placement and the pass
    EXPECT_TRUE(std::holds_alternative<move::Click>(pass.moves[0]));
    EXPECT_TRUE(std::holds_alternative<move::Pass>(pass.moves[2]));
    EXPECT_EQ(pass.after.board.Sticks(), moved);
    const Turn& computers = g.history()[1];
    EXPECT_EQ(computers.side, Side::Computer);
    EXPECT_TRUE(SamePlay(computers.before, pass.after));
    EXPECT_EQ(computers.before.board.Sticks(), moved);
    EXPECT_EQ(computers.before.cards.CountOf(Side::Player), 6);  // the pass drew a card
    EXPECT_TRUE(std::holds_alternative<move::ComputerThinks>(computers.moves.front()));
    // A turn for the player follows only if the computer has not won; otherwise the history may
    // end with the computer's turn.
    if (g.Winner() == 0) {
        ASSERT_EQ(g.history().size(), 3u);
        EXPECT_EQ(g.history()[2].side, Side::Player);
        EXPECT_EQ(g.history()[2].before.board.Sticks(), g.board().Sticks());
    }
    // A new deal drops the turns of the last game and opens the first turn of the new one.
    d.Deal();
    EXPECT_EQ(g.history().size(), 1u);
}

// PASS follows the turn at every moment the window can read: while the message of a load is up
// over a game whose stick was moved, the new game's turn has not begun and PASS takes nothing.
TEST(RoundOfAGame, PassIsEnabledExactlyAfterTheStickMove) {
    GameDriver d(Options("0", "No") + ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    d.SetBoard(kHook);
    // Saved before the stick is moved, so the loaded game starts with the move still to make and
    // PASS disabled.
    d.game.SaveGame();
    EXPECT_FALSE(d.game.screen()[CommandId::Pass].enabled);
    d.Click(kStick5X, kStick5Y);
    d.Click(1100, 1900);
    EXPECT_TRUE(d.game.screen()[CommandId::Pass].enabled);
    d.host.hold = true;
    d.game.LoadSavedGame();
    // Replies are given one at a time until the message is next in line; ReplyAll would run past
    // the moment to be checked.
    ASSERT_TRUE(d.ReplyUntil([&] { return !d.host.held.empty() && d.host.held.front().kind == ScriptedHost::RequestKind::Message; }));
    EXPECT_EQ(d.game.round().phase, Phase::Dealing);
    EXPECT_FALSE(d.game.screen()[CommandId::Pass].enabled);
    d.host.ReplyAll();
    EXPECT_EQ(d.game.round().phase, Phase::PlayerMayMove);
    EXPECT_FALSE(d.game.screen()[CommandId::Pass].enabled);
}

}  // namespace
}  // namespace zendrix::game_test
