// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The moves as values: which a round allows and why not, what each makes of the round, and a
// history that replays with its moves alone.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "game/rules/moves.h"
#include "game_driver.h"

namespace zendrix::game_test {
namespace {

// Rounds are handled as plain values: a fresh deal gets the hook as its board, Apply leads from
// one round to the next, and the tests read what Legal or Apply makes of the result. The table of
// cases asks only for the reason a move is refused, the tests after it look at what the moves do
// to the round. The last test goes through the driver's clicks and commands instead and replays
// the history these leave behind. A stick move takes two clicks in a fixed order, the bar's end
// first to select it and then the place under the leg.
constexpr float kBarEndX = 2750, kBarEndY = 1000;  // the hook's right stick
constexpr float kUnderTheLegX = 1100, kUnderTheLegY = 1900;

// A fresh deal with the hook on the board: the player's turn, nothing selected yet.
Round HookRound(GameDriver& d) {
    // The board is set after the deal, so the hook is the figure the round ends up with. The round
    // is returned by value, and tests go on with it without touching the driver again.
    d.Start();
    d.Deal();
    d.SetBoard(kHook);
    return d.game.round();
}

// Each move is applied to the round the one before it left. The parameter is a copy, so the
// caller's round stays as it was, and an empty list gives it back unchanged. Neither Legal nor the
// reported result is looked at here, so a list with a refused move in it does not fail by itself.
Round After(Round round, const std::vector<Move>& moves) {
    for (const Move& move : moves) round = Apply(round, move).round;
    return round;
}

Round Selected(const Round& round) { return After(round, {move::Click{kBarEndX, kBarEndY}}); }
// Builds on Selected, since the second click places a stick only when the first has selected one.
// The round ends in Phase::PlayerHasMoved, with Undo and Pass open and a further stick move
// refused.
Round Moved(const Round& round) { return After(Selected(round), {move::Click{kUnderTheLegX, kUnderTheLegY}}); }

struct LegalCase {
    const char* name;
    // Leads from the fresh hook round to the one in which the move is judged.
    std::function<Round(const Round&)> arrange;
    Move move;
    // Illegal::None stands for a move that is allowed.
    Illegal why;
};

class MoveLegality : public ::testing::TestWithParam<LegalCase> {};

TEST_P(MoveLegality, SaysWhyNot) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    const Round round = GetParam().arrange(HookRound(d));
    // Legal is asked without applying the move, so a case may name a card index beyond the hand,
    // such as 5, and only the reason comes back.
    EXPECT_EQ(Legal(round, GetParam().move), GetParam().why);
}

Round AsItIs(const Round& round) { return round; }
Round NoGame(const Round& round) {
    Round none = round;
    // The phase alone changes, on a copy. Board and cards stay as dealt, so a refusal can come
    // only from the phase.
    none.phase = Phase::NoGame;
    return none;
}
// The stick move has to come first: a pass before it is refused with NoStickMove.
Round ComputersTurn(const Round& round) { return After(Moved(round), {move::Pass{}}); }
// The player's card shows the figure as it stands.
Round CardShowsTheBoard(const Round& round) {
    Round matching = round;
    Hand hand = matching.cards.HandOf(Side::Player);
    // Index 1 is the card that CardThatMatches plays, so the two must change together.
    hand[1] = kHook;
    // Restore takes the whole state of the cards at once. Everything but the player's hand is
    // handed back as it was read, which keeps counts, deck and order those of the deal.
    matching.cards.Restore(hand, matching.cards.CountOf(Side::Player), matching.cards.HandOf(Side::Computer),
                           matching.cards.CountOf(Side::Computer), matching.cards.ShapeUsed(),
                           matching.cards.DeckCount(), matching.cards.DiscardCount(), matching.cards.Order());
    return matching;
}
Round HintTaken(const Round& round) { return After(round, {move::TakeHint{}}); }

// Many moves appear both allowed and refused with the same arguments, so that only the arranged
// round makes the difference: the click on the bar's end is fine at first, StickMoveMade after the
// move and NotPlayersTurn after the pass. Names become test names and so must be unique, with
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Moves, MoveLegality,
    ::testing::Values(
        LegalCase{"ClickOnTheBoard", AsItIs, move::Click{kBarEndX, kBarEndY}, Illegal::None},
        LegalCase{"ClickBesideTheBoard", AsItIs, move::Click{5100, 100}, Illegal::OffTheBoard},
        LegalCase{"ClickWithoutAGame", NoGame, move::Click{kBarEndX, kBarEndY}, Illegal::NoGame},
        LegalCase{"ClickAfterTheMove", Moved, move::Click{kBarEndX, kBarEndY}, Illegal::StickMoveMade},
        LegalCase{"ClickInTheComputersTurn", ComputersTurn, move::Click{kBarEndX, kBarEndY}, Illegal::NotPlayersTurn},
        LegalCase{"TabWithoutASelection", AsItIs, move::StepSelection{1}, Illegal::None},
        LegalCase{"ArrowWithoutASelection", AsItIs, move::MoveTarget{1, 0}, Illegal::NoStickSelected},
        LegalCase{"ArrowOnTheSelection", Selected, move::MoveTarget{1, 0}, Illegal::None},
        LegalCase{"EscapeWithoutASelection", AsItIs, move::Release{}, Illegal::NoStickSelected},
        LegalCase{"EnterAfterTheMove", Moved, move::PlaceAtTarget{}, Illegal::StickMoveMade},
        LegalCase{"RotateBeforeTheMove", AsItIs, move::Reorient{}, Illegal::None},
        LegalCase{"RotateAfterTheMove", Moved, move::Reorient{move::Turning::MirrorTopBottom}, Illegal::None},
        LegalCase{"RotateInTheComputersTurn", ComputersTurn, move::Reorient{}, Illegal::NotPlayersTurn},
        LegalCase{"UndoBeforeTheMove", AsItIs, move::Undo{}, Illegal::NothingToUndo},
        LegalCase{"UndoAfterTheMove", Moved, move::Undo{}, Illegal::None},
        LegalCase{"UndoTwice", [](const Round& r) { return After(Moved(r), {move::Undo{}}); }, move::Undo{},
                  Illegal::NothingToUndo},
        // The next turn does not take back the stick move of the last.
        LegalCase{"UndoInTheNextTurn",
                  [](const Round& r) { return After(ComputersTurn(r), {move::ComputerThinks{}, move::ComputerTakes{}}); },
                  move::Undo{}, Illegal::NothingToUndo},
        LegalCase{"PassBeforeTheMove", AsItIs, move::Pass{}, Illegal::NoStickMove},
        LegalCase{"PassAfterTheMove", Moved, move::Pass{}, Illegal::None},
        LegalCase{"TimeOutBeforeTheMove", AsItIs, move::TimeOut{}, Illegal::None},
        LegalCase{"CardThatDoesNotMatch", AsItIs, move::PlayCard{0}, Illegal::NoMatch},
        LegalCase{"CardThatMatches", CardShowsTheBoard, move::PlayCard{1}, Illegal::None},
        LegalCase{"CardBeyondTheHand", AsItIs, move::PlayCard{5}, Illegal::NoSuchCard},
        LegalCase{"HintOnce", AsItIs, move::TakeHint{}, Illegal::None},
        LegalCase{"HintTwice", HintTaken, move::TakeHint{}, Illegal::HintTaken},
        LegalCase{"ComputerInThePlayersTurn", AsItIs, move::ComputerThinks{}, Illegal::NotComputersTurn},
        LegalCase{"ComputerInItsTurn", ComputersTurn, move::ComputerTakes{}, Illegal::None},
        LegalCase{"WinWithCardsInBothHands", AsItIs, move::Win{}, Illegal::HandsFull}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MoveApplied, AClickSelectsAndASecondPutsTheStick) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    const Round start = HookRound(d);
    const Applied selected = Apply(start, move::Click{kBarEndX, kBarEndY});
    EXPECT_EQ(selected.stickMove, MoveResult::Selected);
    EXPECT_EQ(selected.round.move.Selected(), 4);
    EXPECT_EQ(selected.round.phase, Phase::PlayerMayMove);
    // The selection travels inside the round, so the second click must be applied to
    // selected.round and not to start.
    const Applied placed = Apply(selected.round, move::Click{kUnderTheLegX, kUnderTheLegY});
    EXPECT_EQ(placed.stickMove, MoveResult::Placed);
    EXPECT_EQ(placed.round.phase, Phase::PlayerHasMoved);
    EXPECT_TRUE(placed.round.played);
    EXPECT_NE(placed.round.board.Sticks(), kHook);
    // The round it came from is as it was.
    EXPECT_EQ(start.board.Sticks(), kHook);
    EXPECT_EQ(start.move.Selected(), kNoStick);
    // Undo is given nothing but the placed round, and still brings back both the hook and the
    // phase in which a stick may be moved.
    const Applied undone = Apply(placed.round, move::Undo{});
    EXPECT_EQ(undone.round.board.Sticks(), kHook);
    EXPECT_EQ(undone.round.phase, Phase::PlayerMayMove);
}

TEST(MoveApplied, APlaceTakenIsRefusedAndKeepsTheSelection) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    // The bar's end is selected and then sent to a place that another stick holds. The refusal is
    // kept in the round with its reason, while stick 4 stays selected and the board does not
    // change.
    const Applied refused = Apply(Selected(HookRound(d)), move::Click{1750, 1000});
    EXPECT_EQ(refused.stickMove, MoveResult::Refused);
    EXPECT_EQ(refused.round.move.Selected(), 4);
    EXPECT_EQ(refused.round.move.RefusedBecause(), Refusal::Taken);
    EXPECT_EQ(refused.round.board.Sticks(), kHook);
}

TEST(MoveApplied, APassDrawsTheDecksNextCardAndEndsTheTurn) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    const Round moved = Moved(HookRound(d));
    // The expected cards come from drawing on a copy, so the comparison below covers the deck as
    // well as the hand.
    Cards drawn = moved.cards;
    ASSERT_TRUE(drawn.TakeFromDeck(Side::Player));
    const Applied passed = Apply(moved, move::Pass{});
    EXPECT_TRUE(passed.tookCard);
    EXPECT_EQ(passed.round.cards, drawn);  // the card the deck's order gives next
    EXPECT_EQ(passed.round.phase, Phase::ComputersTurn);
    // Drawing from the same round twice must give the same card, or a history could not be
    // replayed from its moves alone.
    EXPECT_EQ(Apply(moved, move::Pass{}).round, passed.round);  // and again the same
}

TEST(MoveApplied, TheComputersTurnEndsWithItsCardOrADraw) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    const Round turn = After(ComputersTurn(HookRound(d)), {move::ComputerThinks{}});
    EXPECT_TRUE(turn.computerThinking);
    EXPECT_TRUE(turn.played);
    const Figure card = turn.cards.HandOf(Side::Computer)[2];
    // The computer's figure is set to its own card 2 with no stick named, which makes card 2
    // playable and leaves card 0 without a match.
    const Round moved = After(turn, {move::ComputerMoves{kNoStick, card}});
    EXPECT_EQ(Legal(moved, move::ComputerPlays{2}), Illegal::None);
    EXPECT_EQ(Legal(moved, move::ComputerPlays{0}), Illegal::NoMatch);
    const Applied played = Apply(moved, move::ComputerPlays{2});
    // Four cards are left, so the hand is not emptied and the turn goes back to the player.
    EXPECT_EQ(played.round.cards.CountOf(Side::Computer), 4);
    EXPECT_EQ(played.round.lastCardPlayed, card);
    EXPECT_FALSE(played.handEmptied);
    EXPECT_FALSE(played.round.computerThinking);
    EXPECT_EQ(played.round.phase, Phase::PlayerMayMove);
}

// A game played through the commands keeps each turn from the load on; a history changed after
// the fact no longer replays.
TEST(MoveHistory, AGameReplaysAndATamperedOneDoesNot) {
    GameDriver d(Options("0", "No") + ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    SavedGame position = d.game.Position();
    // The hook comes in through a saved position, so the history begins with the loaded round, as
    // the check on its first turn confirms.
    position.BoardFigure = kHook;
    d.game.ContinueFrom(position);
    d.host.ReplyAll();
    d.Click(kBarEndX, kBarEndY);
    d.Click(kUnderTheLegX, kUnderTheLegY);
    d.game.Invoke(CommandId::Pass);
    d.host.ReplyAll();
    std::vector<Turn> history = d.game.history();
    // The lines below index the second turn, so a shorter history has to end the test here.
    ASSERT_GE(history.size(), 2u);
    EXPECT_EQ(history.front().before.board.Sticks(), kHook);
    EXPECT_EQ(ReplayProblem(history), "");
    // The list is a copy, so the game keeps its own history and the turn can be put back from it
    // before the next change.
    history[1].moves.pop_back();
    EXPECT_EQ(ReplayProblem(history), "turn 1 ended elsewhere when replayed");
    history[1] = d.game.history()[1];
    history[0].moves.erase(history[0].moves.begin());  // the selection gone: the placement misses
    EXPECT_EQ(ReplayProblem(history), "turn 0 ended elsewhere when replayed");
}

}  // namespace
}  // namespace zendrix::game_test
