// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game: won by either side, and the one place that tells how a game ended.

#include <string>

#include "game/flows/game.h"
#include "game/present/texts.h"

namespace zendrix {

namespace {

void BeepTimes(Host& host, int times, BeepFor reason) {
    for (int i = 0; i < times; ++i) host.Beep(reason);
}

}  // namespace

// ---- The end of a game --------------------------------------------------------------------------

// Whoever won, the game is over: the board, PASS and UNDO stop taking input and no question
// about ending the game is asked any more.
void Game::CloseGame() {
    round_.clock.SetRunning(false);
    moment_.undo = false;
    round_.phase = Phase::Over;
}

Task<> Game::PlayerWins() {
    PauseClock();
    round_.winner = zendrix::Winner::Player;
    EndGame(EndedBy::PlayerWon);
    BeepTimes(host_, 5, BeepFor::Win);
    moment_.comment = std::string(text::kPlayerWon);
    StartBanner();
    moment_.saveGame = false;
    CloseGame();
    moment_.turnButtons = false;
    // Only wins against the standard computer enter the top ten, and none after a hint; the list
    // can still be opened from the menu. The result says so after a win against another computer.
    if (EntersTopTen(round_)) {
        scoreEntryPending_ = true;
        co_await OpenModal(Dialog::Scores);
        scoreEntryPending_ = false;
    }
}

void Game::ComputerWins() {
    ClearComputerMoveMark();  // the banner and the parade take the board
    moment_.pointer = Pointer::Normal;
    round_.computerThinking = false;
    BeepTimes(host_, 5, BeepFor::Loss);
    round_.winner = zendrix::Winner::Computer;
    // The computer's turn is the last of the history, the player's before it.
    const bool afterTimeOut = history_.size() >= 2 && history_[history_.size() - 2].timedOut;
    EndGame(afterTimeOut ? EndedBy::ComputerWonAfterTimeOut : EndedBy::ComputerWon);
    EndGameReset();
    moment_.comment = std::string(text::kComputerWon);
    moment_.saveGame = false;
    StartBanner();
}

void Game::EndGameReset() {
    CloseGame();
    round_.clock.Unpause();
    moment_.clock = round_.clock.Timed() ? ClockShown::AfterGame() : ClockShown::Blank();
    scoreEntryPending_ = false;
    moment_.watch.shown = false;
    SetCount(Count::Deck, shapes_.NumShapes);
    for (Count count : {Count::PlayerHand, Count::ComputerHand, Count::Discards}) moment_.CountOf(count).reset();
    moment_.menus = true;
    moment_.lastMove = false;
    for (CardPicture& card : moment_.cardRow) {
        card.content = CardContent::Nothing;
        card.background = kComputerCardColour;
        card.visible = false;
    }
    lastMove_.figures.fill(Figure{});
}

// A deal that no side played is not a game: dealing again, loading or leaving counts nothing.
void Game::EndGame(EndedBy how) {
    if (!round_.played) return;
    const PlayClock& clock = round_.clock;
    const GameRecord record{OutcomeOf(how), clock.Timed() ? clock.ElapsedSeconds() : 0, round_.shapesMatched,
                            round_.hintTaken};
    // A win ends with the winner's last card.
    const std::optional<Figure> lastCard =
        record.outcome == GameOutcome::GivenUp ? std::nullopt : round_.lastCardPlayed;
    const GameEnd end{how, round_.level, record, round_.board.Sticks(), lastCard};
    CountGame(end);
    if (gameEnded_) gameEnded_(end);
}

}  // namespace zendrix
