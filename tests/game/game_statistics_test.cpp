// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every way a game ends is counted once, for the level played, in the settings file's
// statistics; a win of either side then shows its result, after the top ten's entry.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/present/game_result.h"
#include "game_driver.h"
#include "storage/statistics.h"

namespace zendrix::game_test {
namespace {

class GameStatistics : public ::testing::Test {
protected:
    void Begin(const std::string& timer = "0") {
        d = std::make_unique<GameDriver>(Options(timer) + ShapesSection(DistinctShapes()));
        d->Start();
        d->Deal();
    }
    Game& g() { return d->game; }
    template <typename Change>
    void Arrange(Change change) {
        SavedGame position = g().Position();
        change(position);
        g().RestorePosition(position);
    }
    // The player's last card is the figure on the board.
    void PlayerHoldsTheBoardsShape() {
        Arrange([](SavedGame& p) {
            p.PlayerHand[0] = Shifted(p.BoardFigure, 0, 0);
            p.PlayerCardCount = 1;
        });
        g().ShowOtherHand();
        g().ShowOtherHand();
    }
    // The computer's last card is the figure on the board: its next turn wins.
    void ComputerHoldsTheBoardsShape() {
        Arrange([](SavedGame& p) {
            p.ComputerHand[0] = p.BoardFigure;
            p.ComputerCardCount = 1;
        });
    }
    LevelStatistics Stored(std::string_view level = "Standard") {
        return LoadStatistics(Profile(d->file.Path()).Snapshot(), level);
    }
    std::unique_ptr<GameDriver> d;
};

TEST_F(GameStatistics, AWinIsCountedAndItsResultFollowsTheTopTen) {
    Begin();
    d->host.clock += 42;
    PlayerHoldsTheBoardsShape();
    LevelStatistics atResult;
    d->host.onDialog = [&](Dialog dialog) {
        if (dialog == Dialog::Result) atResult = Stored();
    };
    g().PlayCard(0);
    ASSERT_EQ(g().Winner(), 1);
    EXPECT_EQ(d->host.dialogs, (std::vector<Dialog>{Dialog::Scores, Dialog::Result}));
    const LevelStatistics expected{.played = 1, .won = 1, .streak = 1, .bestStreak = 1, .mostShapes = 1};
    EXPECT_EQ(atResult, expected);  // counted before the result is shown
    EXPECT_EQ(Stored(), expected);
    ASSERT_TRUE(g().LastResult().has_value());
    const GameResult& result = *g().LastResult();
    EXPECT_EQ(result.outcome, GameOutcome::Won);
    EXPECT_EQ(result.playerCards, 0);
    EXPECT_EQ(result.computerCards, 5);
    EXPECT_EQ(result.secondsPlayed, 42);
    EXPECT_EQ(result.timedSeconds, 0);
    EXPECT_EQ(result.shapesMatched, 1);
    EXPECT_EQ(result.statistics, expected);
    EXPECT_EQ(ResultHeadline(result), "You won: you matched your last card.");
    EXPECT_EQ(ResultDetails(result),
              (std::vector<std::string>{"Against the Standard computer.", "Cards still held: you 0, the computer 5.",
                                        "Time played: 00:00:42.", "You matched 1 shape.",
                                        "Your win rate is now 100% of 1 game.", "Winning streak: 1 (longest 1)."}));
    // The next deal counts nothing more for the game that ended.
    d->Deal();
    EXPECT_EQ(Stored().played, 1);
}

TEST_F(GameStatistics, ATimedWinIsTheFastestAndAHintIsCounted) {
    Begin("60");
    for (int t = 0; t < 7; ++t) d->Tick();
    PlayerHoldsTheBoardsShape();
    Arrange([](SavedGame& p) { p.HintTaken = true; });
    g().PlayCard(0);
    ASSERT_EQ(g().Winner(), 1);
    EXPECT_EQ(Stored().fastestTimedWin, 7);
    EXPECT_EQ(Stored().wonAfterHint, 1);
    EXPECT_EQ(g().LastResult()->timedSeconds, 7);
    EXPECT_FALSE(g().LastResult()->topTen);
    EXPECT_EQ(ResultDetails(*g().LastResult())[3], "Time on the play clock: 00:00:07.");
    // After a hint no top ten: the result comes alone.
    EXPECT_EQ(d->host.dialogs, std::vector<Dialog>{Dialog::Result});
}

// The result tells the two times apart: the whole game, and the play clock the top ten takes.
TEST_F(GameStatistics, ATimedWinForTheTopTenSaysWhichTimeTheListTakes) {
    Begin("60");
    for (int t = 0; t < 7; ++t) d->Tick();
    PlayerHoldsTheBoardsShape();
    g().PlayCard(0);
    ASSERT_EQ(g().Winner(), 1);
    EXPECT_TRUE(g().LastResult()->topTen);
    const std::vector<std::string> details = ResultDetails(*g().LastResult());
    EXPECT_EQ(details[2], "Time played: 00:00:07.");
    EXPECT_EQ(details[3], "Your time for the top ten: 00:00:07.");
}

// The result shows the figure the game ended on and the card that ended it, kept where the game
// ended: after the computer's win the board goes back to the parade and the counters are reset.
TEST_F(GameStatistics, TheResultKeepsTheFigureAndTheCardOfTheEnd) {
    Begin();
    Arrange([](SavedGame& p) {
        p.ComputerHand[0] = p.PlayerHand[0];
        p.ComputerCardCount = 1;
        p.BoardFigure = p.PlayerHand[0];
    });
    const Figure card = g().Position().PlayerHand[0];
    g().PlayCard(0);
    ASSERT_EQ(g().Winner(), 2);
    EXPECT_EQ(g().screen().deckCount.text, " " + std::to_string(g().shapes().NumShapes));
    const GameResult& result = *g().LastResult();
    ASSERT_TRUE(result.lastCard.has_value());
    EXPECT_EQ(*result.lastCard, card);
    Figure board = result.board;
    NormalizeFigure(board);
    Figure shown = card;
    NormalizeFigure(shown);
    EXPECT_TRUE(FiguresEqual(board, shown));  // matched as it stood, then centred
    EXPECT_EQ(result.computerCards, 0);
}

struct LossCase {
    const char* name;
    std::function<void(GameStatistics&, GameDriver&)> end;
    GameOutcome outcome;
    const char* headline;
};

class ComputerWins : public GameStatistics, public ::testing::WithParamInterface<LossCase> {};

TEST_P(ComputerWins, CountsTheLossAndShowsTheResult) {
    Begin("5");
    PlayerHoldsTheBoardsShape();  // a winning streak first, which the loss ends
    g().PlayCard(0);
    d->Deal();
    ComputerHoldsTheBoardsShape();
    GetParam().end(*this, *d);
    ASSERT_EQ(g().Winner(), 2);
    const LevelStatistics stored = Stored();
    EXPECT_EQ(stored.played, 2);
    EXPECT_EQ(stored.lost, 1);
    EXPECT_EQ(stored.lostAfterTimeOut, GetParam().outcome == GameOutcome::LostAfterTimeOut ? 1 : 0);
    EXPECT_EQ(stored.streak, 0);
    EXPECT_EQ(stored.bestStreak, 1);
    EXPECT_EQ(stored.WinPercent(), 50);
    EXPECT_EQ(d->host.dialogs.back(), Dialog::Result);
    EXPECT_EQ(g().LastResult()->outcome, GetParam().outcome);
    EXPECT_EQ(g().LastResult()->computerCards, 0);
    EXPECT_EQ(ResultHeadline(*g().LastResult()), GetParam().headline);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ComputerWins,
    ::testing::Values(LossCase{"AfterAPass",
                               [](GameStatistics&, GameDriver& d) {
                                   d.SetBoard(kHook);
                                   d.Click(2750, 1000);
                                   d.Click(1100, 1900);
                                   SavedGame p = d.game.Position();
                                   p.ComputerHand[0] = p.BoardFigure;
                                   d.game.RestorePosition(p);
                                   d.game.Pass();
                               },
                               GameOutcome::Lost, "The computer won: it matched its last card."},
                      LossCase{"AfterATimeOut",
                               [](GameStatistics&, GameDriver& d) {
                                   for (int t = 0; t < 5; ++t) d.Tick();
                               },
                               GameOutcome::LostAfterTimeOut,
                               "The computer won: your time ran out and it matched its last card in the turn "
                               "that gave it."}),
    [](const auto& test) { return std::string(test.param.name); });

struct GiveUpCase {
    const char* name;
    std::function<void(GameDriver&)> end;
};

class GivenUp : public GameStatistics, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(GivenUp, CountsTheGameInProgressOnceAndShowsNoResult) {
    Begin();
    d->MoveAStick();
    g().SaveGame();
    d->host.dialogs.clear();
    GetParam().end(*d);
    EXPECT_EQ(Stored(), (LevelStatistics{.played = 1, .givenUp = 1}));
    EXPECT_EQ(g().LastResult()->outcome, GameOutcome::GivenUp);
    EXPECT_TRUE(d->host.dialogs.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, GivenUp,
                         ::testing::Values(GiveUpCase{"Deal", [](GameDriver& d) { d.Deal(); }},
                                           GiveUpCase{"Load", [](GameDriver& d) { d.game.LoadSavedGame(); }},
                                           GiveUpCase{"Exit", [](GameDriver& d) { d.game.Exit(); }}),
                         [](const auto& test) { return std::string(test.param.name); });

// A deal that nobody played is not a game: dealing again, loading or leaving before any move
// or card counts nothing, and shows no result.
struct UnplayedCase {
    const char* name;
    std::function<void(GameDriver&)> before;  // what the player does before the game is left
    std::function<void(GameDriver&)> leave;
    bool counted;
};

class LeftGame : public GameStatistics, public ::testing::WithParamInterface<UnplayedCase> {};

TEST_P(LeftGame, CountsOnlyOnceASideHasPlayed) {
    Begin("5");
    GetParam().before(*d);
    d->host.dialogs.clear();
    GetParam().leave(*d);
    d->host.ReplyAll();
    const LevelStatistics expected = GetParam().counted ? LevelStatistics{.played = 1, .givenUp = 1} : LevelStatistics{};
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(g().LastResult().has_value(), GetParam().counted);
    EXPECT_TRUE(d->host.dialogs.empty());
}

const auto kNothing = [](GameDriver&) {};
const auto kMove = [](GameDriver& d) { d.MoveAStick(); };
const auto kDeal = [](GameDriver& d) { d.Deal(); };
const auto kLoad = [](GameDriver& d) { d.game.LoadSavedGame(); };
const auto kExit = [](GameDriver& d) { d.game.Exit(); };

INSTANTIATE_TEST_SUITE_P(
    Ways, LeftGame,
    ::testing::Values(UnplayedCase{"DealDeal", kNothing, kDeal, false},
                      UnplayedCase{"DealTurnTheFigureDeal", [](GameDriver& d) { d.game.Rotate(); }, kDeal, false},
                      UnplayedCase{"DealRefusedLoad", kNothing, kLoad, false},
                      UnplayedCase{"DealLoad", [](GameDriver& d) { d.game.SaveGame(); }, kLoad, false},
                      UnplayedCase{"DealExit", kNothing, kExit, false},
                      UnplayedCase{"DealMoveDeal", kMove, kDeal, true},
                      UnplayedCase{"DealMoveUndoDeal",
                                   [](GameDriver& d) {
                                       d.MoveAStick();
                                       d.game.Undo();
                                   },
                                   kDeal, true},
                      UnplayedCase{"DealMoveLoad",
                                   [](GameDriver& d) {
                                       d.game.SaveGame();
                                       d.MoveAStick();
                                   },
                                   kLoad, true},
                      UnplayedCase{"DealMoveExit", kMove, kExit, true},
                      UnplayedCase{"DealTimeOutDeal",
                                   [](GameDriver& d) {
                                       for (int second = 0; second < 5; ++second) d.Tick();
                                   },
                                   kDeal, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameStatistics, AGameGoesOnWhenTheDealOverItIsRefused) {
    Begin();
    d->MoveAStick();
    d->host.answers = {Answer::No};
    d->Deal();
    EXPECT_TRUE(g().GameInProgress());
    EXPECT_EQ(Stored().played, 0);
}

TEST_F(GameStatistics, DealAgainFromTheResultDealsAndCloseDoesNot) {
    for (const Answer answer : {Answer::Yes, Answer::Ok}) {
        Begin();
        PlayerHoldsTheBoardsShape();
        d->host.dialogAnswers = {Answer::Ok, answer};  // the top ten, then the result
        g().PlayCard(0);
        EXPECT_EQ(g().GameInProgress(), answer == Answer::Yes);
        EXPECT_EQ(g().Winner(), answer == Answer::Yes ? 0 : 1);
        EXPECT_EQ(Stored().played, 1);
    }
}

TEST_F(GameStatistics, TheBoardKeepsTheLastFigureWhileTheResultIsUp) {
    Begin();
    PlayerHoldsTheBoardsShape();
    const Figure last = g().board().Sticks();
    d->host.hold = true;
    g().PlayCard(0);
    ASSERT_TRUE(d->ReplyUntil([&] { return !d->host.dialogs.empty() && d->host.dialogs.back() == Dialog::Result; }));
    d->host.hold = false;  // the banner's steps go on at once; the result stays up
    for (int step = 0; step < 3; ++step) g().BannerStep();
    EXPECT_EQ(g().board().Sticks(), last);
    ASSERT_TRUE(d->host.ReplyNext());  // the result closes
    g().BannerStep();
    EXPECT_NE(g().board().Sticks(), last);  // the parade goes on
}

// A file that no longer takes writes loses the game's count, not the game: the result still
// shows, with the figures the game would have made and why they were not kept.
TEST_F(GameStatistics, AWinTheFileDoesNotTakeIsShownWithTheReason) {
    Begin();
    d->profile.SetReadOnly("the disk is full");
    PlayerHoldsTheBoardsShape();
    g().PlayCard(0);
    ASSERT_EQ(g().Winner(), 1);
    EXPECT_EQ(d->host.dialogs.back(), Dialog::Result);
    EXPECT_EQ(Stored().played, 0);
    const GameResult& result = *g().LastResult();
    EXPECT_EQ(result.statistics.won, 1);
    EXPECT_EQ(ResultDetails(result).back(), "This game could not be counted in the statistics: " +
                                                d->file.Path().string() + ": the disk is full");
}

TEST_F(GameStatistics, EachLevelIsCountedApart) {
    Begin();
    g().ChooseComputer(ComputerLevel::Expert);
    d->MoveAStick();
    d->Deal();  // gives up a Standard game
    d->MoveAStick();
    d->Deal();  // and an Expert one
    g().ChooseComputer(ComputerLevel::Master);
    d->MoveAStick();
    d->Deal();  // and another Expert one
    d->MoveAStick();
    d->Deal();  // and a Master one
    EXPECT_EQ(Stored("Standard").givenUp, 1);
    EXPECT_EQ(Stored("Expert").givenUp, 2);
    EXPECT_EQ(Stored("Master").givenUp, 1);
    EXPECT_EQ(Stored("Beginner").played, 0);
}

TEST_F(GameStatistics, TwoCopiesOnOneFileBothCount) {
    Begin();
    ScriptedHost otherHost(2);
    Profile otherProfile(d->file.Path());
    Game other(otherHost, otherProfile);
    other.DeferStartup();
    other.Open();
    other.ArmStartup(100);
    other.FinishStartup();
    other.Deal();  // its first game
    // Each deal after a move gives up a game of its own copy.
    const auto moveAStick = [](Game& game) {
        SavedGame position = game.Position();
        position.BoardFigure = kHook;
        game.RestorePosition(position);
        game.ClickBoard(MouseButton::Left, 2750, 1000);
        game.ClickBoard(MouseButton::Left, 1100, 1900);
    };
    moveAStick(g());
    d->Deal();
    moveAStick(other);
    other.Deal();
    moveAStick(g());
    d->Deal();
    EXPECT_EQ(Stored().givenUp, 3);
}

}  // namespace
}  // namespace zendrix::game_test
