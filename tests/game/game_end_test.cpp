// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every game that ends is told once, where it ends, with how it ended and its figures.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "case_names.h"
#include "game/flows/game_end.h"
#include "game/present/texts.h"
#include "game_driver.h"
#include "storage/storage_texts.h"

namespace zendrix::game_test {
namespace {

// Plays a dealt game to its end in each way listed in kEndings and checks the GameEnd that the
// callback given to OnGameEnded receives. A row pairs a function, which takes the game from the
// player's turn to its end, with the result expected of it. The callback is set before the start,
// so a report that comes twice or too early shows in the count. The later tests check the card and
// figure of a win, and the calls that must not add a report.
struct EndingCase {
    const char* name;
    const char* timer;
    std::function<void(GameDriver&)> end;  // from the player's turn of a game just dealt
    EndedBy how;
    GameOutcome outcome;
    int32_t shapesMatched;
};

// The change is made on a copy and handed back whole, so the game gets the finished position in a
// single RestorePosition.
void Arrange(GameDriver& d, const std::function<void(SavedGame&)>& change) {
    SavedGame position = d.game.Position();
    change(position);
    d.game.RestorePosition(position);
}

void PlayerMatchesTheLastCard(GameDriver& d) {
    Arrange(d, [](SavedGame& p) {
        // With the board's own figure as the only counted card, card 0 matches without a stick
        // move and the hand is then empty.
        p.PlayerHand[0] = p.BoardFigure;
        p.PlayerCardCount = 1;
    });
    d.game.Invoke(CardCommand(0));
}

void ComputerMatchesTheLastCard(GameDriver& d) {
    Arrange(d, [](SavedGame& p) {
        // Both sides hold the board's figure. The player's card 0 matches first but leaves four
        // cards, so the turn passes to the computer, whose only card matches too. The expected
        // shapesMatched of 1 is the player's match alone.
        p.ComputerHand[0] = p.PlayerHand[0];
        p.ComputerCardCount = 1;
        p.BoardFigure = p.PlayerHand[0];
    });
    d.game.Invoke(CardCommand(0));
}

// The figures come by value because NormalizeFigure works on its argument, and the caller's own
// must stay as they are.
bool SameShapeShifted(Figure a, Figure b) {
    NormalizeFigure(a);
    NormalizeFigure(b);
    return FiguresEqual(a, b);
}

void TimeRunsOutBeforeTheComputersLastCard(GameDriver& d) {
    Arrange(d, [](SavedGame& p) {
        p.ComputerHand[0] = p.BoardFigure;
        p.ComputerCardCount = 1;
    });
    // The row sets Timer=5 and a Tick is one second, so the fifth uses up the player's time. The
    // player has matched nothing by then, hence shapesMatched 0.
    for (int t = 0; t < 5; ++t) d.Tick();
}

const EndingCase kEndings[] = {
    {"PlayerWins", "0", PlayerMatchesTheLastCard, EndedBy::PlayerWon, GameOutcome::Won, 1},
    {"ComputerWins", "0", ComputerMatchesTheLastCard, EndedBy::ComputerWon, GameOutcome::Lost, 1},
    {"ComputerWinsAfterTimeOut", "5", TimeRunsOutBeforeTheComputersLastCard, EndedBy::ComputerWonAfterTimeOut,
     GameOutcome::LostAfterTimeOut, 0},
    {"Deal", "0",
     [](GameDriver& d) {
         d.MoveAStick();
         d.Deal();
     },
     EndedBy::Deal, GameOutcome::GivenUp, 0},
    {"Exit", "0",
     [](GameDriver& d) {
         d.MoveAStick();
         d.game.Exit();
     },
     EndedBy::Exit, GameOutcome::GivenUp, 0},
    {"Load", "0",
     [](GameDriver& d) {
         d.MoveAStick();
         // The load needs a saved game to find: without one it is refused and ends nothing.
         d.game.SaveGame();
         d.game.LoadSavedGame();
     },
     EndedBy::Load, GameOutcome::GivenUp, 0},
};

class GameEnding : public ::testing::TestWithParam<EndingCase> {};

TEST_P(GameEnding, IsToldOnceWithHowItEndedAndTheFigures) {
    GameDriver d(Options(GetParam().timer) + ShapesSection(DistinctShapes()));
    std::vector<GameEnd> ends;
    d.game.OnGameEnded([&](const GameEnd& end) { ends.push_back(end); });
    d.Start();
    d.Deal();
    ASSERT_TRUE(ends.empty());  // no game was in progress
    GetParam().end(d);
    // An ending may wait behind a question, so held requests are answered before the count is
    // checked.
    d.host.ReplyAll();
    // Asserted, not expected, because the checks below read ends[0].
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].how, GetParam().how);
    EXPECT_EQ(ends[0].level, ComputerLevel::Standard);
    EXPECT_EQ(ends[0].record.outcome, GetParam().outcome);
    EXPECT_EQ(ends[0].record.shapesMatched, GetParam().shapesMatched);
    EXPECT_FALSE(ends[0].record.hintTaken);
    EXPECT_EQ(ends[0].record.timedSeconds, GetParam().how == EndedBy::ComputerWonAfterTimeOut ? 5 : 0);
    // Only a win has a card that ended it.
    EXPECT_EQ(ends[0].lastCard.has_value(), GetParam().outcome != GameOutcome::GivenUp);
}

INSTANTIATE_TEST_SUITE_P(Endings, GameEnding, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

// The figure on the board as the game ended, and the winner's last card: the player's in the
// board's own orientation, the computer's as it matched the figure without a move.
TEST(GameEnding, AWinIsToldWithTheFigureItEndedOnAndTheCardThatEndedIt) {
    for (const bool playerWins : {true, false}) {
        GameDriver d(Options() + ShapesSection(DistinctShapes()));
        std::vector<GameEnd> ends;
        d.game.OnGameEnded([&](const GameEnd& end) { ends.push_back(end); });
        d.Start();
        d.Deal();
        // Read before the arranging and the play, which both change the position.
        const Figure card = playerWins ? d.game.Position().BoardFigure : d.game.Position().PlayerHand[0];
        if (playerWins) {
            PlayerMatchesTheLastCard(d);
        } else {
            ComputerMatchesTheLastCard(d);
        }
        d.host.ReplyAll();
        ASSERT_EQ(ends.size(), 1u);
        ASSERT_EQ(d.game.Winner(), playerWins ? 1 : 2);
        ASSERT_TRUE(ends[0].lastCard.has_value());
        EXPECT_EQ(*ends[0].lastCard, card);
        EXPECT_TRUE(SameShapeShifted(ends[0].board, card));  // the board may have centred it
    }
}

TEST(GameEnding, AGameOverIsNotEndedAgainByTheNextDeal) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    int ends = 0;
    d.game.OnGameEnded([&](const GameEnd&) { ++ends; });
    d.Start();
    d.Deal();
    PlayerMatchesTheLastCard(d);
    d.host.ReplyAll();
    // The win has been told already, so this deal has no game in progress to end and the count
    // stays at 1.
    d.Deal();
    d.host.ReplyAll();
    EXPECT_EQ(ends, 1);
}

TEST(GameEnding, ADeclinedDealEndsNothing) {
    GameDriver d(Options("0", "Yes") + ShapesSection(DistinctShapes()));
    int ends = 0;
    d.game.OnGameEnded([&](const GameEnd&) { ++ends; });
    d.Start();
    d.Deal();
    d.MoveAStick();
    // The refusal has to be queued before the deal asks its question.
    d.host.answers.push_back(Answer::No);
    d.Deal();
    d.host.ReplyAll();
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(d.game.GameInProgress());
}

// A load refused for want of a saved game leaves the game in progress playing, and uncounted.
TEST(GameEnding, ARefusedLoadEndsNothing) {
    GameDriver d(Options("0", "Yes") + ShapesSection(DistinctShapes()));
    int ends = 0;
    d.game.OnGameEnded([&](const GameEnd&) { ++ends; });
    d.Start();
    d.Deal();
    d.game.LoadSavedGame();
    d.host.ReplyAll();
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(d.game.GameInProgress());
    EXPECT_EQ(d.host.LastMessage(), text::LoadRefused(text::Format(text::kPartMissing, {text::kPartDealtShapes})));
}

}  // namespace
}  // namespace zendrix::game_test
