// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A paused turn: the play is hidden and every command of the turn is refused until it resumes.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game_driver.h"

namespace zendrix::game_test {
namespace {

// Each command of the player's turn is tried twice from the same arranged position: during a
// pause, when a snapshot of the turn must stay equal, and after a resume, when it must differ. The
// snapshot gathers what the game, its screen and the scripted host show, so one pair of tests
// serves every command in the table. The tests after the table follow playHidden on the screen
// instead, through a pause, a dialog, an untimed game, the computer's thinking and a won game.
constexpr int kBarEnd = 4;  // the hook's last lying stick, which can go under the leg

// Everything a command of the turn can change.
struct Turn {
    Figure board{};
    int selected = kNoStick;
    TargetView target;
    int playerCards = 0, computerCards = 0, deck = 0;
    std::string comment;
    bool undo = false, pass = false, mayMove = false, hintTaken = false;
    // Beeps and messages count too: a command that does no more than beep has still acted, and
    // during a pause even that is a failure.
    int beeps = 0;
    std::size_t messages = 0;
    bool operator==(const Turn&) const = default;
};

Turn Seen(const GameDriver& d) {
    const Game& g = d.game;
    // The values fill Turn by position, so their order must follow its fields. Neighbouring ints
    // or bools that change places would still compile.
    return {g.board().Sticks(),
            g.SelectedStick(),
            g.screen().stickTarget,
            g.cards().CountOf(Side::Player),
            g.cards().CountOf(Side::Computer),
            g.cards().DeckCount(),
            g.screen().commentLine.text,
            g.screen()[CommandId::Undo].enabled,
            g.screen()[CommandId::Pass].enabled,
            g.MayMoveStick(),
            g.Position().HintTaken,
            d.host.beeps,
            d.host.messages.size()};
}

// The first click selects the stick and the second puts it down, after which the player may not
// move another. The ASSERT leaves only this function, not the test that called it.
void MoveTheBarEndUnderTheLeg(GameDriver& d) {
    d.Click(2750, 1000);
    d.Click(1030, 1750);
    ASSERT_FALSE(d.game.MayMoveStick());
}

// The player holds the figure on the board, and the computer a card the board does not show.
void HoldTheBoardsShape(GameDriver& d) {
    SavedGame position = d.game.Position();
    // Card 0 takes the board's figure, which is why the MatchingCard case plays CardCommand(0).
    position.PlayerHand[0] = position.BoardFigure;
    d.game.RestorePosition(position);
}

struct TurnCommand {
    const char* name;
    // Gives the command something to act on, such as a selected stick for Escape or a finished
    // stick move for Undo. Without it the command might change nothing even after the resume.
    std::function<void(GameDriver&)> arrange;  // before the pause
    std::function<void(GameDriver&)> command;
};

class PausedTurn : public ::testing::TestWithParam<TurnCommand> {
protected:
    // The driver is already built by its initializer when this body runs, and the arranging comes
    // last because it works on the hook.
    PausedTurn() {
        d.Start();
        d.Deal();
        d.SetBoard(kHook);
        GetParam().arrange(d);
    }
    // The game has to be timed, as one with a timer of "0" has no pause.
    GameDriver d{Options("60") + ShapesSection(DistinctShapes())};
};

TEST_P(PausedTurn, RefusesTheCommand) {
    d.game.TogglePause();
    ASSERT_EQ(d.game.screen().caption, "Paused");
    // Taken after the pause has begun, so that what pausing itself changes is not laid to the
    // command.
    const Turn before = Seen(d);
    GetParam().command(d);
    EXPECT_FALSE(d.game.Waiting());
    EXPECT_EQ(Seen(d), before);
    EXPECT_TRUE(d.game.screen().playHidden);
    EXPECT_EQ(d.game.screen().caption, "Paused");
    EXPECT_EQ(d.game.screen()[CommandId::Pause].caption, "&Resume");
}

// The same command once the turn goes on again: it acts, so the refusal above was the pause's.
TEST_P(PausedTurn, TakesTheCommandOnceResumed) {
    d.game.TogglePause();
    // The second toggle resumes, so the command meets a turn that has been paused and is running
    // again.
    d.game.TogglePause();
    ASSERT_EQ(d.game.screen().caption, "Zendrix");
    EXPECT_FALSE(d.game.screen().playHidden);
    const Turn before = Seen(d);
    GetParam().command(d);
    // One differing field is enough, so every command in the table must leave some trace in Turn,
    // even a card that does not match.
    EXPECT_NE(Seen(d), before);
}

const auto kNothing = [](GameDriver&) {};
// Stepping back with nothing selected lands on the last stick, as stepping forward lands on stick
// 0.
const auto kSelectTheBarEnd = [](GameDriver& d) { d.game.Invoke(CommandId::PreviousStick); };

INSTANTIATE_TEST_SUITE_P(
    Commands, PausedTurn,
    ::testing::Values(
        TurnCommand{"ClickOnAStick", kNothing, [](GameDriver& d) { d.Click(2750, 1000); }},
        TurnCommand{"ClickOnAPlace", [](GameDriver& d) { d.Click(2750, 1000); },
                    [](GameDriver& d) { d.Click(1030, 1750); }},
        TurnCommand{"Rotate", kNothing, [](GameDriver& d) { d.game.Invoke(CommandId::Rotate); }},
        TurnCommand{"MirrorLeftRight", kNothing, [](GameDriver& d) { d.game.Invoke(CommandId::MirrorLeftRight); }},
        TurnCommand{"MirrorTopBottom", kNothing, [](GameDriver& d) { d.game.Invoke(CommandId::MirrorTopBottom); }},
        TurnCommand{"Tab", kNothing, [](GameDriver& d) { d.game.Invoke(CommandId::NextStick); }},
        TurnCommand{"ShiftTab", kNothing, [](GameDriver& d) { d.game.Invoke(CommandId::PreviousStick); }},
        TurnCommand{"Arrow", kSelectTheBarEnd, [](GameDriver& d) { MoveTarget(d.game, 0, 1); }},
        TurnCommand{"Space", kSelectTheBarEnd, [](GameDriver& d) { d.game.Invoke(CommandId::TurnTarget); }},
        TurnCommand{"Enter", [](GameDriver& d) { d.game.Invoke(CommandId::PreviousStick); d.game.Invoke(CommandId::TurnTarget); MoveTarget(d.game, -3, 1); },
                    [](GameDriver& d) { d.game.Invoke(CommandId::PlaceStick); }},
        TurnCommand{"Escape", kSelectTheBarEnd, [](GameDriver& d) { d.game.Invoke(CommandId::ReleaseStick); }},
        TurnCommand{"Undo", MoveTheBarEndUnderTheLeg, [](GameDriver& d) { d.game.Invoke(CommandId::Undo); }},
        TurnCommand{"Pass", MoveTheBarEndUnderTheLeg, [](GameDriver& d) { d.game.Invoke(CommandId::Pass); }},
        TurnCommand{"MatchingCard", HoldTheBoardsShape, [](GameDriver& d) { d.game.Invoke(CardCommand(0)); }},
        TurnCommand{"CardThatDoesNotMatch", kNothing, [](GameDriver& d) { d.game.Invoke(CardCommand(1)); }},
        TurnCommand{"Hint", kNothing, [](GameDriver& d) { d.game.Hint(); }}),
    [](const auto& test) { return std::string(test.param.name); });

// ---- When the play is hidden ----------------------------------------------------------------------

class PlayHidden : public ::testing::Test {
protected:
    // Every test calls this first, since the driver does not exist until the test has chosen its
    // timer.
    void Begin(const std::string& timer) {
        d.reset(new GameDriver(Options(timer) + ShapesSection(DistinctShapes())));
        d->Start();
        d->Deal();
        d->SetBoard(kHook);
    }
    const Screen& screen() const { return d->game.screen(); }
    std::unique_ptr<GameDriver> d;
};

TEST_F(PlayHidden, WhileThePlayerHasPausedAndShownAgainOnResume) {
    Begin("60");
    d->game.Invoke(CommandId::PreviousStick);
    // A stick is selected before the snapshot, so the comparison at the end also shows that the
    // selection outlives the pause.
    const Turn before = Seen(*d);
    EXPECT_FALSE(screen().playHidden);
    d->game.TogglePause();
    EXPECT_TRUE(screen().playHidden);
    d->game.TogglePause();
    EXPECT_FALSE(screen().playHidden);
    EXPECT_EQ(Seen(*d), before) << "the pause took nothing away";
}

TEST_F(PlayHidden, TheHintsLineGoesWithThePlayAndComesBackWithIt) {
    Begin("60");
    d->game.Hint();
    ASSERT_TRUE(screen().hintLine.visible);
    const std::string hint = screen().hintLine.text;
    d->game.TogglePause();
    EXPECT_FALSE(screen().hintLine.visible);
    d->game.TogglePause();
    EXPECT_TRUE(screen().hintLine.visible);
    EXPECT_EQ(screen().hintLine.text, hint);
}

// A dialog, the help and the question before a new deal pause the clock, and with it the turn.
TEST_F(PlayHidden, WhileADialogPausesTheClock) {
    Begin("60");
    bool hiddenUnderTheDialog = false;
    // The callback looks at the screen while the dialog is open. The flag starts false, so the
    // test fails as well if no dialog is ever reported.
    d->host.onDialog = [&](Dialog) { hiddenUnderTheDialog = screen().playHidden; };
    d->game.OpenAbout();
    EXPECT_TRUE(hiddenUnderTheDialog);
    EXPECT_FALSE(screen().playHidden);
}

TEST_F(PlayHidden, NeverInAnUntimedGame) {
    Begin("0");
    d->game.TogglePause();
    EXPECT_FALSE(screen().playHidden);
    d->game.Invoke(CommandId::NextStick);
    EXPECT_EQ(d->game.SelectedStick(), 0) << "an untimed game has no pause";
}

// The computer's turn stops the clock for itself: its search and its card stay on show.
TEST_F(PlayHidden, NeverWhileTheComputerThinks) {
    Begin("60");
    MoveTheBarEndUnderTheLeg(*d);
    bool hiddenWhileThinking = false, thought = false;
    d->host.onRequest = [&](const ScriptedHost::Request&) {
        // Requests come at other moments too, and only those made while the comment line shows the
        // computer thinking are judged.
        if (!screen().commentLine.text.starts_with("Hmmm")) return;
        thought = true;
        // One hidden sighting is kept through all later requests, and the ASSERT on thought below
        // makes sure there was at least one to judge.
        hiddenWhileThinking = hiddenWhileThinking || screen().playHidden;
    };
    d->game.Invoke(CommandId::Pass);
    ASSERT_TRUE(thought);
    EXPECT_FALSE(hiddenWhileThinking);
    EXPECT_FALSE(screen().playHidden);
}

// The won game's clock stands, and its banner runs in the card row.
TEST_F(PlayHidden, NeverAfterThePlayersWin) {
    Begin("60");
    SavedGame position = d->game.Position();
    position.PlayerHand[0] = position.BoardFigure;
    // With a single card that matches the board, playing it empties the hand and wins at once,
    // without a stick move.
    position.PlayerCardCount = 1;
    d->game.RestorePosition(position);
    d->game.Invoke(CardCommand(0));
    ASSERT_EQ(d->game.Winner(), 1);
    EXPECT_FALSE(screen().playHidden);
    // Toggling the pause after the win must not hide the play either.
    d->game.TogglePause();
    EXPECT_FALSE(screen().playHidden);
}

}  // namespace
}  // namespace zendrix::game_test
