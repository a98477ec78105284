// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game: won by either side, and the one place that tells how a game ended.

#include <string>

#include "game/game.h"
#include "game/texts.h"

namespace zendrix {

namespace {

void BeepTimes(Host& host, int times) {
    for (int i = 0; i < times; ++i) host.Beep();
}

}  // namespace

// ---- The end of a game --------------------------------------------------------------------------

// Whoever won, the game is over: the board, PASS and UNDO stop taking input and no question
// about ending the game is asked any more.
void Game::CloseGame() {
    round_.clock.SetRunning(false);
    screen_.undo.enabled = false;
    round_.phase = Phase::Over;
    ShowComputerMenu();
}

Task<> Game::PlayerWins() {
    PauseClock();
    round_.winner = zendrix::Winner::Player;
    EndGame(EndedBy::PlayerWon);
    BeepTimes(host_, 5);
    screen_.commentLine.text = std::string(text::kPlayerWon);
    StartBanner();
    screen_.saveGame.enabled = false;
    CloseGame();
    EnableTurnButtons(false);
    // Only wins against the standard computer enter the top ten, and none after a hint; the list
    // can still be opened from the menu.
    if (playingLevel_ != ComputerLevel::Standard) {
        co_await Ask(playingLevel_ == ComputerLevel::Beginner ? text::kBeatBeginner : text::kBeatExpert,
                     Icon::Information);
    } else if (round_.shapesMatched != 0 && !round_.hintTaken) {
        scoreEntryPending_ = true;
        co_await OpenModal(Dialog::Scores);
        scoreEntryPending_ = false;
    }
}

void Game::ComputerWins() {
    ClearComputerMoveMark();  // the banner and the parade take the board
    screen_.pointer = Pointer::Normal;
    round_.computerThinking = false;
    BeepTimes(host_, 5);
    round_.winner = zendrix::Winner::Computer;
    // The computer's turn is the last of the history, the player's before it.
    const bool afterTimeOut = history_.size() >= 2 && history_[history_.size() - 2].timedOut;
    EndGame(afterTimeOut ? EndedBy::ComputerWonAfterTimeOut : EndedBy::ComputerWon);
    EndGameReset();
    screen_.commentLine.text = std::string(text::kComputerWon);
    screen_.saveGame.enabled = false;
    StartBanner();
}

void Game::EndGameReset() {
    CloseGame();
    screen_.pause.caption = std::string(text::kPause);
    round_.clock.Unpause();
    screen_.playClock.text = round_.clock.Timed() ? std::string(text::kClockAfterGame) : "";
    scoreEntryPending_ = false;
    ShowWatchLabels(false);
    ShowCounter(screen_.deckCount, shapes_.NumShapes);
    for (Label* counter : {&screen_.playerCardCount, &screen_.computerCardCount, &screen_.discardCount})
        counter->text = "0";
    screen_.gameMenu.enabled = true;
    screen_.optionsMenu.enabled = true;
    screen_.helpMenu.enabled = true;
    screen_.lastMove.enabled = false;
    for (CardPicture& card : screen_.cardRow) {
        card.content = CardContent::Nothing;
        card.background = kComputerCardColour;
        card.visible = false;
    }
    cardsPlayable_ = 0;
    lastMove_.figures.fill(Figure{});
}

void Game::EndGame(EndedBy how) {
    const PlayClock& clock = round_.clock;
    const GameRecord record{OutcomeOf(how), clock.Timed() ? clock.ElapsedSeconds() : 0, round_.shapesMatched,
                            round_.hintTaken};
    CountGame(how, record);
    if (gameEnded_) gameEnded_({how, playingLevel_, record});
}

}  // namespace zendrix
